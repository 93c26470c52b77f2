/*
 * Normalizes paths named by the data to "/" separators and resolves "." and ".." as text, without
 * touching the file system. A relative path is accepted only when its parts stay within the given
 * folder.
 */
#include "data/VHSafePath.h"

#include <vector>

bool VHSafePath::Resolve(const std::string& folder, const std::string& relative, std::string& resolved,
                         std::string& reason)
{
    resolved.clear();
    std::string path = relative;
    for (char& c : path)
        if (c == '\\')
            c = '/';
    if (path.empty()) {
        reason = "empty path";
        return false;
    }
    // Only the text form of a letter followed by a colon is recognized as a drive prefix.
    const bool driveLetter = path.size() >= 2 && path[1] == ':' &&
                             ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    if (path[0] == '/' || driveLetter) {
        reason = "absolute path \"" + relative + "\" refused";
        return false;
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Using "<=" lets the last part, after the final separator or the whole path when there is
    // none, be read. start passes the size only after that part.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(start, end - start);
        // Example: "a/../../b" pushes "a", pops it, then meets ".." with nothing left and is
        // refused, while "a/../b" resolves to "b".
        if (part == "..") {
            if (parts.empty()) {
                reason = "path \"" + relative + "\" leads out of its folder";
                return false;
            }
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    if (parts.empty()) {
        reason = "path \"" + relative + "\" names no file";
        return false;
    }
    // folder is used as given, so it must end with a separator for the join to be right.
    resolved = folder;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (index > 0)
            resolved += '/';
        resolved += parts[index];
    }
    return true;
}

// Example: "data\\x" becomes "data/x/".
std::string VHSafePath::AsFolder(const std::string& folder)
{
    std::string result = folder;
    for (char& c : result)
        if (c == '\\')
            c = '/';
    if (!result.empty() && result.back() != '/')
        result += '/';
    return result;
}

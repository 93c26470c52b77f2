/*
 * Holds the checks and the guard that the roster readers share. The path and tag tests come first.
 * ReadInto runs a reader on a fresh Roster and moves it into the caller's roster only on success,
 * turning anything thrown into a failed result.
 */
#include "files/VHRosterReading.h"

#include "files/XmlText.h"
#include "model/Roster.h"
#include "model/VHHelpers.h"
#include "model/VHText.h"

#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

bool VHRosterReading::IsRegularFile(const std::string& path)
{
    if (path.empty() || path.size() > kMaxPathBytes || path.find('\0') != std::string::npos) {
        return false;
    }
    std::error_code error;
    // The error_code overload turns a missing path or a system error into false instead of an
    // exception.
    return std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

bool VHRosterReading::IsBlankTag(const std::string& tag)
{
    return TrimmedView(tag).empty();
}

std::size_t VHRosterReading::TagBytesInFile(const std::string& tag)
{
    // Plain text is measured as it is, without building a cleaned copy.
    return XmlText::NeedsCleaning(tag) ? XmlText::Safe(tag).size() : tag.size();
}

VHRosterLoadResult VHRosterReading::ReadInto(Roster* roster, const std::string& source,
                                             const std::function<VHRosterLoadResult(Roster&)>& read)
{
    VHRosterLoadResult result;
    if (roster == nullptr) {
        result.error = "No roster to load into.";
        return result;
    }
    try {
        Roster loaded;
        result = read(loaded);
        result.CloseWarnings();
        if (result.ok) {
            *roster = std::move(loaded);
        }
    } catch (const std::exception& error) {
        // Drops any partial result, warnings included, so a thrown error leaves only its message.
        result = VHRosterLoadResult();
        result.error = "Error while reading " + source + ": " + error.what();
    } catch (...) {
        result = VHRosterLoadResult();
        result.error = "Unexpected error while reading " + source + ".";
    }
    return result;
}

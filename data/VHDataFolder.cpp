/*
 * Holds one directory descriptor open for the object's life and serves listings and whole-file
 * reads through it. The constructor opens it, and ListFiles and ReadFile give empty results when
 * that open failed. ReadFileAt uses the same reader against the working directory instead.
 */
#include "data/VHDataFolder.h"

#include "model/VHText.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

// An empty folder text opens the working directory "."; a failed open leaves descriptor negative,
// which every member checks before use.
VHDataFolder::VHDataFolder(const std::string& folder)
    : descriptor(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{}

VHDataFolder::~VHDataFolder()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

std::vector<std::string> VHDataFolder::ListFiles(const std::string& extension) const
{
    std::vector<std::string> names;
    if (descriptor < 0)
        return names;
    // The directory stream takes its own descriptor, so this one stays open for the reads.
    const int listing = ::openat(descriptor, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return names;
    DIR* directory = ::fdopendir(listing);
    if (directory == nullptr) {
        ::close(listing);
        return names;
    }
    // Example: extension "XML" gives ending ".xml"; "Card.Xml" has its last four characters
    // lowercased to ".xml" and is kept. A name shorter than the ending is dropped by the size
    // check before substr, since the subtraction would wrap below zero.
    const std::string ending = LowerCase("." + extension);
    while (const dirent* entry = ::readdir(directory)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == ".." || name.size() < ending.size())
            continue;
        if (LowerCase(std::string(name.substr(name.size() - ending.size()))) == ending)
            names.emplace_back(name);
    }
    ::closedir(directory);
    // readdir gives entries in no set order, so sorting makes the listing the same from run to
    // run.
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

// Opens path relative to folder (a descriptor or AT_FDCWD) and sizes the buffer from fstat. It
// then reads until the buffer is full, retrying reads that a signal interrupted.
bool ReadWholeFile(int folder, const char* path, std::string& bytes)
{
    bytes.clear();
    const int file = ::openat(folder, path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    struct stat status {};
    // Anything but a regular file is refused, so the st_size used below is a file length.
    bool ok = ::fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    if (ok) {
        bytes.resize(static_cast<std::size_t>(status.st_size));
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t count = ::read(file, bytes.data() + done, bytes.size() - done);
            if (count < 0 && errno == EINTR)
                continue;
            // A zero return means end of file came before st_size bytes; that still counts as
            // success, and the resize below keeps what was read. Any other failed read is a
            // failure.
            if (count <= 0) {
                ok = count == 0;
                break;
            }
            done += static_cast<std::size_t>(count);
        }
        bytes.resize(done);
    }
    ::close(file);
    return ok;
}

} // namespace

// Refusing '/' means fileName can only name an entry directly in the folder. bytes is emptied on
// refusal, just as ReadWholeFile empties it.
bool VHDataFolder::ReadFile(const std::string& fileName, std::string& bytes) const
{
    // Only a name of the folder's own: nothing reaches past it.
    if (descriptor < 0 || fileName.empty() || fileName.find('/') != std::string::npos) {
        bytes.clear();
        return false;
    }
    return ReadWholeFile(descriptor, fileName.c_str(), bytes);
}

// A relative path is taken from the working directory, as openat does with AT_FDCWD.
bool VHDataFolder::ReadFileAt(const std::string& path, std::string& bytes)
{
    return ReadWholeFile(AT_FDCWD, path.c_str(), bytes);
}

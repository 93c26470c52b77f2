/*
 * Replaces a file's whole content by writing a fresh sibling file under a random name and renaming
 * it over the target, so the target ends up with either its old bytes or all of the new ones.
 * Write first checks the name and its folder. It then creates the temporary file exclusively,
 * copies the target's permission bits, writes everything, flushes, closes and renames. Any failure
 * removes the temporary file and sets reason from errno through SystemError.
 */
#include "files/VHReplacingFileWriter.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string SystemError(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

std::string RandomSuffix()
{
    // The generator is seeded once per process. Twelve hex digits take 48 of its bits, so a clash
    // with an existing name is rare, and the open loop retries when one happens.
    static std::mt19937_64 generator{std::random_device{}()};
    static const char digits[] = "0123456789abcdef";
    std::string suffix;
    std::uint64_t value = generator();
    for (int index = 0; index < 12; ++index) {
        suffix += digits[value & 0xF];
        value >>= 4;
    }
    return suffix;
}

bool WriteAll(int descriptor, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        // A write may take fewer bytes than asked, so the loop resumes after the part already
        // written. EINTR retries the same call; any other error fails.
        const ssize_t result = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (result < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<std::size_t>(result);
    }
    return true;
}

} // namespace

bool VHReplacingFileWriter::Write(const std::string& path, const std::string& bytes, std::string& reason)
{
    if (path.empty() || path.find('\0') != std::string::npos) {
        reason = "no file name";
        return false;
    }
    const std::size_t separator = path.find_last_of('/');
    // The folder keeps its trailing slash: "a/b.xml" gives "a/" and "/x" gives "/". A bare name is
    // checked against the current folder.
    const std::string folder = separator == std::string::npos ? "." : path.substr(0, separator + 1);
    struct stat folderInfo {};
    if (::stat(folder.c_str(), &folderInfo) != 0 || !S_ISDIR(folderInfo.st_mode)) {
        reason = "the folder " + folder + " does not exist";
        return false;
    }

    std::string temporary;
    int descriptor = -1;
    // O_EXCL refuses an existing name, so only EEXIST leads to another suffix, for at most 16
    // tries. Any other error ends the loop at once.
    for (int attempt = 0; attempt < 16 && descriptor < 0; ++attempt) {
        // The suffix must not push a long file name past the file system's limit on names.
        const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
        temporary = path.substr(0, nameStart) + path.substr(nameStart, 200) + ".tmp-" + RandomSuffix();
        descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno != EEXIST) {
            break;
        }
    }
    if (descriptor < 0) {
        reason = SystemError("cannot create " + temporary);
        return false;
    }

    struct stat targetInfo {};
    bool ok = true;
    // Only an existing regular file passes its mode bits on. A new target keeps the mode 0666
    // given to open, less the umask.
    if (::stat(path.c_str(), &targetInfo) == 0 && S_ISREG(targetInfo.st_mode)) {
        ok = ::fchmod(descriptor, targetInfo.st_mode & 07777) == 0;
        if (!ok) {
            reason = SystemError("cannot set the permissions of " + temporary);
        }
    }
    if (ok && !WriteAll(descriptor, bytes)) {
        ok = false;
        reason = SystemError("cannot write " + temporary);
    }
    if (ok && ::fsync(descriptor) != 0) {
        ok = false;
        reason = SystemError("cannot flush " + temporary);
    }
    // The descriptor is closed on every path. A close error is reported only when nothing failed
    // before, so the first reason stands.
    if (::close(descriptor) != 0 && ok) {
        ok = false;
        reason = SystemError("cannot close " + temporary);
    }
    // The temporary file lies in the target's folder, so rename replaces the target in one step.
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        reason = SystemError("cannot replace " + path);
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

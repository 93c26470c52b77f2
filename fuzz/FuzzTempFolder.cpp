/*
 * Gives each fuzz process its own scratch folder, named after the process id and placed under
 * /dev/shm when that folder exists, or else under the system temporary folder. The constructor
 * clears any leftover folder of that name and creates it anew. The destructor removes it with all
 * its content. Write, Copy, MakeFolder and CopyContents place files by names relative to that
 * folder.
 */
#include "FuzzTempFolder.h"

#include <fstream>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

FuzzTempFolder::FuzzTempFolder()
{
    std::error_code error;
    const std::filesystem::path memory = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
    path = base / ("vornhald-fuzz-" + std::to_string(::getpid()));
    // A folder left behind by an earlier process with the same id is removed first. Errors are
    // ignored here, while create_directories throws on failure.
    std::filesystem::remove_all(path, error);
    std::filesystem::create_directories(path);
}

FuzzTempFolder::~FuzzTempFolder()
{
    std::error_code error;
    std::filesystem::remove_all(path, error);
}

std::string FuzzTempFolder::Write(const std::string& name, std::string_view bytes) const
{
    const std::filesystem::path file = path / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // The stream state gathers open, write and close failures, so one check after close covers all
    // three.
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
    return file.string();
}

void FuzzTempFolder::Copy(const std::filesystem::path& source, const std::string& name) const
{
    std::filesystem::create_directories((path / name).parent_path());
    // Missing parent folders of the name are created first, and an existing file of that name is
    // overwritten.
    std::filesystem::copy_file(source, path / name, std::filesystem::copy_options::overwrite_existing);
}

void FuzzTempFolder::MakeFolder(const std::string& name) const
{
    std::filesystem::create_directories(path / name);
}

void FuzzTempFolder::CopyContents(const std::filesystem::path& source) const
{
    std::filesystem::copy(source, path,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
}

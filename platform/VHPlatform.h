#pragma once

#include <string>
#include <vector>

// What the core library needs of the desktop: opening a file or URL in its default
// application, starting a program, the user's documents folder, a busy indicator,
// messages for the user and debug output. The application installs its own
// implementation; the default one shows and opens nothing.
class VHPlatform {
public:
    virtual ~VHPlatform() = default;

    // Opens a file or URL with its default application; false when that failed.
    virtual bool OpenDefault(const std::string& pathOrUrl);
    // Starts a program with an argument list (never through a shell) without waiting.
    virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments);
    // The user's documents folder, without a trailing separator.
    virtual std::string DocumentsFolder();
    // A message the user should see (a data file that cannot be opened, for instance).
    virtual void ShowMessage(const std::string& text);
    // Diagnostics only: written to stderr when VORNHALD_DEBUG is set.
    virtual void DebugOutput(const std::string& text);
    // Whether DebugOutput goes anywhere, so that code run for every card of a data folder
    // builds its texts only when they are wanted.
    virtual bool DebugEnabled();
    // Busy indicator; calls nest.
    virtual void BeginBusy();
    virtual void EndBusy();
};

// The platform in use. Never null.
VHPlatform& Platform();
// Installs a platform (not owned); nullptr restores the default one.
void SetPlatform(VHPlatform* platform);

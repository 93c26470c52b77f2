#pragma once

#include <string>
#include <vector>

// What the core library needs of the desktop: opening a file or URL in its default
// application, starting a program, the user's documents folder and debug output; and what the
// application shares through it (a busy indicator, messages for the user), which the library
// never uses itself: its faults come back in the results and reports of its calls. The
// application installs its own implementation; the default one shows and opens nothing.
class VHPlatform {
public:
    virtual ~VHPlatform() = default;

    // Opens a file or URL with its default application; false when that failed.
    virtual bool OpenDefault(const std::string& pathOrUrl);
    // Starts a program with an argument list (never through a shell) without waiting.
    virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments);
    // The user's documents folder, without a trailing separator.
    virtual std::string DocumentsFolder();
    // A message the user should see; the application's own (the library reports, it never shows).
    virtual void ShowMessage(const std::string& text);
    // Diagnostics only: written to stderr when VORNHALD_DEBUG is set.
    virtual void DebugOutput(const std::string& text);
    // Whether DebugOutput goes anywhere, so that code run for every card of a data folder
    // builds its texts only when they are wanted.
    virtual bool DebugEnabled();
    // Busy indicator, held by the application around long calls (TAutoHourglass); calls nest.
    virtual void BeginBusy();
    virtual void EndBusy();
};

// The platform in use. Never null.
VHPlatform& Platform();
// Installs a platform (not owned); nullptr restores the default one.
void SetPlatform(VHPlatform* platform);

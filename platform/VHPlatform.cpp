/*
 * Provides the default platform and the process-wide choice of the platform in use. Its
 * OpenDefault and StartProgram do nothing and report failure. Its documents folder is $HOME. Its
 * messages and debug lines reach stderr only when VORNHALD_DEBUG is set.
 */
#include "platform/VHPlatform.h"

#include <cstdlib>
#include <iostream>

namespace {

VHPlatform& DefaultPlatform()
{
    static VHPlatform platform;
    return platform;
}

VHPlatform* currentPlatform = nullptr;

bool DebugSwitchSet()
{
    // The variable is read once, on first use, so setting it later in the run changes nothing; any
    // value, even an empty one, counts as set.
    static const bool enabled = std::getenv("VORNHALD_DEBUG") != nullptr;
    return enabled;
}

} // namespace

bool VHPlatform::OpenDefault(const std::string&)
{
    return false;
}

bool VHPlatform::StartProgram(const std::string&, const std::vector<std::string>&)
{
    return false;
}

std::string VHPlatform::DocumentsFolder()
{
    const char* home = std::getenv("HOME");
    // When HOME is unset, the result is the empty text.
    return home ? std::string(home) : std::string();
}

void VHPlatform::ShowMessage(const std::string& text)
{
    if (DebugSwitchSet())
        std::cerr << "message: " << text << '\n';
}

void VHPlatform::DebugOutput(const std::string& text)
{
    if (DebugSwitchSet())
        std::cerr << text << '\n';
}

bool VHPlatform::DebugEnabled()
{
    return DebugSwitchSet();
}

void VHPlatform::BeginBusy() {}

void VHPlatform::EndBusy() {}

VHPlatform& Platform()
{
    // The pointer is not owned, so an installed platform must outlive its use or be replaced with
    // SetPlatform(nullptr).
    return currentPlatform ? *currentPlatform : DefaultPlatform();
}

void SetPlatform(VHPlatform* platform)
{
    currentPlatform = platform;
}

/*
 * Stands in for the desktop platform in tests: constructing one installs it through SetPlatform.
 * Each open, program start, message and debug line is then appended to a public list for the test
 * to inspect, and the public result fields decide what the calls return.
 */
#pragma once

#include "platform/VHPlatform.h"

#include <string>
#include <vector>

// A platform that records every call instead of reaching the desktop. Installs itself
// for its lifetime.
class RecordingPlatform : public VHPlatform {
public:
    RecordingPlatform() { SetPlatform(this); }
    // Clears the installed platform, which holds this object's address, before the object goes
    // away.
    ~RecordingPlatform() override { SetPlatform(nullptr); }
    // Copying is deleted because a copy would not be the installed instance, yet its destructor
    // would still clear the platform.
    RecordingPlatform(const RecordingPlatform&) = delete;
    RecordingPlatform& operator=(const RecordingPlatform&) = delete;

    bool OpenDefault(const std::string& pathOrUrl) override
    {
        opened.push_back(pathOrUrl);
        return openResult;
    }
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override
    {
        started.push_back({program, arguments});
        return startResult;
    }
    std::string DocumentsFolder() override { return documentsFolder; }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void DebugOutput(const std::string& text) override { debugLines.push_back(text); }
    // Always true, so debug output is enabled for the code under test.
    bool DebugEnabled() override { return true; }
    void BeginBusy() override
    {
        ++busyDepth;
        ++busyCount;
    }
    void EndBusy() override { --busyDepth; }

    struct StartedProgram {
        std::string program;
        std::vector<std::string> arguments;
    };

    std::vector<std::string> opened;
    std::vector<StartedProgram> started;
    std::vector<std::string> messages;
    std::vector<std::string> debugLines;
    std::string documentsFolder = "/home/player/Documents";
    // Returned by OpenDefault and StartProgram; a test sets one to false to take the failure path.
    bool openResult = true;
    bool startResult = true;
    // busyDepth rises with each BeginBusy and falls with each EndBusy, so balanced pairs leave it
    // 0; busyCount only rises and counts the BeginBusy calls.
    int busyDepth = 0;
    int busyCount = 0;
};

#pragma once

#include "platform/VHPlatform.h"

// What the core library needs of the desktop, done with Qt: files and URLs open in their default
// application, programs start detached with an argument list (never through a shell), the documents
// folder comes from the desktop's standard places, busy work shows the wait cursor, messages go through
// the prompts and debug output goes to the logging category "vornhald.debug".
class QtPlatform : public VHPlatform {
public:
    // Debug output is switched on by the environment variable VORNHALD_DEBUG, as without Qt, or by the
    // logging rule "vornhald.debug.debug=true" (the category's name ends in ".debug" itself).
    QtPlatform();

    bool OpenDefault(const std::string& pathOrUrl) override;
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override;
    std::string DocumentsFolder() override;
    void ShowMessage(const std::string& text) override;
    void DebugOutput(const std::string& text) override;
    bool DebugEnabled() override;
    void BeginBusy() override;
    void EndBusy() override;
};

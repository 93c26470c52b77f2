#pragma once

#include "files/ForumFormat.h"
#include "files/VHExportEnvironment.h"

#include <map>
#include <string>
#include <vector>

class Option;
class Roster;

// The forum texts: plain text and the BBCode flavours that players paste into forum posts, lines ending
// with CR LF. The footer names the program's caption and, when in use, the alternative threat values.
class ForumText {
public:
    explicit ForumText(const VHExportEnvironment& environment)
        : caption(environment.caption), useKB5(environment.useKB5)
    {}

    // The text in that format; a value that names no format gives the empty text.
    std::string Write(const Roster* roster, ForumFormat format) const;
    std::string BBCode(const Roster* roster, std::map<std::string, bool> settings) const;
    std::string PlainText(const Roster* roster) const;
    // The unit's options as a BBCode list, or comma-separated with the setting "Short".
    static std::string OptionList(const std::vector<Option>* options, bool skipSwaps,
                                  std::map<std::string, bool> settings);
    // "[acronym="title"]text[/acronym]" when enabled, else the text.
    static std::string Acronym(const std::string& text, const std::string& title, bool enabled);

private:
    std::string Footer() const;

    std::string caption;
    bool useKB5 = false;
};

#include "files/RosterLinkWriter.h"

#include "files/RosterLinkRules.h"
#include "files/VHLinkItems.h"
#include "model/Roster.h"
#include "model/VHHelpers.h"

namespace {

void AppendItem(std::string& link, const std::string& key, const std::string& value)
{
    link += ',';
    link += VHLinkItems::Quote(key + "=" + value);
}

} // namespace

// Rule sets, extensions, group definitions and options travel as short hash ids, codes and tags as they
// are; the reader finds each id again by hashing the candidates of its own game data.
std::string RosterLinkWriter::Write(const Roster& roster, bool bbCode)
{
    // A link that the reader would refuse is not written at all: RosterLinkRules::Fault says why.
    if (!RosterLinkRules::Fault(roster).empty()) {
        return std::string();
    }
    std::string link = "roster$" + VHLinkItems::Quote("rs=" + MakeHashId(roster.fieldGuide.ruleset));
    AppendItem(link, "a", roster.fieldGuide.code);
    AppendItem(link, "tv", std::to_string(static_cast<unsigned>(roster.GetTVLimit())));
    AppendItem(link, "pl", std::to_string(static_cast<unsigned>(roster.pl)));
    for (const std::string& extension : roster.extensions) {
        AppendItem(link, "ex", MakeHashId(extension));
    }
    for (const std::string& tag : roster.tags) {
        AppendItem(link, "t", tag);
    }
    for (const CombatGroup& group : roster.combatGroups) {
        AppendItem(link, "cg", MakeHashId(group.currentDef.name + group.currentDef.army));
        if (group.veteran) {
            AppendItem(link, "cgv", "1");
        }
        if (group.armyCommandGroup) {
            AppendItem(link, "cgac", "1");
        }
        // An apply-last group option is judged after the units' options, so it follows them.
        for (const Option& option : group.groupOptions) {
            if (!option.applyLast) {
                AppendItem(link, "cgo", MakeHashId(option.text));
            }
        }
        for (std::size_t position = 0; position < group.units.size(); ++position) {
            const Unit& unit = group.units[position];
            if (unit.options.empty()) {
                continue;
            }
            AppendItem(link, "u", std::to_string(position));
            for (const Option& option : unit.options) {
                AppendItem(link, "o", MakeHashId(option.text));
            }
        }
        for (const Option& option : group.groupOptions) {
            if (option.applyLast) {
                AppendItem(link, "cgo", MakeHashId(option.text));
            }
        }
    }
    link += ",e";
    if (bbCode) {
        return "[vh=\"" + link + "\"] Click here to open roster in Vornhald[/vh]";
    }
    // URL handlers pass a URL on as one word; the reader decodes it again.
    return "vornhald://" + VHLinkItems::PercentEncode(link);
}

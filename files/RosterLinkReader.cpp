#include "files/RosterLinkReader.h"

#include "files/RosterLinkRules.h"
#include "files/VHLinkItems.h"
#include "files/VHRosterBounds.h"
#include "files/VHRosterGameData.h"
#include "files/VHRosterReading.h"
#include "model/Roster.h"
#include "model/VHHelpers.h"
#include "model/VHText.h"
#include "roster/GroupRebuilder.h"
#include "rules/RosterOptionCounts.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

// Links arrive from strangers, in forum posts and through URL handlers: the reader bounds its work before
// it rebuilds anything, refuses what would give a broken roster, and skips with a warning what the game
// data does not know.
namespace {

constexpr std::size_t kMaxLinkItems = VHRosterBounds::kMaxLinkRosterItems;
const std::string kUrlPrefix = "vornhald://";
const std::string kLinkStart = "roster$";
const std::string kEncodedLinkStart = "roster%24";

std::string JoinNames(const std::vector<std::string>& names)
{
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : ", ") + Quoted(name);
    }
    return joined;
}

// The candidates whose short hash id is the key, in the order of the data (the first one is used).
std::vector<std::string> MatchingNames(const std::vector<std::string>& candidates, const std::string& key)
{
    std::vector<std::string> matches;
    for (const std::string& candidate : candidates) {
        if (MakeHashId(candidate) == key) {
            matches.push_back(candidate);
        }
    }
    return matches;
}

// The distinct option texts that the group's option search would take for the key, first match first.
std::vector<std::string> MatchingOptions(const CombatGroup& group, const std::string& key)
{
    std::vector<std::string> matches;
    for (const Option& option : group.availableOptions) {
        if ((option.text == key || MakeHashId(option.text) == key) &&
            std::find(matches.begin(), matches.end(), option.text) == matches.end()) {
            matches.push_back(option.text);
        }
    }
    return matches;
}

std::string AmbiguityWarning(const std::string& key, const std::string& what,
                             const std::vector<std::string>& matches)
{
    return "The link key " + Quoted(key) + " matches several " + what + " (" + JoinNames(matches) + "); " +
           Quoted(matches.front()) + " is used.";
}

struct LinkItem {
    std::string key;
    std::string value;
};

bool IsGroupItem(const std::string& key)
{
    return key == "cg" || key == "cgv" || key == "cgac" || key == "cgo" || key == "u" || key == "o";
}

// What the items ask to build stays within the bounds of a roster: the items of its groups within those
// of groups and options, the others within their own.
bool CheckBounds(const std::vector<LinkItem>& items, std::string& error)
{
    std::size_t groups = 0;
    std::size_t groupOptions = 0;
    std::size_t options = 0;
    std::size_t rosterItems = 0;
    std::set<std::string> tags;
    for (const LinkItem& item : items) {
        if (!IsGroupItem(item.key) && ++rosterItems > kMaxLinkItems) {
            error = "The roster link has too many items (more than " + std::to_string(kMaxLinkItems) + ").";
            return false;
        }
        if (item.key == "t") {
            tags.insert(item.value);
            if (tags.size() > VHRosterBounds::kMaxTags) {
                error =
                    "The roster link has more than " + std::to_string(VHRosterBounds::kMaxTags) + " tags.";
                return false;
            }
            if (VHRosterReading::TagBytesInFile(item.value) > VHRosterBounds::kMaxNameBytes) {
                error = "A tag of the roster link is longer than " +
                        std::to_string(VHRosterBounds::kMaxNameBytes) + " bytes.";
                return false;
            }
        }
        if ((item.key == "cgo" || item.key == "o") && ++options > VHRosterBounds::kMaxOptions) {
            error = "The roster link chooses more than " + std::to_string(VHRosterBounds::kMaxOptions) +
                    " options.";
            return false;
        }
        if (item.key == "cg") {
            groupOptions = 0;
            if (++groups > VHRosterBounds::kMaxCombatGroups) {
                error = "The roster link has more than " + std::to_string(VHRosterBounds::kMaxCombatGroups) +
                        " combat groups.";
                return false;
            }
        } else if ((item.key == "cgo" || item.key == "o") && groups > 0 &&
                   ++groupOptions > VHRosterBounds::kMaxOptionsPerGroup) {
            error = "The roster link chooses more than " +
                    std::to_string(VHRosterBounds::kMaxOptionsPerGroup) + " options for one combat group.";
            return false;
        }
    }
    return true;
}

// Finds the link in the text and splits it; false with the reason when there is none or it is too big.
bool FindLinkItems(const std::string& text, std::vector<LinkItem>& items, std::string& error)
{
    error = RosterLinkRules::LengthFault(text.size());
    if (!error.empty()) {
        return false;
    }
    const bool urlForm = text.compare(0, kUrlPrefix.size(), kUrlPrefix) == 0;
    std::string itemText;
    if (urlForm) {
        // Desktop URL handlers pass a link on percent-encoded, and the link writer encodes its URL form.
        const std::string decoded = VHLinkItems::PercentDecode(text.substr(kUrlPrefix.size()));
        if (decoded.compare(0, kLinkStart.size(), kLinkStart) != 0) {
            error = "Not a roster link: it does not begin with " + kUrlPrefix + kLinkStart + ".";
            return false;
        }
        itemText = decoded.substr(kLinkStart.size());
    } else {
        // A pasted text is taken as it is, unless the link in it is a URL (which the writer encodes) or
        // is encoded itself.
        std::size_t start = text.find(kLinkStart);
        std::size_t startLength = kLinkStart.size();
        bool encoded = start != std::string::npos && start >= kUrlPrefix.size() &&
                       text.compare(start - kUrlPrefix.size(), kUrlPrefix.size(), kUrlPrefix) == 0;
        if (start == std::string::npos) {
            start = text.find(kEncodedLinkStart);
            startLength = kEncodedLinkStart.size();
            encoded = true;
        }
        if (start == std::string::npos) {
            error = "The text holds no roster link.";
            return false;
        }
        itemText = text.substr(start + startLength);
        if (encoded) {
            itemText = VHLinkItems::PercentDecode(itemText);
        }
    }

    std::vector<VHLinkItems::Item> split = VHLinkItems::Split(itemText, VHRosterBounds::kMaxLinkItems);
    if (!urlForm) {
        // In a pasted text the end item "e" right behind a comma ends the link; whatever follows is the
        // rest of the post. A quoted item, or one behind a blank, is a value of the link.
        for (std::size_t index = 1; index < split.size(); ++index) {
            const VHLinkItems::Item& item = split[index];
            if (!item.quoted && item.afterComma && !item.text.empty() && item.text[0] == 'e' &&
                item.text.compare(0, 3, "ex=") != 0) {
                split.resize(index);
                break;
            }
        }
    }
    if (split.size() > VHRosterBounds::kMaxLinkItems) {
        error = "The roster link has too many items (more than " +
                std::to_string(VHRosterBounds::kMaxLinkItems) + ").";
        return false;
    }
    for (const VHLinkItems::Item& item : split) {
        const std::size_t equals = item.text.find('=');
        if (equals == std::string::npos) {
            items.push_back({std::string(), item.text});
        } else {
            items.push_back({item.text.substr(0, equals), item.text.substr(equals + 1)});
        }
    }
    return CheckBounds(items, error);
}

class ItemReader {
public:
    ItemReader(VHRosterGameData& data, Roster& roster, VHRosterLoadResult& result)
        : data(data), roster(roster), result(result)
    {}

    bool Read(const std::vector<LinkItem>& items)
    {
        return ReadRosterItems(items) && BuildFieldGuide() && ReadGroupItems(items);
    }

private:
    bool Fail(const std::string& error)
    {
        result.error = error;
        return false;
    }

    bool ReadRosterItems(const std::vector<LinkItem>& items)
    {
        bool rulesetNamed = false;
        for (const LinkItem& item : items) {
            if (item.key == "rs") {
                // Extensions are looked up in the rule set named before them: a second one would leave
                // the roster with extensions its rule set does not have.
                if (rulesetNamed) {
                    return Fail("The roster link names more than one rule set.");
                }
                const std::vector<std::string> matches = MatchingNames(data.GetRulesetNames(), item.value);
                if (matches.empty()) {
                    return Fail("The rule set of the roster link was not found (key " + Quoted(item.value) +
                                ").");
                }
                if (matches.size() > 1) {
                    result.AddWarning(AmbiguityWarning(item.value, "rule sets", matches));
                }
                ruleset = matches.front();
                rulesetNamed = true;
            } else if (item.key == "a") {
                code = item.value;
            } else if (item.key == "tv") {
                const int limit = StrToIntDef(item.value, -1);
                if (!RosterLinkRules::IsTVLimitAllowed(limit)) {
                    return Fail("The TV limit " + Quoted(item.value) +
                                " of the roster link is not a number from 1 to 1000000.");
                }
                roster.SetTVLimit(limit);
            } else if (item.key == "pl") {
                const int pl = StrToIntDef(item.value, -1);
                if (pl < 0) {
                    return Fail("The PL " + Quoted(item.value) + " of the roster link is not a PL.");
                }
                roster.pl = pl;
            } else if (item.key == "ex") {
                ReadExtension(item.value);
            } else if (item.key == "t") {
                if (VHRosterReading::IsBlankTag(item.value)) {
                    result.AddWarning("A blank tag of the roster link is skipped.");
                } else {
                    tags.insert(item.value);
                }
            }
        }
        if (!rulesetNamed) {
            return Fail("The roster link names no rule set.");
        }
        return true;
    }

    // An extension is looked for in the rule set named so far.
    void ReadExtension(const std::string& key)
    {
        auto known = extensionNames.find(ruleset);
        if (known == extensionNames.end()) {
            known = extensionNames.emplace(ruleset, data.GetExtensionNames(ruleset)).first;
        }
        const std::vector<std::string> matches = MatchingNames(known->second, key);
        if (matches.empty()) {
            result.AddWarning("The extension of link key " + Quoted(key) + " is not in rule set " +
                              Quoted(ruleset) + "; skipped.");
            return;
        }
        if (matches.size() > 1) {
            result.AddWarning(AmbiguityWarning(key, "extensions", matches));
        }
        roster.extensions.insert(matches.front());
    }

    bool BuildFieldGuide()
    {
        roster.tags = tags;
        if (!data.BuildFieldGuide(ruleset, code, roster.extensions, tags, roster.fieldGuide)) {
            return Fail("The field guide " + Quoted(code) + " of the roster link is not in rule set " +
                        Quoted(ruleset) + ".");
        }
        if (!roster.fieldGuide.OffersPL(roster.pl)) {
            return Fail("PL " + std::to_string(roster.pl) +
                        " of the roster link is not offered by field guide " + Quoted(code) + ".");
        }
        return true;
    }

    // Every group is rebuilt at least once, so a switch that its definition does not allow (the army
    // command of a group that cannot have it) is cleared as in any other group.
    bool ReadGroupItems(const std::vector<LinkItem>& items)
    {
        // Groups read earlier do not change again: their counts for the option limits are taken once.
        const RosterOptionCounts counts(roster);
        for (const LinkItem& item : items) {
            if (item.key == "cg") {
                ReadGroup(item.value);
            } else if (item.key == "u") {
                unitIndex = StrToIntDef(item.value, -1);
            } else if (!current) {
                continue;
            } else if (item.key == "cgv") {
                SetSwitch(veteranSet, &CombatGroup::veteran);
            } else if (item.key == "cgac") {
                SetSwitch(commandSet, &CombatGroup::armyCommandGroup);
            } else if (item.key == "cgo") {
                ChooseOption(item.value, false);
            } else if (item.key == "o") {
                ChooseOption(item.value, true);
            }
        }
        FinishGroup();
        return true;
    }

    // Chosen options that the rules refused at their turn or a later rebuild let go are told.
    void FinishGroup()
    {
        if (!current) {
            return;
        }
        const std::vector<DroppedOption> dropped = current->Finish();
        const CombatGroup& group = current->Rebuilt();
        for (const DroppedOption& option : dropped) {
            result.AddWarning(option.Describe(group));
        }
        current.reset();
    }

    // A group's switch is set once: a repeated item would only cost another rebuild.
    void SetSwitch(bool& alreadySet, bool CombatGroup::*groupSwitch)
    {
        if (alreadySet) {
            return;
        }
        alreadySet = true;
        (current->Rebuilt().*groupSwitch) = true;
        current->MarkChanged();
    }

    // A new group starts without a current unit, so an "o" item never lands on a unit of another group.
    void ReadGroup(const std::string& key)
    {
        unitIndex = -1;
        veteranSet = false;
        commandSet = false;
        FinishGroup();
        const GroupDef* found = nullptr;
        std::vector<std::string> matches;
        for (const GroupDef& definition : roster.fieldGuide.groupDefs) {
            if (MakeHashId(definition.name + definition.army) == key) {
                if (found == nullptr) {
                    found = &definition;
                }
                matches.push_back(definition.name + " (" + definition.army + ")");
            }
        }
        if (found == nullptr) {
            result.AddWarning("The combat group of link key " + Quoted(key) + " is not in field guide " +
                              Quoted(roster.fieldGuide.code) + "; skipped.");
            return;
        }
        if (matches.size() > 1) {
            result.AddWarning(AmbiguityWarning(key, "combat groups", matches));
        }
        roster.AddCombatGroup(CombatGroup(*found));
        current.emplace(roster, roster.combatGroups.size() - 1);
    }

    void ChooseOption(const std::string& key, bool forUnit)
    {
        const CombatGroup& group = current->Rebuilt();
        if (forUnit && (unitIndex < 0 || static_cast<std::size_t>(unitIndex) >= group.units.size())) {
            result.AddWarning("Combat group " + Quoted(group.GetName()) + " has no unit " +
                              std::to_string(unitIndex) + " for the option of link key " + Quoted(key) +
                              "; skipped.");
            return;
        }
        const std::vector<std::string> matches = MatchingOptions(group, key);
        if (matches.empty()) {
            result.AddWarning("The option of link key " + Quoted(key) + " is not offered to combat group " +
                              Quoted(group.GetName()) + "; skipped.");
            return;
        }
        if (matches.size() > 1) {
            result.AddWarning(
                AmbiguityWarning(key, "options of combat group " + Quoted(group.GetName()), matches));
        }
        current->Choose(key, forUnit ? unitIndex : -1);
    }

    VHRosterGameData& data;
    Roster& roster;
    VHRosterLoadResult& result;
    std::string ruleset;
    std::string code;
    std::set<std::string> tags;
    std::map<std::string, std::vector<std::string>> extensionNames;
    std::optional<GroupRebuilder> current;
    int unitIndex = -1;
    bool veteranSet = false;
    bool commandSet = false;
};

} // namespace

VHRosterLoadResult RosterLinkReader::Read(Roster* roster, const std::string& text) const
{
    return VHRosterReading::ReadInto(roster, "the roster link", [&](Roster& built) {
        VHRosterLoadResult result;
        std::vector<LinkItem> items;
        if (FindLinkItems(text, items, result.error) && ItemReader(data, built, result).Read(items)) {
            result.ok = true;
        }
        return result;
    });
}

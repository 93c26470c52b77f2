// The common frame of targets (attribute reads, numbers, negation, identity) and the test of a target
// against one unit.

#include "model/CombatGroup.h"
#include "model/Roster.h"
#include "model/Target.h"
#include "model/Unit.h"
#include "model/VHHelpers.h"

#include <climits>

// An absent attribute reads as an empty string, so callers cannot tell it from one set to "";
// HasAttribute can.
std::string Target::GetAttribute(const std::string& name) const
{
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string() : found->second;
}

bool Target::HasAttribute(const std::string& name) const
{
    return attributes.find(name) != attributes.end();
}

// Falls back to the default both when the attribute is absent and when ParseInteger rejects it.
int Target::GetIntAttribute(const std::string& name, int defaultValue) const
{
    return ParseInteger(GetAttribute(name)).value_or(defaultValue);
}

// Accepts one optional sign followed by decimal digits only, with no spaces; "", "+" and "-" give
// nullopt, and so does any value outside int.
std::optional<int> Target::ParseInteger(const std::string& text)
{
    std::size_t position = 0;
    bool negative = false;
    if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
        negative = text[position] == '-';
        ++position;
    }
    if (position == text.size())
        return std::nullopt;
    long long value = 0;
    for (; position < text.size(); ++position) {
        const char digit = text[position];
        if (digit < '0' || digit > '9')
            return std::nullopt;
        value = value * 10 + (digit - '0');
        // The cap keeps long digit strings from overflowing long long while still letting INT_MAX
        // + 1 through, so "-2147483648" negates to INT_MIN; "2147483648" passes here but fails the
        // range check below.
        if (value > static_cast<long long>(INT_MAX) + 1)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

bool Target::IsNegated() const
{
    return GetAttribute("op") == "not";
}

// The unit and roster are required; the group may be null, and the kinds below test for that.
bool Target::Matches(const Unit* unit, const CombatGroup* group, const Roster* roster) const
{
    if (unit == nullptr || roster == nullptr)
        return false;
    // MatchesGroup applies "op" itself, so returning here keeps negation from being applied twice.
    if (GetAttribute("scope") == "group")
        return MatchesGroup(group, roster);
    // "variant" honours "op" like every other kind.
    const bool result = MatchesUnitKind(*unit, group, *roster);
    return IsNegated() ? !result : result;
}

bool Target::MatchesUnitKind(const Unit& unit, const CombatGroup* group, const Roster& roster) const
{
    // The context kinds come first, so "type" here means the group's type.
    if (const std::optional<bool> context = MatchesContextKind(group, roster))
        return *context;
    const Datacard& card = unit.datacard;
    if (kind == "datacard") {
        // The first attribute given decides.
        const std::string name = GetAttribute("name");
        if (!name.empty())
            return card.CountsAs(name, false);
        const std::string type = GetAttribute("type");
        if (!type.empty())
            return card.type == type;
        const std::string baseName = GetAttribute("basename");
        if (!baseName.empty())
            return card.baseName == baseName;
        return false;
    }
    if (kind == "variant")
        return card.HasType(GetAttribute("name"));
    if (kind == "weapon")
        return card.MatchesWeapons(attributes);
    if (kind == "skill") {
        // Compared as numbers, so "+3" and "03" ask for 3; a missing or malformed value asks for nothing
        // a unit can have.
        const std::optional<int> wanted = ParseInteger(GetAttribute("value"));
        if (!wanted)
            return false;
        const auto skill = unit.skills.find(GetAttribute("name"));
        // A skill the unit lacks counts as 0, so value="0" also matches a unit without that skill.
        return (skill == unit.skills.end() ? 0 : skill->second) == *wanted;
    }
    if (kind == "perk" || kind == "flaw" || kind == "aux")
        return card.MatchesPerk(attributes);
    // Stats are compared as text, unlike skills: "04" does not match a stat of "4".
    if (kind == "stat")
        return card.GetStat(GetAttribute("name")) == GetAttribute("value");
    if (kind == "option")
        return MatchesChosenOption(unit);
    if (kind == "armor")
        return card.HasDamageBoxes(GetAttribute("code"), GetIntAttribute("count", 1));
    if (kind == "scope") {
        const std::string name = GetAttribute("name");
        if (name == "leader")
            return unit.leader;
        // An army commander must be a leader and also sit in the army command group.
        if (name == "armycommander")
            return unit.leader && group != nullptr && group->armyCommandGroup;
        if (name == "armycommandgroup")
            return group != nullptr && group->armyCommandGroup;
        // Veteran status holds at either level, the unit's own or its group's.
        if (name == "veteran")
            return (group != nullptr && group->IsVeteran()) || unit.IsVeteran();
        return false;
    }
    if (kind == "section")
        return unit.section == GetAttribute("name");
    if (kind == "movementType")
        return card.HasMovementType(GetAttribute("code"));
    return false;
}

// Answers the kinds that depend only on the roster and group, with a decision, and returns nullopt
// for every other kind so the caller goes on with its own tests.
std::optional<bool> Target::MatchesContextKind(const CombatGroup* group, const Roster& roster) const
{
    if (kind == "army")
        return MatchesArmyTags(group, roster);
    if (kind == "group") {
        // An empty attribute asks for nothing.
        const std::string name = GetAttribute("name");
        const std::string type = GetAttribute("type");
        // Without a group, only a target that names neither a group nor a type matches.
        if (group == nullptr)
            return name.empty() && type.empty();
        // The name may match either the group's current definition name or that definition's group
        // field.
        if (!name.empty() && name != group->currentDef.name && name != group->currentDef.group)
            return false;
        return type.empty() || type == group->type;
    }
    if (kind == "type")
        return group != nullptr && group->type == GetAttribute("name");
    // A missing or malformed value reads as 0 and so matches a roster whose pl is 0.
    if (kind == "pl")
        return GetIntAttribute("value", 0) == roster.pl;
    if (kind == "period")
        return roster.fieldGuide.period == GetAttribute("name");
    if (kind == "roster") {
        const std::string pl = GetAttribute("pl");
        // Unlike "pl", an absent pl attribute never matches.
        return !pl.empty() && GetIntAttribute("pl", 0) == roster.pl;
    }
    return std::nullopt;
}

bool Target::MatchesChosenOption(const Unit& unit) const
{
    const std::string optionText = GetAttribute("text");
    const std::string scope = GetAttribute("scope");
    const std::string veteran = GetAttribute("veteran");
    // "*" accepts a unit with any option, except when type is "further"; then "*" is compared as
    // literal text in the loop.
    if (optionText == "*" && GetAttribute("type") != "further" && !unit.options.empty())
        return true;
    // The attributes are alternatives; one left empty asks for nothing.
    for (const Option& option : unit.options) {
        if (!optionText.empty() && option.text == optionText)
            return true;
        if (!scope.empty() && option.scope == scope)
            return true;
        // "true" asks for a veteran option; any other non-empty value asks for a non-veteran one.
        if (!veteran.empty() && option.veteran == (veteran == "true"))
            return true;
    }
    return false;
}

bool Target::MatchesArmyTags(const CombatGroup* group, const Roster& roster) const
{
    // A multimap, so every roster tag can sit under the same "tag" key.
    std::multimap<std::string, std::string> available;
    if (group != nullptr)
        available.emplace("code", group->fieldGuideCode);
    available.emplace("faction", roster.fieldGuide.faction);
    for (const std::string& tag : roster.tags)
        available.emplace("tag", tag);
    // "op" negates the test; it is no tag the roster could carry.
    std::map<std::string, std::string> required = attributes;
    required.erase("op");
    return TagsMatch(available, required);
}

// The first non-empty of name, text and code decides; a target with none of them is never the same
// as any other.
bool Target::SameIdentity(const Target& other) const
{
    const std::string name = GetAttribute("name");
    if (!name.empty())
        return other.GetAttribute("name") == name;
    const std::string optionText = GetAttribute("text");
    if (!optionText.empty())
        return other.GetAttribute("text") == optionText;
    const std::string code = GetAttribute("code");
    if (code.empty())
        return false;
    return other.GetAttribute("code") == code;
}

bool Target::Equals(const Target& other) const
{
    if (!SameIdentity(other) || kind != other.kind)
        return false;
    // The value is compared only when this target has one, and then the other's absent value reads
    // as empty.
    return !HasAttribute("value") || other.GetAttribute("value") == GetAttribute("value");
}

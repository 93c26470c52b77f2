/*
 * Builds a roster's forum texts, each as one string. Write picks the flavour from the ForumFormat:
 * plain text, the publisher-forum BBCode in full or short form, generic phpBB BBCode without
 * acronyms, or one of the two roster links from RosterLinkWriter. BBCode and PlainText share the
 * piece builders in the anonymous namespace, so a unit's skills, armour, weapons and role read
 * alike in both. Settings are a map of named switches in which a missing key reads as off. Both
 * BBCode and PlainText end with the Footer.
 */
#include "files/ForumText.h"

#include "files/RosterLinkWriter.h"
#include "model/CombatGroup.h"
#include "model/Option.h"
#include "model/Roster.h"
#include "model/Unit.h"
#include "model/VHText.h"

#include <map>
#include <string>
#include <vector>

// The forum texts: plain text and the BBCode flavours that players paste into forum posts.
// Lines end with CR LF, as the forums and the text tools of the players expect.

namespace {

const std::string kLineEnd = "\r\n";
// The roster information panel stores this as the description of a roster that has none.
const std::string kDescriptionPlaceholder = "Write roster description here";

using ExportSettings = std::map<std::string, bool>;

// A key absent from the map counts as off, so an empty map switches everything off.
bool SettingOn(const ExportSettings& settings, const std::string& key)
{
    const auto found = settings.find(key);
    return found != settings.end() && found->second;
}

// QX4Forum and Short are not switched on here; Write sets them for the formats that need them.
ExportSettings DefaultSettings()
{
    return {{"UnitTVs", true},
            {"OptionTVs", true},
            {"OptionPlusses", true},
            {"Short", false},
            {"Acronyms", true}};
}

// A skill the unit lacks reads as 0.
int SkillOf(const Unit& unit, const char* skill)
{
    const auto found = unit.skills.find(skill);
    return found == unit.skills.end() ? 0 : found->second;
}

// Option texts only, without TVs, separated by a comma and a space; an empty list gives the empty
// text.
std::string JoinOptionNames(const std::vector<Option>& options)
{
    std::string text;
    for (const Option& option : options) {
        if (!text.empty())
            text += ", ";
        text += option.text;
    }
    return text;
}

bool HasDescription(const Roster& roster)
{
    // A description equal to the placeholder counts as none and is not written.
    return !roster.description.empty() && roster.description != kDescriptionPlaceholder;
}

std::string RulesetLine(const Roster& roster)
{
    std::string line = "Ruleset: " + roster.fieldGuide.ruleset;
    const std::string extensions = roster.GetExtensionsText();
    // The extensions part is added only when GetExtensionsText gives some text.
    if (!extensions.empty())
        line += ", Extensions: " + extensions;
    return line + kLineEnd;
}

// The pieces of one unit's line that both layouts share.
std::string SkillsPiece(const Unit& unit)
{
    // The skills come in att/def/ew/ld order, a missing one as 0, after a leading space, e.g. "
    // [3/2/1/0]".
    return " [" + std::to_string(SkillOf(unit, "att")) + "/" + std::to_string(SkillOf(unit, "def")) + "/" +
           std::to_string(SkillOf(unit, "ew")) + "/" + std::to_string(SkillOf(unit, "ld")) + "]";
}

std::string ArmorPiece(const Unit& unit)
{
    const Datacard& card = unit.datacard;
    return " (" + card.GetArmor() + "/" + card.GetStatValue("overkill") + " " + card.GetDamageTrack() + ")";
}

// Close-combat "physical" attacks are part of every card and would only clutter the line.
bool IsListedWeapon(const WeaponRef& mount)
{
    // The code is lowered before comparing, so "Physical" or "PHYSICAL" is left out too.
    return LowerCase(mount.code) != "physical";
}

std::string RolePiece(const CombatGroup& group, const Unit& unit)
{
    // The role is always at least one space; only the group's leader gets "CGL", and ", ArmyCmdr"
    // is added in an army command group.
    std::string role = " ";
    if (group.GetLeader() == &unit) {
        role += "CGL";
        if (group.armyCommandGroup)
            role += ", ArmyCmdr";
    }
    return role;
}

std::string SwapsPiece(const Unit& unit, const ExportSettings& settings)
{
    const std::string swaps = unit.GetOptionsText(settings);
    // Empty when the unit has no swaps; otherwise the datacard name and swaps in parentheses.
    return swaps.empty() ? std::string() : "(" + unit.datacardName + swaps + ")";
}

std::string TVPiece(const CombatGroup& group, const Unit& unit, const ExportSettings& settings)
{
    // With UnitTVs off the piece is a single space, which keeps the pieces around it apart.
    std::string text = " ";
    if (SettingOn(settings, "UnitTVs"))
        text += std::to_string(group.GetUnitTV(&unit)) + "TV ";
    return text;
}

std::string PerksPiece(const Datacard& card)
{
    std::string text;
    // Perk labels joined with ", "; empty when the card gives no perks.
    for (const Perk& perk : card.GetPerks(4)) {
        if (!text.empty())
            text += ", ";
        text += perk.GetDefaultLabel();
    }
    return text;
}

std::string SensorsPiece(const Datacard& card)
{
    // These five card statistics form the hover title of a unit's name in BBCode.
    return "Detect " + card.GetStatValue("detect") + ", Sensors " + card.GetStatValue("sensors") + ", Comm " +
           card.GetStatValue("comm") + ", AutoComm " + card.GetStatValue("autoComm") + ", Actions " +
           card.GetStatValue("actions");
}

} // namespace

std::string ForumText::Footer() const
{
    // Both text layouts end with this line; useKB5 adds the Kitbag 5 note after the caption.
    std::string footer = "Created with " + caption;
    if (useKB5)
        footer += " - Kitbag 5 Threat Values";
    return footer;
}

std::string ForumText::Acronym(const std::string& text, const std::string& title, bool enabled)
{
    // With acronyms off the text is returned bare and the title is dropped.
    if (!enabled)
        return text;
    // The title sits inside the opening tag: a double quote or a bracket there would end the tag early.
    std::string safeTitle = title;
    for (char& character : safeTitle) {
        if (character == '"')
            character = '\'';
        else if (character == '[')
            character = '(';
        else if (character == ']')
            character = ')';
    }
    // Example: text "LAC" with the title Light "Auto" [x] gives [acronym="Light 'Auto'
    // (x)"]LAC[/acronym].
    return "[acronym=\"" + safeTitle + "\"]" + text + "[/acronym]";
}

std::string ForumText::OptionList(const std::vector<Option>* options, bool skipSwaps,
                                  std::map<std::string, bool> settings)
{
    // A null list gives the empty text.
    if (!options)
        return {};
    const bool shortForm = SettingOn(settings, "Short");
    const bool showTV = SettingOn(settings, "OptionTVs");
    const bool showPlus = SettingOn(settings, "OptionPlusses");
    std::string text;
    for (const Option& option : *options) {
        // With skipSwaps set, options that add a datacard are not listed.
        if (skipSwaps && option.AddsDatacard())
            continue;
        // The full form puts each option on its own [*] line; the short form joins them with
        // commas and uses no list tags.
        if (!shortForm)
            text += kLineEnd + "[*]";
        else if (!text.empty())
            text += ", ";
        text += option.text;
        if (showTV) {
            const int optionTV = option.GetTV();
            // Example: TV 2 with plusses on gives " +2 TV"; TV 0 gives " 0 TV", because the plus
            // is only for positive values.
            text += (showPlus && optionTV > 0 ? " +" : " ") + std::to_string(optionTV) + " TV";
        }
    }
    // An empty result is returned bare, so no empty [list] is written.
    if (text.empty() || shortForm)
        return text;
    return "[list]" + text + "[/list]";
}

std::string ForumText::BBCode(const Roster* roster, std::map<std::string, bool> settings) const
{
    if (!roster)
        return {};
    const bool acronyms = SettingOn(settings, "Acronyms");
    // QX4Forum puts the roster link first and shrinks the footer.
    const bool forum = SettingOn(settings, "QX4Forum");
    const bool shortForm = SettingOn(settings, "Short");
    const FieldGuide& fieldGuide = roster->fieldGuide;
    std::string text;

    // The link line is written only for the forum formats, and only when RosterLinkWriter gives
    // some text.
    if (const std::string link = forum ? RosterLinkWriter::Write(*roster, true) : std::string();
        !link.empty())
        text += link + kLineEnd;

    text += "[size=3]";
    // The default name is left out, so the header of an unnamed roster starts with the space
    // before the field guide code.
    if (roster->name != Roster::kDefaultName)
        text += roster->name;
    text += " " + Acronym(fieldGuide.code, fieldGuide.name, acronyms) + ", " + fieldGuide.name + " " +
            roster->GetTagsText() + ". " + std::to_string(roster->GetTotalTV()) + " TV" + ", PL " +
            std::to_string(roster->pl) + ", " + std::to_string(roster->GetSupportPoints()) + " SPs" + ", " +
            std::to_string(roster->GetCommandPoints()) + " CPs" + "[/size]" + kLineEnd;
    text += RulesetLine(*roster);
    if (HasDescription(*roster))
        text += "[i]" + roster->description + "[/i]" + kLineEnd;

    for (const CombatGroup& group : roster->combatGroups) {
        // Each group's header starts on a new line after the previous list or after the roster
        // header.
        text += kLineEnd + "[b]";
        if (group.IsVeteran())
            text += "Veteran ";
        text += group.GetName() + "[/b]" + " (" + group.type + ") ";
        if (group.armyCommandGroup)
            text += "[Army Command Group] ";
        text += "[b]" + std::to_string(group.GetTV()) + "TV" + "[/b]" + kLineEnd;
        if (!group.groupOptions.empty())
            text += "[i]" + JoinOptionNames(group.groupOptions) + "[/i]" + kLineEnd;

        text += "[list]";
        for (const Unit& unit : group.units) {
            const Datacard& card = unit.datacard;
            std::string weapons;
            for (const WeaponRef& mount : card.weapons) {
                if (IsListedWeapon(mount))
                    weapons += " " + Acronym(mount.code, mount.AsString(), acronyms);
            }
            const std::string swaps = SwapsPiece(unit, settings);
            const std::string options = OptionList(&unit.options.Items(), true, settings);

            text += "[*][u]" +
                    Acronym(unit.GetName(), SensorsPiece(card) + " (" + PerksPiece(card) + ")", acronyms) +
                    "[/u]" + SkillsPiece(unit) + ArmorPiece(unit) + "[i]" + weapons + "[/i]" +
                    RolePiece(group, unit);
            // The full form writes the swaps in italics, then the TV and the option list. The
            // short form folds swaps and options into a hover on the option count.
            if (!shortForm) {
                text += "[i]" + swaps + "[/i]" + TVPiece(group, unit, settings) + options;
            } else {
                std::string folded = options;
                // Example: a unit with 3 options shows " (3 options)", its title holding the swaps
                // and the joined options; with no options the empty option text stays as it is.
                if (!unit.options.empty()) {
                    folded = " (" +
                             Acronym(std::to_string(unit.options.size()) + " options", swaps + " " + options,
                                     acronyms) +
                             ")";
                }
                text += folded + TVPiece(group, unit, settings);
            }
            text += kLineEnd;
        }
        text += "[/list]";
    }

    text += kLineEnd;
    // The publisher's forum gets the footer in its smallest size; other BBCode gets it in italics
    // only.
    if (forum)
        text += "[i][size=1]" + Footer() + "[/size][/i]";
    else
        text += "[i]" + Footer() + "[/i]";
    return text;
}

std::string ForumText::PlainText(const Roster* roster) const
{
    if (!roster)
        return {};
    // Plain text uses no settings: every switch reads as off.
    const ExportSettings settings;
    const FieldGuide& fieldGuide = roster->fieldGuide;
    std::string text;

    // A named roster puts the field guide code and name in parentheses after its name; an unnamed
    // one starts with the code.
    if (roster->name != Roster::kDefaultName)
        text += roster->name + " (" + fieldGuide.code + ", " + fieldGuide.name + ") ";
    else
        text += fieldGuide.code + " (" + fieldGuide.name + "),";
    text += roster->GetTagsText() + std::to_string(roster->GetTotalTV()) + ", TV" + ", PL " +
            std::to_string(roster->pl) + ", " + std::to_string(roster->GetSupportPoints()) + " SPs" + ", " +
            std::to_string(roster->GetCommandPoints()) + " CPs" + kLineEnd;
    text += RulesetLine(*roster);
    if (HasDescription(*roster))
        text += roster->description + kLineEnd;

    for (const CombatGroup& group : roster->combatGroups) {
        text += kLineEnd;
        if (group.IsVeteran())
            text += "Veteran ";
        text += group.GetName() + " (" + group.type + ") ";
        if (group.armyCommandGroup)
            text += "[Army Command Group] ";
        text += std::to_string(group.GetTV()) + "TV" + kLineEnd;
        if (!group.groupOptions.empty())
            text += JoinOptionNames(group.groupOptions) + kLineEnd;
        // Units are indented by two spaces under their group.
        for (const Unit& unit : group.units) {
            std::string weapons;
            for (const WeaponRef& mount : unit.datacard.weapons) {
                if (IsListedWeapon(mount))
                    weapons += " " + mount.code;
            }
            // With every switch off, no unit TVs or option TVs appear, and OptionList takes its
            // full form.
            text += "  " + unit.GetName() + SkillsPiece(unit) + ArmorPiece(unit) + weapons +
                    RolePiece(group, unit) + SwapsPiece(unit, settings) + TVPiece(group, unit, settings) +
                    OptionList(&unit.options.Items(), true, settings) + kLineEnd;
        }
    }

    text += kLineEnd + Footer();
    return text;
}

std::string ForumText::Write(const Roster* roster, ForumFormat format) const
{
    // Each BBCode flavour starts from the defaults and changes only its own keys.
    ExportSettings settings = DefaultSettings();
    switch (format) {
    case ForumFormat::PlainText:
        return PlainText(roster);
    case ForumFormat::ForumCompact:
        settings["Short"] = true;
        settings["QX4Forum"] = true;
        return BBCode(roster, settings);
    case ForumFormat::ForumFull:
        settings["QX4Forum"] = true;
        return BBCode(roster, settings);
    case ForumFormat::LinkBBCode:
        // Both link formats give the empty text for a null roster; PlainText and BBCode check for
        // null themselves.
        return roster ? RosterLinkWriter::Write(*roster, true) : std::string();
    case ForumFormat::GenericPhpBB:
        settings["Acronyms"] = false;
        return BBCode(roster, settings);
    case ForumFormat::LinkUrl:
        return roster ? RosterLinkWriter::Write(*roster, false) : std::string();
    }
    // Reached for any value the switch does not name.
    return {};
}

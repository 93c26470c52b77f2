/*
 * Builds a roster file as XML in memory from a Roster and hands the finished text to
 * VHReplacingFileWriter, reporting the outcome as a SaveResult. RosterDocument writes the roster's
 * own attributes first, then its extensions, description, field guide, tags and one combatgroup
 * element per group through AddCombatGroup. Write checks the file name before building anything,
 * then builds and writes inside a try block so that an exception ends as the failure reason
 * instead of leaving the method.
 */
#include "files/RosterFileWriter.h"

#include "files/VHReplacingFileWriter.h"
#include "files/VHXmlElement.h"
#include "model/Roster.h"

#include <exception>

namespace {

// Boolean attributes are spelled as the words true and false.
const char* Flag(bool value)
{
    return value ? "true" : "false";
}

void AddOptions(VHXmlElement& parent, const std::vector<Option>& options)
{
    for (const Option& option : options) {
        // Only the option text is stored, as the name attribute of its own option child, in the
        // order of the vector.
        parent.AddChild("option").SetAttribute("name", option.text);
    }
}

// The reader chooses the options again in document order. A group option marked apply-last is judged
// after the units' options (it may need what they give), so it is written after the units.
void AddGroupOptions(VHXmlElement& parent, const std::vector<Option>& options, bool applyLast)
{
    for (const Option& option : options) {
        // AddCombatGroup calls this twice per group, once with false before the units and once
        // with true after them, so each group option is written exactly once.
        if (option.applyLast == applyLast) {
            parent.AddChild("option").SetAttribute("name", option.text);
        }
    }
}

// A file stores what the user chose and named; the reader rebuilds everything else from the game data.
// Units are matched by position, so their card names, sections and flags are written for people only.
void AddCombatGroup(VHXmlElement& parent, const CombatGroup& group)
{
    VHXmlElement& element = parent.AddChild("combatgroup");
    element.SetAttribute("name", group.currentDef.name);
    element.SetAttribute("faction", group.currentDef.army);
    element.SetAttribute("customname", group.customName);
    element.SetAttribute("veteran", Flag(group.veteran));
    // The collapsed state of the group in the user interface is kept under the name ui_hidden.
    element.SetAttribute("ui_hidden", Flag(group.collapsed));
    element.SetAttribute("armyCommandGroup", Flag(group.armyCommandGroup));
    AddGroupOptions(element, group.groupOptions, false);
    for (const Unit& unit : group.units) {
        VHXmlElement& unitElement = element.AddChild("unit");
        unitElement.SetAttribute("name", unit.datacardName);
        unitElement.SetAttribute("number", unit.number);
        unitElement.SetAttribute("customname", unit.customName);
        unitElement.SetAttribute("datacard", unit.datacard.cardName);
        // Section, army commander and leader are written only when set, so an absent attribute
        // stands for an empty section or false.
        if (!unit.section.empty()) {
            unitElement.SetAttribute("section", unit.section);
        }
        if (unit.armycommander) {
            unitElement.SetAttribute("armycommander", "true");
        }
        if (unit.leader) {
            unitElement.SetAttribute("leader", "true");
        }
        AddOptions(unitElement, unit.options);
    }
    AddGroupOptions(element, group.groupOptions, true);
}

std::string RosterDocument(const Roster& roster)
{
    VHXmlElement root("roster");
    root.SetAttribute("name", roster.name);
    // PL and TV limit are written as unsigned decimal text.
    root.SetAttribute("pl", std::to_string(static_cast<unsigned>(roster.pl)));
    root.SetAttribute("tv", std::to_string(static_cast<unsigned>(roster.GetTVLimit())));
    root.SetAttribute("imagename", roster.GetImageFileName());

    // The extensions element is written even when the roster has none, as are description,
    // fieldguide, tags and combatgroups.
    VHXmlElement& extensions = root.AddChild("extensions");
    for (const std::string& extension : roster.extensions) {
        extensions.AddChild("extension").SetText(extension);
    }
    root.AddChild("description").SetText(roster.description);
    VHXmlElement& fieldGuide = root.AddChild("fieldguide");
    fieldGuide.SetAttribute("code", roster.fieldGuide.code);
    fieldGuide.SetAttribute("faction", roster.fieldGuide.faction);
    fieldGuide.SetAttribute("ruleset", roster.fieldGuide.ruleset);
    VHXmlElement& tags = root.AddChild("tags");
    for (const std::string& tag : roster.tags) {
        tags.AddChild("tag").SetText(tag);
    }
    VHXmlElement& groups = root.AddChild("combatgroups");
    for (const CombatGroup& group : roster.combatGroups) {
        AddCombatGroup(groups, group);
    }
    return root.ToDocument();
}

} // namespace

SaveResult RosterFileWriter::Write(const Roster& roster, const std::string& fileName) const
{
    SaveResult result;
    // The error is preset so that every early return reports a failure; only the success path
    // clears it.
    result.error = "Save failed";
    // A bare file name has no folder to write into.
    if (fileName.find('/') == std::string::npos) {
        result.reason = "No folder in the file name " + fileName + ".";
        return result;
    }
    try {
        const std::string document = RosterDocument(roster);
        // On failure the writer leaves its own explanation in result.reason, and ok stays false.
        if (!VHReplacingFileWriter::Write(fileName, document, result.reason)) {
            return result;
        }
        result.ok = true;
        result.error.clear();
        result.reason.clear();
    } catch (const std::exception& error) {
        result.reason = error.what();
    } catch (...) {
        result.reason = "Unexpected error while writing " + fileName + ".";
    }
    return result;
}

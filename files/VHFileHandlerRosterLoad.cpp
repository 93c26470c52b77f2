/*
 * Reads a roster file back into a roster. The path must name a regular file that parses as XML
 * with a "roster" root and a "fieldguide" element. Its name, counts, description, known extensions
 * and tags fill a fresh Roster, and the field guide is built from the game data. Each stored
 * combat group is then recreated from its definition, with its options chosen again through
 * VHGroupRebuilder. Everything goes into a separate Roster that LoadRoster moves into the caller's
 * only on success. Lost extensions, groups, options and surplus units become warnings; structural
 * faults and exceptions become the error.
 */
#include "data/VHXmlDocument.h"
#include "files/VHFileHandler.h"
#include "files/VHGroupRebuilder.h"
#include "files/VHRosterGameData.h"
#include "model/Roster.h"
#include "model/VHHelpers.h"
#include "platform/VHPlatform.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

namespace {

bool IsRegularFile(const std::string& path)
{
    // An empty path, or one with an embedded NUL, is refused before the file system is asked.
    if (path.empty() || path.find('\0') != std::string::npos) {
        return false;
    }
    // The error_code overload keeps is_regular_file from throwing; any failure reads as false.
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

// pl and tv are written unsigned; a value that is missing, not a number or negative reads as the new
// roster's default, since a TV limit of 0 would make every roster illegal.
int ReadCount(pugi::xml_node element, const char* attribute, int defaultValue)
{
    // The fallback -1 lies below every accepted count, so it ends up as defaultValue just as a
    // stored negative does.
    const int value = StrToIntDef(element.attribute(attribute).value(), -1);
    return value < 0 ? defaultValue : value;
}

bool IsOffered(const CombatGroup& group, const std::string& key)
{
    // A stored name matches either the option's full text or its MakeHashId, the same test
    // VHGroupRebuilder::Choose applies.
    return std::any_of(
        group.availableOptions.begin(), group.availableOptions.end(),
        [&key](const Option& option) { return option.text == key || MakeHashId(option.text) == key; });
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// Units are matched by position, counting the units the group holds once the earlier children are
// applied (units that options add are counted too).
void ReadGroupChildren(pugi::xml_node groupElement, std::size_t groupIndex, Roster& roster,
                       std::vector<std::string>& warnings)
{
    // The rebuilder starts out marked changed, so the first Rebuilt() call refreshes the new group
    // before any option is judged.
    VHGroupRebuilder rebuilder(roster, groupIndex);
    std::size_t unitCounter = 0;
    // Only element children count. Elements other than "option" and "unit" are passed over.
    for (pugi::xml_node child = groupElement.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        // Fetched again for each child, so every child is judged against the group as the earlier
        // choices left it.
        CombatGroup& group = rebuilder.Rebuilt();
        const std::string childName = child.name();
        if (childName == "option") {
            const std::string optionName = child.attribute("name").value();
            if (IsOffered(group, optionName)) {
                // -1 chooses the option for the group itself rather than for a unit.
                rebuilder.Choose(optionName, -1);
            } else {
                warnings.push_back("Option " + Quoted(optionName) + " is not offered to combat group " +
                                   Quoted(group.GetName()) + " any more; skipped.");
            }
        } else if (childName == "unit") {
            // unitCounter is not advanced here. If a later group option adds units, a later unit
            // entry can still take this position.
            if (unitCounter >= group.units.size()) {
                Platform().DebugOutput("Unit counter too high when loading");
                warnings.push_back("Combat group " + Quoted(group.GetName()) + " has only " +
                                   std::to_string(group.units.size()) +
                                   " units; a further unit entry and its options are skipped.");
                continue;
            }
            // The unit's name and number are set before its options are chosen. For example, the
            // second unit element writes units[1].
            group.units[unitCounter].customName = child.attribute("customname").value();
            group.units[unitCounter].number = child.attribute("number").value();
            for (pugi::xml_node option = child.child("option"); option;
                 option = option.next_sibling("option")) {
                // The group is re-fetched per option, because the previous choice may have rebuilt
                // it.
                const CombatGroup& current = rebuilder.Rebuilt();
                // A rebuild may take units away again.
                if (unitCounter >= current.units.size()) {
                    break;
                }
                const std::string optionName = option.attribute("name").value();
                if (IsOffered(current, optionName)) {
                    rebuilder.Choose(optionName, static_cast<int>(unitCounter));
                } else {
                    warnings.push_back("Option " + Quoted(optionName) + " is not offered to unit " +
                                       Quoted(current.units[unitCounter].GetName()) + " of combat group " +
                                       Quoted(current.GetName()) + " any more; skipped.");
                }
            }
            // Only entries that were applied advance the counter.
            ++unitCounter;
        }
    }
    // A final rebuild applies the last choice. A group with no element children is refreshed here
    // for the first time.
    rebuilder.Finish();
}

void ReadCombatGroups(pugi::xml_node rosterElement, Roster& roster, std::vector<std::string>& warnings)
{
    // Without a "combatgroups" element, pugixml gives a null node whose children are null too, so
    // the loop runs zero times.
    const pugi::xml_node groups = rosterElement.child("combatgroups");
    for (pugi::xml_node element = groups.child("combatgroup"); element;
         element = element.next_sibling("combatgroup")) {
        const std::string defName = element.attribute("name").value();
        const std::string defArmy = element.attribute("faction").value();
        // Definitions are looked up by name and army in the field guide built by ReadRosterFile,
        // which must come first.
        const GroupDef* definition = roster.fieldGuide.FindGroupDef(defName, defArmy);
        if (definition == nullptr) {
            warnings.push_back("Combat group " + Quoted(defName) + " of army " + Quoted(defArmy) +
                               " is not in field guide " + Quoted(roster.fieldGuide.code) + "; skipped.");
            continue;
        }
        roster.AddCombatGroup(CombatGroup(*definition));
        // The group just added is the last one, so its index is size - 1.
        const std::size_t groupIndex = roster.combatGroups.size() - 1;
        CombatGroup& group = roster.combatGroups[groupIndex];
        group.customName = element.attribute("customname").value();
        // Only the exact text "true" sets a flag; a missing or any other value leaves it false.
        group.veteran = std::string(element.attribute("veteran").value()) == "true";
        group.collapsed = std::string(element.attribute("ui_hidden").value()) == "true";
        group.armyCommandGroup = std::string(element.attribute("armyCommandGroup").value()) == "true";
        // Name and flags are set before the children are read, so the group's first rebuild
        // already sees them.
        ReadGroupChildren(element, groupIndex, roster, warnings);
    }
}

// The texts of all children, whatever their names.
std::vector<std::string> ChildTexts(pugi::xml_node element)
{
    std::vector<std::string> texts;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) {
            // An element with no text contributes an empty string.
            texts.push_back(child.child_value());
        }
    }
    return texts;
}

VHRosterLoadResult ReadRosterFile(const std::string& fileName, VHRosterGameData& data,
                                  const VHImageFolders& imageFolders, Roster& loaded)
{
    VHRosterLoadResult result;
    // Checked first, so a missing path gives "No roster file" instead of a parse error.
    if (!IsRegularFile(fileName)) {
        result.error = "No roster file " + Quoted(fileName) + ".";
        return result;
    }
    VHXmlDocument document;
    if (!document.Load(fileName)) {
        result.error = "Not a roster file: " + document.Error();
        return result;
    }
    const pugi::xml_node root = document.Root();
    if (std::string(root.name()) != "roster") {
        result.error = "Not a roster file (no roster element): " + fileName;
        return result;
    }
    const pugi::xml_node fieldGuideElement = root.child("fieldguide");
    if (!fieldGuideElement) {
        result.error = "The roster file names no field guide: " + fileName;
        return result;
    }

    // pl and the TV limit fall back to the fresh roster's own defaults.
    loaded.name = root.attribute("name").value();
    loaded.pl = ReadCount(root, "pl", loaded.pl);
    loaded.SetTVLimit(ReadCount(root, "tv", loaded.GetTVLimit()));
    loaded.description = root.child("description").child_value();
    const std::string ruleset = fieldGuideElement.attribute("ruleset").value();
    const std::string code = fieldGuideElement.attribute("code").value();

    // Extensions must be filtered before BuildFieldGuide, which takes the kept set.
    const std::vector<std::string> knownExtensions = data.GetExtensionNames(ruleset);
    for (const std::string& extension : ChildTexts(root.child("extensions"))) {
        if (std::find(knownExtensions.begin(), knownExtensions.end(), extension) == knownExtensions.end()) {
            result.warnings.push_back("Extension " + Quoted(extension) + " is not in rule set " +
                                      Quoted(ruleset) + " any more; skipped.");
        } else {
            loaded.extensions.insert(extension);
        }
    }
    // The set drops duplicate tags.
    std::set<std::string> tags;
    for (const std::string& tag : ChildTexts(root.child("tags"))) {
        tags.insert(tag);
    }
    if (!data.BuildFieldGuide(ruleset, code, loaded.extensions, tags, loaded.fieldGuide)) {
        result.error = "The field guide " + Quoted(code) + " of rule set " + Quoted(ruleset) +
                       " is not in the game data: " + fileName;
        return result;
    }
    // The tags are stored on the roster only once the field guide has been built.
    loaded.tags = tags;
    // The picture's folder and default come from the new field guide; the stored name then wins.
    loaded.GetImage(imageFolders)->SetFileName(root.attribute("imagename").value());

    // Groups are read last because they need the field guide built above.
    ReadCombatGroups(root, loaded, result.warnings);
    // ok is set even when warnings were collected.
    result.ok = true;
    return result;
}

} // namespace

VHRosterLoadResult VHFileHandler::LoadRoster(Roster* roster, const std::string& fileName,
                                             VHRosterGameData& data)
{
    VHRosterLoadResult result;
    // A null roster gives an error without reading the file.
    if (roster == nullptr) {
        result.error = "No roster to load into.";
        return result;
    }
    try {
        // Reading into a separate Roster leaves the caller's roster untouched unless the result is
        // ok.
        Roster loaded;
        result = ReadRosterFile(fileName, data, imageFolders, loaded);
        if (result.ok) {
            *roster = std::move(loaded);
        }
    } catch (const std::exception& error) {
        // The result is reset, so no warnings or ok flag from a partial read survive; only the
        // error is reported.
        result = VHRosterLoadResult();
        result.error = "Error while reading the roster file " + fileName + ": " + error.what();
    } catch (...) {
        // Exceptions that are not std::exception get a generic message.
        result = VHRosterLoadResult();
        result.error = "Unexpected error while reading the roster file " + fileName + ".";
    }
    return result;
}

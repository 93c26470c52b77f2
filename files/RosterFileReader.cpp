/*
 * Reads a saved roster XML file into a roster that VHRosterReading::ReadInto supplies. Before
 * anything is built, ReadRosterFile checks that the file exists, its size, its root element, its
 * field guide element and the VHRosterBounds limits. It then reads the roster's attributes, keeps
 * only known extensions and non-blank tags, and builds the field guide from the game data. Last,
 * it adds each combat group from its definition and replays the saved option choices through a
 * GroupRebuilder. Anything the data no longer offers is skipped with a warning, while a faulty
 * file or a field guide missing from the data sets the error.
 */
#include "files/RosterFileReader.h"

#include "data/VHSafePath.h"
#include "data/VHXmlDocument.h"
#include "files/VHRosterBounds.h"
#include "files/VHRosterGameData.h"
#include "files/VHRosterReading.h"
#include "files/XmlText.h"
#include "model/Roster.h"
#include "model/VHHelpers.h"
#include "model/VHText.h"
#include "platform/VHPlatform.h"
#include "roster/GroupRebuilder.h"
#include "rules/RosterOptionCounts.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

namespace {

// pl and tv are written unsigned; a value that is missing, not a number or below the smallest one allowed
// reads as the new roster's default: a TV limit of 0 would make every roster illegal.
int ReadCount(pugi::xml_node element, const char* attribute, int smallest, int defaultValue)
{
    // A missing or non-numeric value reads as -1, which is below either smallest: tv="0" with
    // smallest 1 gives the default, while pl="0" with smallest 0 is kept.
    const int value = StrToIntDef(element.attribute(attribute).value(), -1);
    return value < smallest ? defaultValue : value;
}

bool IsOffered(const CombatGroup& group, const std::string& key)
{
    // An option matches by its text or by the MakeHashId of its text, so the file may name it
    // either way.
    return std::any_of(
        group.availableOptions.begin(), group.availableOptions.end(),
        [&key](const Option& option) { return option.text == key || MakeHashId(option.text) == key; });
}

// Units are matched by position, counting the units the group holds once the earlier children are
// applied (units that options add are counted too).
void ReadGroupChildren(pugi::xml_node groupElement, std::size_t groupIndex, Roster& roster,
                       VHRosterLoadResult& result)
{
    GroupRebuilder rebuilder(roster, groupIndex);
    std::size_t unitCounter = 0;
    std::size_t surplusUnits = 0;
    for (pugi::xml_node child = groupElement.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        // Fetched again for every child, because a choice made for an earlier child may have
        // rebuilt the group and left an older reference or unit count stale.
        CombatGroup& group = rebuilder.Rebuilt();
        const std::string childName = child.name();
        if (childName == "option") {
            const std::string optionName = child.attribute("name").value();
            if (IsOffered(group, optionName)) {
                // The index -1 chooses the option for the group rather than for one of its units.
                rebuilder.Choose(optionName, -1);
            } else {
                result.AddWarning("Option " + Quoted(optionName) + " is not offered to combat group " +
                                  Quoted(group.GetName()) + " any more; skipped.");
            }
        } else if (childName == "unit") {
            // Unit entries beyond the group's units are counted and reported once at the end;
            // their names and options are not applied.
            if (unitCounter >= group.units.size()) {
                Platform().DebugOutput("Unit counter too high when loading");
                ++surplusUnits;
                continue;
            }
            // The unit's names are set before its options are chosen, so a rebuild triggered by
            // those choices works on the named unit.
            group.units[unitCounter].customName = XmlText::Safe(child.attribute("customname").value());
            group.units[unitCounter].number = XmlText::Safe(child.attribute("number").value());
            for (pugi::xml_node option = child.child("option"); option;
                 option = option.next_sibling("option")) {
                const CombatGroup& current = rebuilder.Rebuilt();
                // A rebuild may take units away again.
                if (unitCounter >= current.units.size()) {
                    // The remaining options of this entry are left unchosen, yet the counter still
                    // moves on, so the next entry still maps to the next position.
                    break;
                }
                const std::string optionName = option.attribute("name").value();
                if (IsOffered(current, optionName)) {
                    rebuilder.Choose(optionName, static_cast<int>(unitCounter));
                } else {
                    result.AddWarning("Option " + Quoted(optionName) + " is not offered to unit " +
                                      Quoted(current.units[unitCounter].GetName()) + " of combat group " +
                                      Quoted(current.GetName()) + " any more; skipped.");
                }
            }
            ++unitCounter;
        }
    }
    // Finish reports the choices the rebuilder dropped; each one is described against the final
    // group.
    const std::vector<DroppedOption> dropped = rebuilder.Finish();
    const CombatGroup& group = rebuilder.Rebuilt();
    for (const DroppedOption& option : dropped) {
        result.AddWarning(option.Describe(group));
    }
    if (surplusUnits > 0) {
        result.AddWarning("Combat group " + Quoted(group.GetName()) + " has only " +
                          std::to_string(group.units.size()) + " units; " + std::to_string(surplusUnits) +
                          " further unit entries and their options are skipped.");
    }
}

// Counts every option element, both the group's own and those inside its units, including ones the
// reading would skip, so the bound covers all that the file asks for; other children are ignored.
std::size_t CountOptionElements(pugi::xml_node groupElement)
{
    std::size_t count = 0;
    for (pugi::xml_node child = groupElement.first_child(); child; child = child.next_sibling()) {
        const std::string childName = child.name();
        if (childName == "option") {
            ++count;
        } else if (childName == "unit") {
            for (pugi::xml_node option = child.child("option"); option;
                 option = option.next_sibling("option")) {
                ++count;
            }
        }
    }
    return count;
}

// What the file asks to build stays within the bounds of a roster; checked before anything is built.
bool CheckBounds(pugi::xml_node rosterElement, std::string& error)
{
    // Distinct names, as the roster keeps them; a tag is measured as a saved file holds it.
    const auto checkNames = [&error](pugi::xml_node element, std::size_t most, const std::string& what,
                                     bool asSaved) {
        // Duplicate names count once: tags "a", "a", "b" count as two, but every entry, duplicate
        // or not, must pass the length check.
        std::set<std::string> names;
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            const std::string name = child.child_value();
            // Tags are measured by the bytes a saved file takes for them, extensions by their
            // plain length.
            const std::size_t bytes = asSaved ? VHRosterReading::TagBytesInFile(name) : name.size();
            if (bytes > VHRosterBounds::kMaxNameBytes) {
                error = "A " + what + " of the roster file is longer than " +
                        std::to_string(VHRosterBounds::kMaxNameBytes) + " bytes";
                return false;
            }
            names.insert(name);
            if (names.size() > most) {
                error = "The roster file has more than " + std::to_string(most) + " " + what + "s";
                return false;
            }
        }
        return true;
    };
    // A missing tags or extensions element is a null node with no children, so it passes.
    if (!checkNames(rosterElement.child("tags"), VHRosterBounds::kMaxTags, "tag", true) ||
        !checkNames(rosterElement.child("extensions"), VHRosterBounds::kMaxExtensions, "extension", false)) {
        return false;
    }
    std::size_t groups = 0;
    std::size_t options = 0;
    for (pugi::xml_node element = rosterElement.child("combatgroups").child("combatgroup"); element;
         element = element.next_sibling("combatgroup")) {
        // Every combatgroup element is counted, including ones later skipped as unknown to the
        // field guide.
        if (++groups > VHRosterBounds::kMaxCombatGroups) {
            error = "The roster file has more than " + std::to_string(VHRosterBounds::kMaxCombatGroups) +
                    " combat groups";
            return false;
        }
        const std::size_t groupOptions = CountOptionElements(element);
        // Each group is held to its own limit first, then the running total across all groups is
        // checked.
        if (groupOptions > VHRosterBounds::kMaxOptionsPerGroup) {
            error = "Combat group " + Quoted(element.attribute("name").value()) +
                    " of the roster file chooses more than " +
                    std::to_string(VHRosterBounds::kMaxOptionsPerGroup) + " options";
            return false;
        }
        options += groupOptions;
        if (options > VHRosterBounds::kMaxOptions) {
            error = "The roster file chooses more than " + std::to_string(VHRosterBounds::kMaxOptions) +
                    " options";
            return false;
        }
    }
    return true;
}

// The picture is looked for in the picture folder; a name from a file must not lead out of it.
bool IsPictureName(const std::string& name)
{
    // An empty name passes; otherwise the name must resolve under an empty base folder, and the
    // resolved path and reason are discarded.
    std::string resolved;
    std::string reason;
    return name.empty() || VHSafePath::Resolve(std::string(), name, resolved, reason);
}

void ReadCombatGroups(pugi::xml_node rosterElement, Roster& roster, VHRosterLoadResult& result)
{
    // Groups read earlier do not change again: their counts for the option limits are taken once.
    const RosterOptionCounts counts(roster);
    const pugi::xml_node groups = rosterElement.child("combatgroups");
    for (pugi::xml_node element = groups.child("combatgroup"); element;
         element = element.next_sibling("combatgroup")) {
        const std::string defName = element.attribute("name").value();
        const std::string defArmy = element.attribute("faction").value();
        // Looked up by name and faction in the field guide built just before, so this must run
        // after BuildFieldGuide.
        const GroupDef* definition = roster.fieldGuide.FindGroupDef(defName, defArmy);
        if (definition == nullptr) {
            result.AddWarning("Combat group " + Quoted(defName) + " of army " + Quoted(defArmy) +
                              " is not in field guide " + Quoted(roster.fieldGuide.code) + "; skipped.");
            continue;
        }
        roster.AddCombatGroup(CombatGroup(*definition));
        // The new group is taken to be the last one of combatGroups, and ReadGroupChildren gets
        // its index rather than the reference, which later additions could leave dangling.
        const std::size_t groupIndex = roster.combatGroups.size() - 1;
        CombatGroup& group = roster.combatGroups[groupIndex];
        group.customName = XmlText::Safe(element.attribute("customname").value());
        // Each flag is true only for the exact text "true"; a missing attribute or any other text
        // gives false.
        group.veteran = std::string(element.attribute("veteran").value()) == "true";
        group.collapsed = std::string(element.attribute("ui_hidden").value()) == "true";
        group.armyCommandGroup = std::string(element.attribute("armyCommandGroup").value()) == "true";
        ReadGroupChildren(element, groupIndex, roster, result);
    }
}

// The texts of all children, whatever their names.
std::vector<std::string> ChildTexts(pugi::xml_node element)
{
    std::vector<std::string> texts;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) {
            // child_value gives the element's first text child; non-element children such as
            // comments are skipped.
            texts.push_back(child.child_value());
        }
    }
    return texts;
}

VHRosterLoadResult ReadRosterFile(const std::string& fileName, VHRosterGameData& data,
                                  const VHImageFolders& imageFolders, Roster& loaded)
{
    VHRosterLoadResult result;
    // Each check returns with an error before anything of loaded is set.
    if (!VHRosterReading::IsRegularFile(fileName)) {
        result.error = "No roster file " + Quoted(fileName) + ".";
        return result;
    }
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(std::filesystem::path(fileName), sizeError);
    // A size that cannot be read is refused as well; the message gives the limit in whole MiB by
    // integer division.
    if (sizeError || size > VHRosterBounds::kMaxFileBytes) {
        result.error = "Not a roster file (larger than " +
                       std::to_string(VHRosterBounds::kMaxFileBytes / (1024 * 1024)) + " MiB): " + fileName;
        return result;
    }
    VHXmlDocument document;
    document.KeepBlankTexts();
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
    std::string boundsError;
    // The bounds are checked before loaded is changed, so a refused file leaves it as it was.
    if (!CheckBounds(root, boundsError)) {
        result.error = boundsError + ": " + fileName;
        return result;
    }

    loaded.name = XmlText::Safe(root.attribute("name").value());
    // The defaults are the values loaded already holds; the TV limit must be at least 1, the PL at
    // least 0.
    loaded.pl = ReadCount(root, "pl", 0, loaded.pl);
    loaded.SetTVLimit(ReadCount(root, "tv", 1, loaded.GetTVLimit()));
    // The link of the roster must be one the link reader takes.
    if (loaded.GetTVLimit() > VHRosterBounds::kMaxTVLimit) {
        result.AddWarning("The TV limit " + std::to_string(loaded.GetTVLimit()) + " is over " +
                          std::to_string(VHRosterBounds::kMaxTVLimit) + "; " +
                          std::to_string(VHRosterBounds::kMaxTVLimit) + " is used.");
        loaded.SetTVLimit(VHRosterBounds::kMaxTVLimit);
    }
    loaded.description = XmlText::Safe(root.child("description").child_value());
    const std::string ruleset = fieldGuideElement.attribute("ruleset").value();
    const std::string code = fieldGuideElement.attribute("code").value();

    const std::vector<std::string> knownExtensions = data.GetExtensionNames(ruleset);
    for (const std::string& extension : ChildTexts(root.child("extensions"))) {
        if (std::find(knownExtensions.begin(), knownExtensions.end(), extension) == knownExtensions.end()) {
            result.AddWarning("Extension " + Quoted(extension) + " is not in rule set " + Quoted(ruleset) +
                              " any more; skipped.");
        } else {
            loaded.extensions.insert(extension);
        }
    }
    std::set<std::string> tags;
    for (const std::string& storedTag : ChildTexts(root.child("tags"))) {
        // Cleaned before the blank check, and kept in a set, so repeated tags collapse into one.
        const std::string tag = XmlText::Safe(storedTag);
        if (VHRosterReading::IsBlankTag(tag)) {
            result.AddWarning("A blank tag of the roster file is skipped.");
        } else {
            tags.insert(tag);
        }
    }
    // The tags reach the roster only once the field guide is built from them.
    if (!data.BuildFieldGuide(ruleset, code, loaded.extensions, tags, loaded.fieldGuide)) {
        result.error = "The field guide " + Quoted(code) + " of rule set " + Quoted(ruleset) +
                       " is not in the game data: " + fileName;
        return result;
    }
    loaded.tags = tags;
    // A PL the field guide does not offer would make the roster's link refused: the default PL, else the
    // first one offered, is used instead, and the player is told.
    if (!loaded.fieldGuide.OffersPL(loaded.pl)) {
        const std::vector<int> levels = loaded.fieldGuide.GetPLs();
        // If the default PL is offered, or nothing is offered, the default is used; otherwise it
        // is the first one offered: a file with PL 7, a guide offering 2 and 3 and not the
        // default, gives 2.
        const int offered =
            loaded.fieldGuide.OffersPL(Roster().pl) || levels.empty() ? Roster().pl : levels.front();
        result.AddWarning("PL " + std::to_string(loaded.pl) + " is not offered by field guide " +
                          Quoted(code) + "; PL " + std::to_string(offered) + " is used.");
        loaded.pl = offered;
    }
    // The picture's folder and default come from the new field guide; the stored name then wins.
    const std::string pictureName = root.attribute("imagename").value();
    VHImage* picture = loaded.GetImage(imageFolders);
    // A refused name leaves the picture with the file name GetImage gave it.
    if (IsPictureName(pictureName)) {
        picture->SetFileName(pictureName);
    } else {
        result.AddWarning("The roster picture " + Quoted(pictureName) +
                          " is not a file of the picture folder; " + Quoted(picture->GetFileName()) +
                          " is shown instead.");
    }

    // Groups come last, as their definitions are looked up in the field guide just built.
    ReadCombatGroups(root, loaded, result);
    // Warnings never stop the reading; ok is set only once every step has run.
    result.ok = true;
    return result;
}

} // namespace

VHRosterLoadResult RosterFileReader::Read(Roster* roster, const std::string& fileName) const
{
    // The text names the file in ReadInto's messages; the lambda fills the roster that ReadInto
    // hands it.
    return VHRosterReading::ReadInto(roster, "the roster file " + fileName, [&](Roster& loaded) {
        return ReadRosterFile(fileName, data, imageFolders, loaded);
    });
}

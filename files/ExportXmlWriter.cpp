/*
 * Builds the export document as a pugixml tree and writes it in one go. Write checks the roster
 * and the target folder, then adds a roster element with its totals, a combatGroup for each group
 * with its options and units, and for each unit its card's statistics, weapons and perks. A
 * weaponList gathered from the catalogue across all units comes last. Only once the tree is
 * complete are its texts made XML-safe. The declaration and the style-sheet instruction are then
 * put in front by hand, and skipped statistics and pictures gather as warnings in the result.
 */
#include "files/ExportXmlWriter.h"

#include "files/VHReplacingFileWriter.h"
#include "files/XmlText.h"
#include "model/CombatGroup.h"
#include "model/Roster.h"
#include "model/Unit.h"
#include "model/VHDataCatalog.h"
#include "model/Weapon.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>

// The export document: the whole roster, fully resolved, for the HTML style sheets and the PDF
// stamper. Its element and attribute names, their order and their texts are the contract with them.

namespace {

// Ends the two hand-written prolog lines that go in front of the saved body.
const std::string kLineEnd = "\r\n";

// A skill the unit lacks reads as 0, so every unit gets all four skill attributes.
int SkillOf(const Unit& unit, const char* skill)
{
    const auto found = unit.skills.find(skill);
    return found == unit.skills.end() ? 0 : found->second;
}

// Every attribute value and text of the tree made XML-safe, the weapons' children included.
void MakeTextsXmlSafe(pugi::xml_node node)
{
    // Attribute values are cleaned first; then each text child is rewritten in place and any other
    // child is walked recursively.
    for (pugi::xml_attribute attribute : node.attributes())
        attribute.set_value(XmlText::Safe(attribute.value()).c_str());
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata)
            child.set_value(XmlText::Safe(child.value()).c_str());
        else
            MakeTextsXmlSafe(child);
    }
}

// Code points that may begin an XML name: ASCII letters, underscore and the listed Unicode ranges;
// the colon, which XML itself allows, is absent here.
bool IsNameStartChar(std::uint32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (c >= 0xC0 && c <= 0xD6) ||
           (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
           (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
           (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

// Later characters may also be digits, hyphen, period, middle dot and combining marks, so "arc2"
// passes while "2ndArc" fails on its first character.
bool IsNameChar(std::uint32_t c)
{
    return IsNameStartChar(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// An XML element name without a namespace prefix: a colon would ask the style sheets' parser for a
// namespace that the document never declares.
bool IsElementName(const std::string& name)
{
    std::size_t position = 0;
    bool first = true;
    // The loop depends on NextCodePoint moving position past each decoded code point; a sequence
    // it cannot decode refuses the name.
    while (position < name.size()) {
        std::uint32_t codePoint = 0;
        if (!XmlText::NextCodePoint(name, position, codePoint))
            return false;
        if (first ? !IsNameStartChar(codePoint) : !IsNameChar(codePoint))
            return false;
        first = false;
    }
    // If first is still true, the loop never ran, so an empty name is refused.
    return !first;
}

// Picture names in the data are bare file names; anything that could lead out of the export
// folder's "images" folder is refused.
bool IsBarePictureName(const std::string& name)
{
    // Example: "tank.png" passes, while "../x.png", "img/x.png" and "C:x.png" are refused, and so
    // is "a..b.png", because any ".." counts.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos && name.find(':') == std::string::npos;
}

// A false flag adds no attribute at all; only "true" is ever written.
void SetFlag(pugi::xml_node node, const char* name, bool set)
{
    if (set)
        node.append_attribute(name).set_value("true");
}

// Attributes are appended without a check, so two calls with one name on a node give two
// attributes.
void SetNumber(pugi::xml_node node, const char* name, int value)
{
    node.append_attribute(name).set_value(std::to_string(value).c_str());
}

void SetText(pugi::xml_node node, const char* name, const std::string& value)
{
    node.append_attribute(name).set_value(value.c_str());
}

// The folder part of a path: everything up to and including its last separator.
std::string FolderPart(const std::string& path)
{
    // Example: "C:\out\army.xml" gives "C:\out\", and "army.xml" gives "", which Write takes as a
    // missing folder.
    const auto separator = path.find_last_of("/\\");
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

} // namespace

ExportResult ExportXmlWriter::Write(const Roster* roster, const std::string& fileName, VHDataCatalog* catalog,
                                    const std::string& styleSheet, std::set<std::string>* pictureNames,
                                    bool withPictures) const
{
    // The result starts as a failure with its message set; only the end clears the message and
    // sets ok, so every early return already carries "Export failed".
    ExportResult result;
    result.error = "Export failed";
    // Passing an error code makes a filesystem error read as "not a folder" instead of throwing.
    std::error_code error;
    const std::string folder = FolderPart(fileName);
    if (!roster) {
        result.reason = "No roster to export.";
        return result;
    }
    // A bare file name has no folder part and is refused here, whatever the working folder.
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
        result.reason = "The folder of " + fileName + " does not exist.";
        return result;
    }

    pugi::xml_document document;
    // The swap text is asked for with only OptionTVs set; every other key is absent and so reads
    // as off.
    const std::map<std::string, bool> swapSettings = {{"OptionTVs", true}};
    // Keyed by the catalogue weapon's name, so a weapon mounted on many cards is listed once, and
    // std::map keeps the list in name order.
    std::map<std::string, Weapon> weaponTable;

    pugi::xml_node rosterNode = document.append_child("roster");
    SetText(rosterNode, "name", roster->name);
    SetNumber(rosterNode, "pl", roster->pl);
    SetNumber(rosterNode, "tv", roster->GetTotalTV());
    SetText(rosterNode, "faction", roster->fieldGuide.faction);
    SetText(rosterNode, "fieldGuide", roster->fieldGuide.name);
    SetText(rosterNode, "tags", roster->GetTagsText());
    SetNumber(rosterNode, "sp", roster->GetSupportPoints());
    SetNumber(rosterNode, "cp", roster->GetCommandPoints());
    // caption comes from the export environment given to the constructor.
    rosterNode.append_child("info").text().set(("Generated by " + caption).c_str());

    for (const CombatGroup& group : roster->combatGroups) {
        pugi::xml_node groupNode = rosterNode.append_child("combatGroup");
        SetFlag(groupNode, "veteran", group.IsVeteran());
        SetText(groupNode, "name", group.GetName());
        SetText(groupNode, "type", group.type);
        SetFlag(groupNode, "armycommandgroup", group.armyCommandGroup);
        SetNumber(groupNode, "tv", group.GetTV());
        for (const Option& option : group.groupOptions) {
            pugi::xml_node optionNode = groupNode.append_child("option");
            SetNumber(optionNode, "tv", option.GetTV());
            optionNode.text().set(option.text.c_str());
        }

        // The leader is matched by address against each unit of this same group.
        const Unit* leader = group.GetLeader();
        for (const Unit& unit : group.units) {
            const Datacard& card = unit.datacard;
            pugi::xml_node unitNode = groupNode.append_child("unit");
            SetText(unitNode, "name", card.cardName);
            SetText(unitNode, "customname", unit.customName);
            SetText(unitNode, "number", unit.number);
            SetNumber(unitNode, "photosize", photoSize);
            const bool isLeader = leader == &unit;
            SetFlag(unitNode, "leader", isLeader);
            // Example: the leader of an army command group is marked armycommander, and so is any
            // unit whose own armycommander flag is set.
            SetFlag(unitNode, "armycommander", (isLeader && group.armyCommandGroup) || unit.armycommander);
            SetNumber(unitNode, "tv", group.GetUnitTV(&unit));
            for (const char* skill : {"att", "def", "ew", "ld"})
                SetNumber(unitNode, skill, SkillOf(unit, skill));

            // A unit without swaps gets no swaps element; otherwise the text is prefixed with the
            // unit's datacard name.
            const std::string swaps = unit.GetOptionsText(swapSettings);
            if (!swaps.empty())
                unitNode.append_child("swaps").text().set((unit.datacardName + swaps).c_str());
            // The options element is always written, possibly empty, and options that add a
            // datacard are left out. Each other option is written as its text, its TV and "TV, ",
            // the trailing separator included.
            std::string options;
            for (const Option& option : unit.options) {
                if (!option.AddsDatacard())
                    options += option.text + " " + std::to_string(option.GetTV()) + "TV, ";
            }
            unitNode.append_child("options").text().set(options.c_str());

            pugi::xml_node cardNode = unitNode.append_child("datacard");
            pugi::xml_node statsNode = cardNode.append_child("stats");
            for (const auto& [statName, statValue] : card.GetAllStats()) {
                // The '#' check comes before the name check, so a bad statistic gives exactly one
                // warning.
                if (statName.find('#') != std::string::npos || statValue.find('#') != std::string::npos) {
                    result.warnings.push_back("Invalid value [" + statName + "=" + statValue +
                                              "] in datacard " + card.cardName);
                    continue;
                }
                if (!IsElementName(statName)) {
                    result.warnings.push_back("Invalid statistic name [" + statName + "] in datacard " +
                                              card.cardName);
                    continue;
                }
                // The statistic's name becomes the element's own name, which is why it had to pass
                // IsElementName.
                statsNode.append_child(statName.c_str()).text().set(statValue.c_str());
            }

            // With pictures off, no photo is named and a bad picture name raises no warning.
            if (withPictures) {
                const std::string picture = card.GetImageFile();
                if (IsBarePictureName(picture)) {
                    // The style sheets and browsers want forward slashes in a relative reference.
                    SetText(unitNode, "photo", "images/" + picture);
                    // An image statistic already taken from the card is overwritten with the
                    // checked name, else one is added, so there is a single image element.
                    pugi::xml_node imageNode = statsNode.child("image");
                    if (!imageNode)
                        imageNode = statsNode.append_child("image");
                    imageNode.text().set(picture.c_str());
                    // The set gathers names across all units and drops repeats, so a picture
                    // shared by cards is listed once.
                    if (pictureNames)
                        pictureNames->insert(picture);
                } else {
                    result.warnings.push_back("Invalid picture name [" + picture + "] in datacard " +
                                              card.cardName);
                }
            }

            pugi::xml_node weaponsNode = cardNode.append_child("weapons");
            for (const WeaponRef& mount : card.weapons) {
                // Each mount writes its own weapon with the mount passed in; the catalogue's
                // weapon is kept apart for the shared list.
                mount.GetWeapon().WriteXml(weaponsNode.append_child("weapon"), &mount);
                if (catalog) {
                    Weapon catalogueWeapon = catalog->GetWeapon(mount.code);
                    // The key is copied before the weapon is moved into the table; a later mount
                    // whose weapon has the same name replaces the earlier entry.
                    const std::string key = catalogueWeapon.name;
                    weaponTable[key] = std::move(catalogueWeapon);
                }
            }

            pugi::xml_node perksNode = cardNode.append_child("perks");
            for (const Perk& perk : card.GetPerks(4)) {
                // Each perk carries its name, type and value as attributes and its default label
                // as text.
                pugi::xml_node perkNode = perksNode.append_child("perk");
                SetText(perkNode, "name", perk.name);
                SetText(perkNode, "type", perk.GetTypeName());
                SetText(perkNode, "value", perk.value);
                perkNode.text().set(perk.GetDefaultLabel().c_str());
            }
        }
    }

    // Written without a mount; with no catalogue given, the table is empty and so is this element.
    pugi::xml_node listNode = rosterNode.append_child("weaponList");
    for (const auto& [weaponName, weapon] : weaponTable)
        weapon.WriteXml(listNode.append_child("weapon"), nullptr);

    // Cleaning runs once over the finished tree, so texts added anywhere above, the weapon list
    // included, are covered.
    MakeTextsXmlSafe(rosterNode);
    std::ostringstream body;
    // The declaration is left out because it and the style-sheet instruction are put in front by
    // hand; styleSheet goes into href as given.
    document.save(body, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    const std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + kLineEnd +
                             "<?xml-stylesheet type=\"text/xsl\" href=\"" + styleSheet + "\"?>" + kLineEnd +
                             body.str();

    std::string reason;
    // The whole text goes to VHReplacingFileWriter at once; on failure its reason is added to the
    // message and ok stays false.
    if (!VHReplacingFileWriter::Write(fileName, text, reason)) {
        result.reason = "Cannot write " + fileName + ": " + reason;
        return result;
    }
    result.ok = true;
    result.error.clear();
    return result;
}

/*
 * Builds the HTML pages of the roster PDF from an exported roster XML. LoadDocument reads the
 * document and checks that it parses and has a roster element, and LoadTemplates reads the two
 * page templates and the style sheet. BuildHtml then parses the kept text again and walks every
 * combat group and unit. Each group becomes a heading and a unit table on the summary, and each
 * unit also becomes a data card filled from the card template through Fill. Text taken from the
 * document goes through Escape, and pictures found in the folders are collected with the
 * references their img tags use.
 */
#include "StamperPages.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <utility>
#include <vector>

namespace {

// Returns false without throwing for a missing path or a folder, because is_regular_file with an
// error code reports the failure instead of throwing. The file is read in binary, so its bytes
// stay as they are.
bool ReadFile(const std::string& path, std::string& text)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

// A missing attribute gives an empty string, so callers never test whether it is present.
std::string Attribute(pugi::xml_node node, const char* name)
{
    return node.attribute(name).value();
}

// The export document names pictures as "images/" + file name; the file itself lies in a pictures folder.
std::string PictureFileName(pugi::xml_node unit)
{
    // A photo of "images/tank.png" has its separator at 6, so the prefix is "images/" and photo
    // becomes "tank.png". A photo of "art/tank.png" keeps its folder and is then refused for its
    // '/'.
    std::string photo = Attribute(unit, "photo");
    const auto separator = photo.find_last_of("/\\");
    const std::string prefix = separator == std::string::npos ? "" : photo.substr(0, separator + 1);
    if (prefix == "images/" || prefix == "images\\")
        photo = photo.substr(separator + 1);
    // A name that still holds a separator, a drive colon or ".." is refused, so joining it to a
    // pictures folder names a file directly inside that folder.
    if (photo.empty() || photo.find_first_of("/\\:") != std::string::npos ||
        photo.find("..") != std::string::npos)
        return {};
    return photo;
}

// The picture's path in the first folder that holds it; empty when none does.
std::string FindPicture(const std::vector<std::string>& folders, const std::string& pictureName)
{
    if (pictureName.empty())
        return {};
    for (const std::string& folder : folders) {
        // Empty folder entries are skipped, because "" joined with the name would be a path
        // relative to the working directory.
        if (folder.empty())
            continue;
        const std::filesystem::path path = std::filesystem::path(folder) / pictureName;
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error))
            return path.string();
    }
    return {};
}

std::string UnitTitle(pugi::xml_node unit)
{
    const std::string name = Attribute(unit, "name");
    const std::string custom = Attribute(unit, "customname");
    // With name "Hunter" and customname "Red One" the title is "Red One (Hunter)"; without a
    // custom name it is just "Hunter".
    return custom.empty() ? name : custom + " (" + name + ")";
}

std::string SkillsText(pugi::xml_node unit)
{
    // A missing skill leaves its slot empty, for example "3//5/4".
    return Attribute(unit, "att") + "/" + Attribute(unit, "def") + "/" + Attribute(unit, "ew") + "/" +
           Attribute(unit, "ld");
}

// Only the text is escaped; tag and cssClass are inserted as they are, so they must be literal
// markup names.
std::string Cell(const std::string& text, const char* tag = "td", const char* cssClass = nullptr)
{
    const std::string classText = cssClass ? std::string(" class=\"") + cssClass + "\"" : std::string();
    return std::string("<") + tag + classText + ">" + StamperPages::Escape(text) + "</" + tag + ">";
}

// The statistics the card lays out in its own places; every other one is listed by name.
bool IsLaidOut(const std::string& stat)
{
    // These stats are shown by DamageTrack, MovementTable and SensorsTable or by the card's own
    // fields, so OtherStats leaves them out.
    static const char* const laidOut[] = {
        "name",          "image",        "armor",        "overkill",      "damage1",      "damage2",
        "damage3",       "damage4",      "damage5",      "movement1Type", "movement1Min", "movement1Max",
        "movement1Stop", "movement1Cbt", "movement1Top", "movement2Type", "movement2Min", "movement2Max",
        "movement2Stop", "movement2Cbt", "movement2Top", "attackStop",    "attackCbt",    "attackTop",
        "detect",        "sensors",      "comm",         "autoComm",      "actions",      "size"};
    for (const char* name : laidOut) {
        if (stat == name)
            return true;
    }
    return false;
}

std::string DamageTrack(pugi::xml_node stats)
{
    std::string track;
    // Non-empty boxes are joined with single spaces, so with boxes 1, 2 and 4 filled the track
    // holds three values and no gap marks the empty third.
    for (const char* box : {"damage1", "damage2", "damage3", "damage4", "damage5"}) {
        const std::string value = stats.child_value(box);
        if (!value.empty())
            track += (track.empty() ? "" : " ") + value;
    }
    return track;
}

// One row of the movement table: the movement modes and the attack modifiers share the speed columns.
std::string MovementRow(pugi::xml_node stats, const std::string& label, const std::string& prefix,
                        const std::vector<std::string>& columns)
{
    std::string cells;
    bool any = false;
    for (const std::string& column : columns) {
        // An empty column name gives an empty cell without a lookup; the attack row uses three of
        // these to leave Type, Min and Max blank. A row whose cells are all empty is dropped.
        const std::string value = column.empty() ? "" : stats.child_value((prefix + column).c_str());
        any = any || !value.empty();
        cells += Cell(value);
    }
    return any ? "<tr>" + Cell(label, "th") + cells + "</tr>" : std::string();
}

std::string MovementTable(pugi::xml_node stats)
{
    const std::vector<std::string> speeds = {"Type", "Min", "Max", "Stop", "Cbt", "Top"};
    const std::string rows = MovementRow(stats, "Move", "movement1", speeds) +
                             MovementRow(stats, "Move 2", "movement2", speeds) +
                             MovementRow(stats, "Attack", "attack", {"", "", "", "Stop", "Cbt", "Top"});
    // No table at all when none of the three rows has a value.
    if (rows.empty())
        return {};
    return "<table class=\"movement\" width=\"100%\"><tr><th></th><th>Type</th><th>Min</th><th>Max</th>"
           "<th>Stop</th><th>Cbt</th><th>Top</th></tr>" +
           rows + "</table>";
}

std::string SensorsTable(pugi::xml_node stats)
{
    std::string heads;
    std::string cells;
    for (const auto& [stat, label] :
         {std::pair{"detect", "Detect"}, std::pair{"sensors", "Sensors"}, std::pair{"comm", "Comm"},
          std::pair{"autoComm", "AutoComm"}, std::pair{"actions", "Actions"}, std::pair{"size", "Size"}}) {
        heads += Cell(label, "th");
        cells += Cell(stats.child_value(stat));
    }
    // Unlike the movement table, the sensors table is always produced, even when every cell is
    // empty.
    return "<table class=\"sensors\" width=\"100%\"><tr>" + heads + "</tr><tr>" + cells + "</tr></table>";
}

std::string OtherStats(pugi::xml_node stats)
{
    std::string text;
    for (pugi::xml_node stat : stats.children()) {
        // Text and comment nodes are skipped along with the laid-out stats; the rest are joined
        // with a middle-dot entity.
        if (stat.type() != pugi::node_element || IsLaidOut(stat.name()))
            continue;
        if (!text.empty())
            text += " &#183; ";
        // The name and value are escaped separately, so the separator entity and the span markup
        // added around them stay as markup.
        text += "<span class=\"statname\">" + StamperPages::Escape(stat.name()) + "</span> " +
                StamperPages::Escape(stat.child_value());
    }
    return text;
}

std::string WeaponsTable(pugi::xml_node weapons)
{
    std::string rows;
    for (pugi::xml_node weapon : weapons.children("weapon")) {
        // A mount's own accuracy follows the weapon's as a second "Acc"; it is the one that counts.
        std::string accuracy = weapon.child_value("Acc");
        // next_sibling finds the second "Acc" after the first. With only one, the null node tests
        // false and the weapon's accuracy stays: weapon "4+" and mount "3+" give "3+ (4+)".
        const pugi::xml_node mountAccuracy = weapon.child("Acc").next_sibling("Acc");
        if (mountAccuracy)
            accuracy = std::string(mountAccuracy.child_value()) + " (" + accuracy + ")";
        // A rounds value of "0" is shown as a blank cell.
        const std::string rounds = weapon.child_value("Rounds");
        rows += "<tr>" + Cell(weapon.child_value("Name"), "td", "weaponname") +
                Cell(weapon.child_value("Arc")) + Cell(accuracy) +
                Cell(std::string(weapon.child_value("Optimal")) + "/" + weapon.child_value("SubOptimal") +
                     "/" + weapon.child_value("Extreme")) +
                Cell(weapon.child_value("Damage")) + Cell(weapon.child_value("RoF")) +
                Cell(weapon.child_value("Traits")) + Cell(rounds == "0" ? "" : rounds) + "</tr>";
    }
    // A card without weapons gets a null node, whose children are empty, so no table is produced.
    if (rows.empty())
        return {};
    return "<table class=\"weapons\" "
           "width=\"100%\"><tr><th>Weapon</th><th>Arc</th><th>Acc</th><th>Ranges</th>"
           "<th>Dmg</th><th>RoF</th><th>Traits</th><th>Rnds</th></tr>" +
           rows + "</table>";
}

std::string Labelled(const std::string& label, const std::string& text)
{
    // The label is inserted as markup and only the text is escaped; empty text drops the whole
    // entry.
    return text.empty() ? std::string() : "<b>" + label + ":</b> " + StamperPages::Escape(text);
}

// The unit's options without the ", " that ends the document's list.
std::string OptionsText(pugi::xml_node unit)
{
    // Example: "Smoke, Flares, " becomes "Smoke, Flares".
    std::string options = unit.child_value("options");
    if (options.ends_with(", "))
        options.resize(options.size() - 2);
    return options;
}

std::string PerksList(pugi::xml_node perks)
{
    std::string text;
    for (pugi::xml_node perk : perks.children("perk")) {
        if (!text.empty())
            text += ", ";
        text += perk.child_value();
    }
    // The joined list is escaped once as a whole, so the ", " separators pass through unchanged.
    return StamperPages::Escape(text);
}

} // namespace

bool StamperPages::LoadDocument(const std::string& documentPath, std::string& error)
{
    // The text is kept in documentText for BuildHtml, which parses it again; on failure error
    // holds the reason.
    if (!ReadFile(documentPath, documentText)) {
        error = "Cannot read the export document " + documentPath;
        return false;
    }
    pugi::xml_document document;
    // description and offset tell what the first parse error was and where it lies in the text.
    const pugi::xml_parse_result parsed = document.load_string(documentText.c_str());
    if (!parsed) {
        error = "The export document " + documentPath + " is not well-formed XML: " + parsed.description() +
                " at offset " + std::to_string(parsed.offset);
        return false;
    }
    // A well-formed document without a roster root is refused here, so BuildHtml finds the roster
    // it walks.
    if (!document.child("roster")) {
        error = "The export document " + documentPath + " holds no roster";
        return false;
    }
    return true;
}

bool StamperPages::LoadTemplates(const std::string& templatesFolder, std::string& error)
{
    const std::filesystem::path folder(templatesFolder);
    // Each file name is paired with the member it fills. The loop stops at the first file it
    // cannot read, and members read before it keep their new text.
    for (auto [name, text] :
         {std::pair{"summary.html", &summaryTemplate}, std::pair{"datacard.html", &cardTemplate},
          std::pair{"stamper.css", &styleSheet}}) {
        if (!ReadFile((folder / name).string(), *text)) {
            error = "Cannot read the template " + (folder / name).string();
            return false;
        }
    }
    return true;
}

std::string StamperPages::BuildHtml(const std::vector<std::string>& picturesFolders)
{
    // Cleared so that a repeated call numbers its references from picture0 again instead of adding
    // to the last list.
    pictures.clear();
    pugi::xml_document document;
    // The parse result is not checked again, since LoadDocument has checked it. With no document
    // loaded the text is empty, roster is a null node, and the pages come out with empty fields
    // and no groups.
    document.load_string(documentText.c_str());
    const pugi::xml_node roster = document.child("roster");
    title = Attribute(roster, "name");

    std::string groups;
    std::string cards;
    for (pugi::xml_node group : roster.children("combatGroup")) {
        // Example: veteran "true", name "Strike" and type "Recon" give "Veteran Strike (Recon)".
        std::string heading = Attribute(group, "veteran") == "true" ? "Veteran " : "";
        heading += Attribute(group, "name") + " (" + Attribute(group, "type") + ")";
        if (Attribute(group, "armycommandgroup") == "true")
            heading += " Army Command Group";
        groups += "<h2>" + Escape(heading) + " - " + Escape(Attribute(group, "tv")) + " TV</h2>";
        std::string options;
        // Group options are joined as "Smoke (1 TV), Flares (2 TV)", and the whole line is escaped
        // once.
        for (pugi::xml_node option : group.children("option")) {
            options += (options.empty() ? "" : ", ") + std::string(option.child_value()) + " (" +
                       Attribute(option, "tv") + " TV)";
        }
        if (!options.empty())
            groups += "<p class=\"groupoptions\">" + Escape(options) + "</p>";

        std::string rows;
        for (pugi::xml_node unit : group.children("unit")) {
            std::string role;
            // The role is "CGL", "ArmyCmdr" or, for both, "CGL, ArmyCmdr".
            if (Attribute(unit, "leader") == "true")
                role = "CGL";
            if (Attribute(unit, "armycommander") == "true")
                role += role.empty() ? "ArmyCmdr" : ", ArmyCmdr";
            const pugi::xml_node card = unit.child("datacard");
            const pugi::xml_node stats = card.child("stats");
            std::string track = DamageTrack(stats);
            // Spaces are removed for the summary only, so armor 6, overkill 9 and boxes "1" and
            // "2" give "6/9 12"; the card's track keeps its spaces.
            std::erase(track, ' ');
            const std::string armor =
                std::string(stats.child_value("armor")) + "/" + stats.child_value("overkill") + " " + track;
            std::string choices = unit.child_value("swaps");
            // Swaps come first, then the options after "; " when both are present.
            const std::string options = OptionsText(unit);
            if (!options.empty())
                choices += (choices.empty() ? "" : "; ") + options;
            rows += "<tr>" + Cell(Attribute(unit, "number")) + Cell(UnitTitle(unit), "td", "unitname") +
                    Cell(role) + Cell(SkillsText(unit)) + Cell(armor) + Cell(choices) +
                    Cell(Attribute(unit, "tv") + " TV", "td", "tv") + "</tr>";

            std::string picture;
            const std::string picturePath = FindPicture(picturesFolders, PictureFileName(unit));
            if (!picturePath.empty()) {
                // References follow the order of found pictures: the first found is "picture0",
                // and units without a picture take no number.
                const std::string reference = "picture" + std::to_string(pictures.size());
                pictures.push_back({reference, picturePath});
                picture = "<img src=\"" + reference + "\" width=\"180\"/>";
            }
            // The plain values are escaped here. picture, movement, sensors, otherstats, weapons,
            // swaps and options are already markup with their text escaped, because Fill inserts
            // every value as it is.
            const std::map<std::string, std::string> values = {
                {"group", Escape(heading)},
                {"title", Escape(UnitTitle(unit))},
                {"number", Escape(Attribute(unit, "number"))},
                {"role", Escape(role)},
                {"tv", Escape(Attribute(unit, "tv"))},
                {"skills", Escape(SkillsText(unit))},
                {"armor", Escape(stats.child_value("armor"))},
                {"overkill", Escape(stats.child_value("overkill"))},
                {"track", Escape(DamageTrack(stats))},
                {"picture", picture},
                {"swaps", Labelled("Swap", unit.child_value("swaps"))},
                {"options", Labelled("Options", options)},
                {"movement", MovementTable(stats)},
                {"sensors", SensorsTable(stats)},
                {"otherstats", OtherStats(stats)},
                {"weapons", WeaponsTable(card.child("weapons"))},
                {"perks", PerksList(card.child("perks"))}};
            // Each card sits in its own div that starts a new printed page.
            cards += "<div class=\"card\" style=\"page-break-before: always\">" + Fill(cardTemplate, values) +
                     "</div>";
        }
        // The unit table follows the group's heading and options, and it is added even for a group
        // without units, holding only its header row.
        groups +=
            "<table class=\"units\" width=\"100%\"><tr><th width=\"3%\">#</th><th width=\"30%\">Unit</th>"
            "<th width=\"12%\">Role</th><th width=\"11%\">Att/Def/EW/Ld</th><th width=\"11%\">Armor</th>"
            "<th width=\"23%\">Swaps and options</th><th width=\"10%\">TV</th></tr>" +
            rows + "</table>";
    }

    const std::map<std::string, std::string> values = {
        {"name", Escape(title)},
        {"fieldGuide", Escape(Attribute(roster, "fieldGuide"))},
        {"faction", Escape(Attribute(roster, "faction"))},
        {"tags", Escape(Attribute(roster, "tags"))},
        {"tv", Escape(Attribute(roster, "tv"))},
        {"pl", Escape(Attribute(roster, "pl"))},
        {"sp", Escape(Attribute(roster, "sp"))},
        {"cp", Escape(Attribute(roster, "cp"))},
        {"info", Escape(roster.child_value("info"))},
        {"groups", groups}};
    // The summary comes first and the cards follow in document order.
    return "<html><body>" + Fill(summaryTemplate, values) + cards + "</body></html>";
}

std::string StamperPages::Fill(const std::string& text, const std::map<std::string, std::string>& values)
{
    std::string filled;
    std::size_t position = 0;
    while (true) {
        // For "A {{name}} B" with name "X" the result is "A X B". An unknown key is dropped with
        // its braces, and a "{{" without a later "}}" is kept as plain text.
        const std::size_t open = text.find("{{", position);
        const std::size_t close = open == std::string::npos ? open : text.find("}}", open + 2);
        if (close == std::string::npos) {
            filled += text.substr(position);
            return filled;
        }
        filled += text.substr(position, open - position);
        // The key is taken exactly, so "{{ name }}" looks up " name " with its spaces.
        const auto value = values.find(text.substr(open + 2, close - open - 2));
        if (value != values.end())
            filled += value->second;
        position = close + 2;
    }
}

std::string StamperPages::Escape(const std::string& text)
{
    // No roster holds a name or statistic this long; a longer text is cut (at a character's start) because
    // the page layout slows down with the square of an unbroken text's length.
    constexpr std::size_t kMaxText = 2000;
    std::size_t length = text.size();
    if (length > kMaxText) {
        length = kMaxText;
        // UTF-8 continuation bytes have the form 10xxxxxx. If byte 2000 is one, length moves back
        // to its lead byte, which is left out, so no multi-byte character is split.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    std::string escaped;
    // Only &, <, > and " are replaced; every other byte is copied unchanged.
    for (char character : text.substr(0, length)) {
        switch (character) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += character;
        }
    }
    // The "..." marking a cut text is appended after escaping.
    if (length < text.size())
        escaped += "...";
    return escaped;
}

// Checks of the bundled data set: every file is well-formed XML, and every file, card, weapon, perk and
// picture that the data names exists. The checks read the files with pugixml alone, so they hold the data
// to account independently of the program's own reader.
#include "TestPaths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using Problems = std::vector<std::string>;

// Bytes pass through unsigned char because std::tolower on a negative char is undefined. In the
// default C locale only ASCII letters change.
static std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Strips blanks, tabs, CR and LF from both ends, and an all-blank text gives an empty string. For
// " ab ", first is 1 and the last kept index is 2, so the length is 2.
static std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Pieces are not trimmed. An empty text gives no pieces, and a trailing separator adds no empty
// piece while a leading one does: "a," gives {a}, and ",a" gives an empty piece then a.
static std::vector<std::string> SplitAt(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::stringstream stream(text);
    std::string piece;
    while (std::getline(stream, piece, separator)) {
        pieces.push_back(piece);
    }
    return pieces;
}

// The error_code overload makes a missing or unreadable path give false instead of throwing.
static bool IsFile(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// child_value is the text of the node's first text child, so a missing element gives an empty
// string.
static std::string Text(const pugi::xml_node& node)
{
    return Trim(node.child_value());
}

// A data file names other files relative to the data folder; none may point outside it.
static bool IsPlainRelativePath(const std::string& name)
{
    // The .. test looks at whole path parts: a/../b is refused, while a..b passes.
    const std::filesystem::path path(name);
    if (name.empty() || path.is_absolute() || name.find('\\') != std::string::npos) {
        return false;
    }
    return std::none_of(path.begin(), path.end(),
                        [](const std::filesystem::path& part) { return part == ".."; });
}

// Weapons, perks and cards of one data folder, as the rule files and the checks need them.
struct Catalogue {
    std::set<std::string> weapons;                   // lower-case names: the lookup ignores case
    std::set<std::string> perks;                     // lower-case codes, short names and names
    std::map<std::string, std::string> cardPictures; // card or variant name -> its picture file name
    std::map<std::string, std::string> variantBases; // variant name -> base name
    std::set<std::string> countAs;                   // every entry of a countAs stat
    // Holds the type text of every card, including the empty text of a card without a type.
    std::set<std::string> types;
    // Element names under each card's stats, except perks.
    std::set<std::string> statKeys;

    // The match is exact and case-sensitive. The keys are the card file names plus the variants
    // that resolved to a picture.
    bool HasCard(const std::string& name) const { return cardPictures.count(name) > 0; }

    // A "datacard" test by name accepts a card's own name (any case) or an entry of a countAs list.
    bool CountsAsSomeCard(const std::string& name) const
    {
        // countAs entries match exactly, case included, as SplitAt stored them. Only card names
        // are compared without case, by a scan over all cards.
        if (countAs.count(name) > 0) {
            return true;
        }
        return std::any_of(cardPictures.begin(), cardPictures.end(),
                           [&](const auto& card) { return Lower(card.first) == Lower(name); });
    }

    // A variant test finds the exact name, else a name holding it as a word (one word) or as a part.
    bool MatchesSomeVariant(const std::string& name) const
    {
        // Worked example: the one-word name Two matches the variant Alpha Two but not Alpha
        // Twofold. A name with a blank, such as "ha Tw", matches Alpha Two as a part.
        for (const auto& [variant, base] : variantBases) {
            if (variant == name) {
                return true;
            }
            if (name.find(' ') == std::string::npos) {
                const auto words = SplitAt(variant, ' ');
                if (std::find(words.begin(), words.end(), name) != words.end()) {
                    return true;
                }
            } else if (variant.find(name) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

class GameDataCheck : public testing::TestWithParam<std::string> {
protected:
    // Every test stops here when the parameter names no data folder with a datacards folder.
    void SetUp() override { ASSERT_TRUE(std::filesystem::is_directory(CardDir())) << CardDir(); }

    std::filesystem::path DataDir() const { return std::filesystem::path(GameDataDir()) / GetParam(); }
    std::filesystem::path CardDir() const { return DataDir() / "datacards"; }
    static std::filesystem::path ImageDir() { return std::filesystem::path(GameDataDir()) / "images"; }

    // A parse error is reported with pugixml's description and byte offset. A document that parses
    // but has no root element is reported too. Returns true only when neither happens.
    static bool LoadXml(const std::filesystem::path& path, pugi::xml_document& document, Problems& problems)
    {
        const pugi::xml_parse_result result = document.load_file(path.c_str());
        if (!result) {
            problems.push_back(path.string() + ": " + result.description() + " at byte " +
                               std::to_string(result.offset));
            return false;
        }
        if (!document.document_element()) {
            problems.push_back(path.string() + ": no root element");
            return false;
        }
        return true;
    }

    // Collects only the folder's own .xml files, not those in subfolders. The sort fixes the order
    // in which problems are reported, and an unreadable folder yields an empty list.
    static std::vector<std::filesystem::path> CardFiles(const std::filesystem::path& folder)
    {
        std::vector<std::filesystem::path> files;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (entry.path().extension() == ".xml") {
                files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    // A picture counts when it lies in images/units_la or images/units, and only under a plain
    // relative name.
    static bool UnitPictureExists(const std::string& fileName)
    {
        return IsPlainRelativePath(fileName) &&
               (IsFile(ImageDir() / "units_la" / fileName) || IsFile(ImageDir() / "units" / fileName));
    }

    // Load failures go to a discarded list here because the well-formedness test reports them; a
    // file that fails to load simply adds nothing. Cards are named by their file stem, not by
    // their name element.
    Catalogue ReadCatalogue() const
    {
        Catalogue catalogue;
        Problems ignored;
        pugi::xml_document weapons;
        if (LoadXml(DataDir() / "weapons.xml", weapons, ignored)) {
            for (const pugi::xml_node weapon : weapons.document_element().children("Weapon")) {
                catalogue.weapons.insert(Lower(weapon.child_value("Name")));
            }
        }
        pugi::xml_document perks;
        if (LoadXml(DataDir() / "perks.xml", perks, ignored)) {
            for (const pugi::xml_node perk : perks.document_element().children()) {
                for (const std::string& key : {std::string(perk.attribute("code").value()),
                                               Text(perk.child("short")), Text(perk.child("name"))}) {
                    // A missing short or name gives an empty key, which would otherwise enter the
                    // set as a perk.
                    if (!Trim(key).empty()) {
                        catalogue.perks.insert(Lower(Trim(key)));
                    }
                }
            }
        }
        // Variants copy their base's stats, so an "image" stat of the base names their picture too;
        // a variant without a picture of its own shows its base's.
        std::map<std::string, std::string> imageStats;
        std::vector<std::pair<std::string, std::string>> variants;
        for (const auto& file : CardFiles(CardDir())) {
            pugi::xml_document document;
            if (!LoadXml(file, document, ignored)) {
                continue;
            }
            const pugi::xml_node card = document.document_element();
            const std::string name = file.stem().string();
            catalogue.types.insert(Text(card.child("type")));
            for (const pugi::xml_node stat : card.child("stats").children()) {
                if (std::string(stat.name()) != "perks") {
                    catalogue.statKeys.insert(stat.name());
                }
            }
            // Recorded even when empty, so the loop below can fall back to the card's own name.
            imageStats[name] = Text(card.child("stats").child("image"));
            for (const std::string& entry : SplitAt(card.child("stats").child_value("countAs"), ',')) {
                catalogue.countAs.insert(entry);
            }
            for (const pugi::xml_node variant : card.child("variants").children()) {
                // Variants whose base is * are not recorded, so they get neither a base nor a
                // picture here.
                if (std::string(variant.attribute("base").value()) != "*") {
                    variants.emplace_back(variant.attribute("name").value(),
                                          variant.attribute("base").value());
                }
            }
        }
        for (const auto& [name, image] : imageStats) {
            // A card without an image stat is pictured by its own name plus .png.
            catalogue.cardPictures[name] = image.empty() ? name + ".png" : image;
        }
        for (const auto& [name, base] : variants) {
            // A repeated variant name keeps the last base read.
            catalogue.variantBases[name] = base;
        }
        // Resolve variants in dependency order; one whose base never appears keeps no picture.
        bool progress = true;
        // Each pass resolves the variants whose base already has a picture, so a chain of variants
        // built on variants may take several passes. A variant whose name is already a card keeps
        // that card's picture. The loop ends after a pass that adds nothing, which leaves out
        // circular or missing bases; VariantsBuildOnCardsThatExist reports those.
        while (progress) {
            progress = false;
            for (const auto& [name, base] : variants) {
                if (catalogue.HasCard(name) || !catalogue.HasCard(base)) {
                    continue;
                }
                const std::string inherited = imageStats.count(base) > 0 ? imageStats[base] : "";
                // Storing the inherited image stat lets a variant of this variant inherit it in
                // turn. Worked example: base C has image c.png, so V1 on C and then V2 on V1 both
                // take c.png. If C had no image stat, V1 would try V1.png and keep C's picture
                // when that file is missing.
                imageStats[name] = inherited;
                const std::string own = inherited.empty() ? name + ".png" : inherited;
                catalogue.cardPictures[name] = UnitPictureExists(own) ? own : catalogue.cardPictures[base];
                progress = true;
            }
        }
        return catalogue;
    }

    // The cross-reference checks of one operation target, unit or restriction, wherever it stands.
    static void CheckNames(const pugi::xml_node& element, const Catalogue& catalogue,
                           const std::string& where, Problems& problems)
    {
        // A missing attribute reads as an empty string, and most checks skip empty values, so an
        // element that names nothing passes them.
        const std::string kind = element.name();
        const auto attribute = [&](const char* name) { return std::string(element.attribute(name).value()); };
        const auto report = [&](const std::string& what) {
            problems.push_back(where + ": <" + kind + "> " + what);
        };
        if (kind == "unit") {
            // Exact names only: a unit must name a card file or a resolved variant.
            if (!attribute("name").empty() && !catalogue.HasCard(attribute("name"))) {
                report("names the card \"" + attribute("name") + "\", which does not exist");
            }
            if (!attribute("image").empty() && !UnitPictureExists(attribute("image"))) {
                report("names the picture \"" + attribute("image") + "\", which does not exist");
            }
        } else if (kind == "datacard") {
            // A datacard test accepts a card name in any case or a countAs entry, while basename
            // needs an exact card name.
            if (!attribute("name").empty() && !catalogue.CountsAsSomeCard(attribute("name"))) {
                report("names the card \"" + attribute("name") + "\", which no card counts as");
            }
            if (!attribute("countAs").empty() && !catalogue.CountsAsSomeCard(attribute("countAs"))) {
                report("lets the card count as \"" + attribute("countAs") + "\", which no card counts as");
            }
            if (!attribute("basename").empty() && !catalogue.HasCard(attribute("basename"))) {
                report("names the base card \"" + attribute("basename") + "\", which does not exist");
            }
            if (!attribute("type").empty() && catalogue.types.count(attribute("type")) == 0) {
                report("names the card type \"" + attribute("type") + "\", which no card has");
            }
        } else if (kind == "variant") {
            // Goes through MatchesSomeVariant, so a word or a part of a variant name passes.
            if (!catalogue.MatchesSomeVariant(attribute("name"))) {
                report("names the variant \"" + attribute("name") + "\", which matches no variant");
            }
        } else if (kind == "weapon" || kind == "weaponTrait") {
            // A weapon gives the name in code and a weaponTrait in weaponCode; both are compared
            // in lower case, like the catalogue.
            const std::string code = attribute(kind == "weapon" ? "code" : "weaponCode");
            if (!code.empty() && catalogue.weapons.count(Lower(code)) == 0) {
                report("names the weapon \"" + code + "\", which weapons.xml does not hold");
            }
        } else if (kind == "perk" || kind == "aux" || kind == "flaw") {
            // Code and name are each looked up in the one pool of codes, short names and names, so
            // either may hold any of the three.
            for (const char* key : {"code", "name"}) {
                if (!attribute(key).empty() && catalogue.perks.count(Lower(attribute(key))) == 0) {
                    report("names the perk \"" + attribute(key) + "\", which perks.xml does not hold");
                }
            }
        } else if (kind == "restriction") {
            if (!attribute("perk").empty() && catalogue.perks.count(Lower(attribute("perk"))) == 0) {
                report("names the perk \"" + attribute("perk") + "\", which perks.xml does not hold");
            }
            const std::string variable = attribute("variable");
            if (variable == "datacardCount" && !attribute("name").empty() &&
                !catalogue.HasCard(attribute("name"))) {
                report("counts the card \"" + attribute("name") + "\", which does not exist");
            }
            if (variable == "datacardCount" && !attribute("basename").empty() &&
                !catalogue.CountsAsSomeCard(attribute("basename"))) {
                report("counts the card \"" + attribute("basename") + "\", which no card counts as");
            }
            // Three variables read a stat, and for them varname must be one of the stat element
            // names the cards use.
            if ((variable == "statCount" || variable == "statValue" || variable == "stat") &&
                catalogue.statKeys.count(attribute("varname")) == 0) {
                report("reads the stat \"" + attribute("varname") + "\", which no card has");
            }
        }
    }

    static void CheckNamesBelow(const pugi::xml_node& node, const Catalogue& catalogue,
                                const std::string& where, Problems& problems)
    {
        // Only element children are visited, and the node passed in is not checked itself. So a
        // caller passes the parent of the first element to check: the document, or a variant whose
        // own element goes unchecked.
        for (const pugi::xml_node element : node.children()) {
            if (element.type() == pugi::node_element) {
                CheckNames(element, catalogue, where, problems);
                CheckNamesBelow(element, catalogue, where, problems);
            }
        }
    }

    // rulesets.xml and the files it names, with the files those name in turn; every file is checked once.
    struct RuleFiles {
        // Also serves as the visited set: a file is queued only on its first insertion.
        std::set<std::string> files; // relative to the data folder, rulesets.xml included
        Problems problems;
    };

    RuleFiles FollowRuleFiles() const
    {
        RuleFiles found;
        // Used as a stack, so files are read depth first; the reading order does not affect which
        // files are found.
        std::vector<std::string> queue{"rulesets.xml"};
        const auto name = [&](const std::string& from, const std::string& file, const std::string& what) {
            if (!IsPlainRelativePath(file)) {
                found.problems.push_back(from + " names the " + what + " \"" + file +
                                         "\", which is not a plain path inside the data folder");
            } else if (!IsFile(DataDir() / file)) {
                found.problems.push_back(from + " names the " + what + " \"" + file +
                                         "\", which does not exist");
            } else if (found.files.insert(file).second) {
                // insert().second is true only the first time, so each file is read once even when
                // several files name it. rulesets.xml is inserted up front and is never queued
                // again.
                queue.push_back(file);
            }
        };
        std::set<std::string> extensionFiles;
        std::vector<std::pair<std::string, std::string>> conditionalFiles;
        found.files.insert("rulesets.xml");
        while (!queue.empty()) {
            const std::string file = queue.back();
            queue.pop_back();
            pugi::xml_document document;
            if (!LoadXml(DataDir() / file, document, found.problems)) {
                continue;
            }
            // The XPath union finds file and optionFile attributes at any depth. An owner element
            // named extension only changes the wording of the report.
            for (const pugi::xpath_node hit : document.select_nodes("//@file | //@optionFile")) {
                const std::string owner = hit.parent().name();
                name(file, hit.attribute().value(), owner == "extension" ? "description file" : "data file");
            }
            for (const pugi::xpath_node hit : document.select_nodes("//extension/file")) {
                name(file, Text(hit.node()), "extension file");
                // Recorded even when the name check failed, so the dependency check below compares
                // against the text as written.
                extensionFiles.insert(Text(hit.node()));
            }
            for (const pugi::xpath_node hit : document.select_nodes("//@extension_file")) {
                // Checked only after the loop, because the extension naming the file may sit in a
                // file that is read later.
                conditionalFiles.emplace_back(file, hit.attribute().value());
            }
        }
        // A group definition that exists only with an extension names one of the extension's files.
        for (const auto& [file, extensionFile] : conditionalFiles) {
            if (extensionFiles.count(extensionFile) == 0) {
                found.problems.push_back(file + " makes a definition depend on \"" + extensionFile +
                                         "\", which is no extension's file");
            }
        }
        return found;
    }
};

TEST_P(GameDataCheck, EveryXmlFileIsWellFormed)
{
    ASSERT_TRUE(std::filesystem::is_directory(DataDir())) << DataDir();
    Problems problems;
    int files = 0;
    // Walks subfolders too, so card files are included. The count keeps a folder with no XML at
    // all from passing.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataDir())) {
        if (entry.path().extension() == ".xml") {
            pugi::xml_document document;
            LoadXml(entry.path(), document, problems);
            ++files;
        }
    }
    EXPECT_GT(files, 0);
    EXPECT_EQ(problems, Problems{});
}

TEST_P(GameDataCheck, WeaponsHaveANameAndDamageInOneOfTheTwoForms)
{
    Problems problems;
    pugi::xml_document document;
    // The message after << is evaluated only on failure, when LoadXml has pushed a problem, so
    // front() has an entry.
    ASSERT_TRUE(LoadXml(DataDir() / "weapons.xml", document, problems)) << problems.front();
    const auto isNumber = [](const std::string& text) {
        return !text.empty() &&
               std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
    };
    std::set<std::string> names;
    for (const pugi::xml_node weapon : document.document_element().children("Weapon")) {
        const std::string name = weapon.child_value("Name");
        const std::string damage = weapon.child_value("Damage");
        // Names are compared in lower case, matching the case-blind lookup the catalogue uses.
        if (name.empty() || !names.insert(Lower(name)).second) {
            problems.push_back("weapon \"" + name + "\": missing or repeated name");
        }
        // Worked example: x2 and X2 are multipliers, S+3 and +3 give the bonus 3, and a plain 3
        // passes as it stands. S+ or a bare x leaves nothing numeric and is reported.
        const bool multiplier =
            (damage.rfind('x', 0) == 0 || damage.rfind('X', 0) == 0) && isNumber(damage.substr(1));
        const std::string bonus = damage.rfind("S+", 0) == 0  ? damage.substr(2)
                                  : damage.rfind('+', 0) == 0 ? damage.substr(1)
                                                              : damage;
        if (!multiplier && !isNumber(bonus)) {
            problems.push_back("weapon \"" + name + "\": damage \"" + damage + "\" is neither xN nor S+N");
        }
        // Because SplitAt drops a trailing empty piece, "a," passes while ",a" and "a,,b" report
        // an empty trait. A weapon with no traits gives no pieces.
        for (const std::string& trait : SplitAt(weapon.child_value("Traits"), ',')) {
            if (Trim(trait).empty()) {
                problems.push_back("weapon \"" + name + "\": empty trait");
            }
        }
    }
    // A lower bound that catches an empty or cut-down file, which would pass the per-weapon
    // checks.
    EXPECT_GE(names.size(), 30u);
    EXPECT_EQ(problems, Problems{});
}

TEST_P(GameDataCheck, PerksHaveAKnownKindAndAUniqueCode)
{
    Problems problems;
    pugi::xml_document document;
    ASSERT_TRUE(LoadXml(DataDir() / "perks.xml", document, problems)) << problems.front();
    ASSERT_STREQ(document.document_element().name(), "perklist");
    const std::set<std::string> kinds{"perk", "flaw", "aux", "armor"};
    std::set<std::string> codes;
    std::set<std::string> kindsUsed;
    for (const pugi::xml_node entry : document.document_element().children()) {
        const std::string code = entry.attribute("code").value();
        if (kinds.count(entry.name()) == 0) {
            problems.push_back("entry \"" + code + "\" has the unknown kind <" + entry.name() + ">");
        }
        kindsUsed.insert(entry.name());
        // Codes must be unique ignoring case, since lookups lower-case them.
        if (code.empty() || !codes.insert(Lower(code)).second) {
            problems.push_back("entry <" + std::string(entry.name()) + "> \"" + code +
                               "\": missing or repeated code");
        }
        if (Text(entry.child("name")).empty()) {
            problems.push_back("entry \"" + code + "\" has no name");
        }
    }
    EXPECT_GE(codes.size(), 20u);
    // Equal sets mean each of the four kinds appears at least once and no other kind does.
    EXPECT_EQ(kindsUsed, kinds);
    EXPECT_EQ(problems, Problems{});
}

TEST_P(GameDataCheck, CardsNameTheirFileAndUseWeaponsAndPerksThatExist)
{
    const Catalogue catalogue = ReadCatalogue();
    Problems problems;
    const auto files = CardFiles(CardDir());
    EXPECT_GE(files.size(), 25u);
    for (const auto& file : files) {
        pugi::xml_document document;
        if (!LoadXml(file, document, problems)) {
            continue;
        }
        const pugi::xml_node card = document.document_element();
        const std::string where = file.filename().string();
        // The file stem is the card's name in the catalogue, so the name element must agree with
        // it.
        if (Text(card.child("name")) != file.stem().string()) {
            problems.push_back(where + ": <name> is \"" + Text(card.child("name")) +
                               "\", not the file's name");
        }
        for (const char* required : {"type", "faction"}) {
            if (Text(card.child(required)).empty()) {
                problems.push_back(where + ": no <" + required + ">");
            }
        }
        for (const pugi::xml_node perk : card.child("stats").child("perks").children()) {
            // A perk without a code looks up the empty string, which the catalogue never holds, so
            // it is reported.
            if (catalogue.perks.count(Lower(perk.attribute("code").value())) == 0) {
                problems.push_back(where + ": perk \"" + perk.attribute("code").value() +
                                   "\" is not in perks.xml");
            }
        }
        for (const pugi::xml_node weapon : card.child("weapons").children()) {
            if (std::string(weapon.name()) != "weapon") {
                problems.push_back(where + ": <" + weapon.name() + "> in <weapons>");
            } else if (catalogue.weapons.count(Lower(weapon.attribute("name").value())) == 0) {
                problems.push_back(where + ": weapon \"" + weapon.attribute("name").value() +
                                   "\" is not in weapons.xml");
            }
        }
        for (const pugi::xml_node variant : card.child("variants").children()) {
            // Only the elements below each variant are cross-checked, through CheckNames.
            CheckNamesBelow(variant, catalogue, where, problems);
        }
    }
    EXPECT_EQ(problems, Problems{});
}

TEST_P(GameDataCheck, VariantsBuildOnCardsThatExist)
{
    const Catalogue catalogue = ReadCatalogue();
    Problems problems;
    for (const auto& [variant, base] : catalogue.variantBases) {
        // A variant missing from cardPictures is one the resolving loop never reached. Either its
        // base is no card, its chain leads to no card, or its bases form a circle.
        if (!catalogue.HasCard(variant)) {
            problems.push_back("variant \"" + variant + "\" has the base \"" + base +
                               "\", which is no card (or the bases run in a circle)");
        }
    }
    EXPECT_EQ(problems, Problems{});
}

TEST_P(GameDataCheck, EveryCardHasAPicture)
{
    const Catalogue catalogue = ReadCatalogue();
    Problems problems;
    for (const auto& [card, picture] : catalogue.cardPictures) {
        // A variant without its own picture file already took its base's picture, so for such a
        // variant the reported picture is the base's.
        if (!UnitPictureExists(picture)) {
            problems.push_back("card \"" + card + "\": no picture \"" + picture +
                               "\" in units_la/ or units/");
        }
    }
    EXPECT_EQ(problems, Problems{});
}

TEST_P(GameDataCheck, RuleSetsNameFilesAndPicturesThatExist)
{
    RuleFiles ruleFiles = FollowRuleFiles();
    // Taken by reference, so the rule-file problems and the picture problems end up in one list.
    Problems& problems = ruleFiles.problems;
    pugi::xml_document document;
    ASSERT_TRUE(LoadXml(DataDir() / "rulesets.xml", document, problems)) << problems.front();
    int armies = 0;
    for (const pugi::xml_node ruleset : document.document_element().children("armies")) {
        for (const pugi::xml_node faction : ruleset.children("faction")) {
            const std::string image = Text(faction.child("image"));
            if (!IsPlainRelativePath(image) || !IsFile(ImageDir() / image)) {
                problems.push_back("faction \"" + std::string(faction.attribute("name").value()) +
                                   "\": no picture \"" + image + "\" in images/");
            }
            for (const pugi::xml_node army : faction.children("army")) {
                std::string picture = army.attribute("image").value();
                if (picture.empty()) {
                    // An army without an image attribute is pictured by its code plus .jpg,
                    // directly in images/.
                    picture = std::string(army.attribute("code").value()) + ".jpg";
                }
                if (!IsPlainRelativePath(picture) || !IsFile(ImageDir() / picture)) {
                    problems.push_back("field guide \"" + std::string(army.attribute("code").value()) +
                                       "\": no picture \"" + picture + "\" in images/");
                }
                ++armies;
            }
        }
    }
    EXPECT_GE(armies, 5);
    EXPECT_EQ(problems, Problems{});
}

TEST_P(GameDataCheck, RuleFilesNameCardsWeaponsAndPerksThatExist)
{
    const Catalogue catalogue = ReadCatalogue();
    RuleFiles ruleFiles = FollowRuleFiles();
    Problems problems;
    // Each followed file, rulesets.xml included, is scanned from the document node, so its root
    // element is checked as well. A load failure is reported again here.
    for (const std::string& file : ruleFiles.files) {
        pugi::xml_document document;
        if (LoadXml(DataDir() / file, document, problems)) {
            CheckNamesBelow(document, catalogue, file, problems);
        }
    }
    EXPECT_EQ(problems, Problems{});
}

// The parameter is both the data folder name and the test name suffix.
INSTANTIATE_TEST_SUITE_P(BundledData, GameDataCheck, testing::Values("xml", "xml_kb5"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

static std::string FileContents(const std::filesystem::path& path)
{
    // Binary mode keeps line ends byte for byte. A file that cannot be opened reads as empty.
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// The alternative threat values change only what rosters pay; the catalogues are the same files.
TEST(GameDataKb5, HoldsTheSameCardsWeaponsAndPerks)
{
    const std::filesystem::path data = GameDataDir();
    ASSERT_TRUE(std::filesystem::is_directory(data / "xml_kb5" / "datacards"));
    std::vector<std::string> names{"weapons.xml", "perks.xml"};
    for (const auto& entry : std::filesystem::directory_iterator(data / "xml" / "datacards")) {
        names.push_back("datacards/" + entry.path().filename().string());
    }
    std::set<std::string> kb5Cards;
    for (const auto& entry : std::filesystem::directory_iterator(data / "xml_kb5" / "datacards")) {
        kb5Cards.insert(entry.path().filename().string());
    }
    // directory_iterator lists every entry, so equal counts mean xml_kb5/datacards holds exactly
    // as many entries as xml/datacards. The loop then requires each of those names to match byte
    // for byte.
    EXPECT_EQ(kb5Cards.size() + 2, names.size());
    for (const std::string& name : names) {
        EXPECT_EQ(FileContents(data / "xml" / name), FileContents(data / "xml_kb5" / name)) << name;
    }
}

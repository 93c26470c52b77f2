#include "TestPaths.h"
#include "data/VHXMLTranslator.h"
#include "files/VHFileHandler.h"
#include "model/Roster.h"
#include "model/VHText.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Whole rosters of the bundled data set, read from roster files as the program reads them: the field
// guide is built from gamedata/xml, every group is rebuilt and its options chosen again, then the totals
// and the force-composition check run. Each case is a folder of tests/fixtures/e2e with the roster file
// ("roster.vhr") and what the program must make of it ("expected.txt"): the roster as read (groups,
// chosen options), its totals and every validation message in order. Lines starting with '#' explain
// the case; blank lines and indentation do not count. A case is added by adding a folder.

namespace {

std::string CasesDir()
{
    return FixturesDir() + "/e2e";
}

std::vector<std::string> CaseNames()
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(CasesDir(), error)) {
        if (entry.is_directory())
            names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

std::string Expected(const std::string& caseName)
{
    std::ifstream file(CasesDir() + "/" + caseName + "/expected.txt");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(file, line)) {
        line = Trim(line);
        if (!line.empty() && line.front() != '#')
            lines.push_back(line);
    }
    return Joined(lines);
}

std::string OptionTexts(const std::vector<Option>& options)
{
    std::string text;
    for (const Option& option : options)
        text += (text.empty() ? "" : ", ") + option.text;
    return text;
}

// What the program made of the roster file, in the layout of expected.txt.
std::string Described(Roster& roster, const VHRosterLoadResult& result)
{
    std::vector<std::string> lines;
    for (const std::string& warning : result.warnings)
        lines.push_back("warning " + warning);
    std::string tags;
    for (const std::string& tag : roster.tags)
        tags += " " + tag;
    lines.push_back("field guide " + roster.fieldGuide.code + ", PL " + std::to_string(roster.pl) +
                    (tags.empty() ? "" : ", tags" + tags));
    for (const CombatGroup& group : roster.combatGroups) {
        lines.push_back("group " + group.GetName() + ": " + group.type + ", TV " +
                        std::to_string(group.GetTV()) + ", " + std::to_string(group.units.size()) + " units" +
                        (group.IsVeteran() ? ", veteran" : "") +
                        (group.armyCommandGroup ? ", army command" : ""));
        if (!group.groupOptions.empty())
            lines.push_back("group options " + OptionTexts(group.groupOptions));
        for (const Unit& unit : group.units) {
            if (!unit.options.empty() || unit.veteran)
                lines.push_back("unit " + unit.GetName() + (unit.veteran ? ", veteran" : "") + ": " +
                                OptionTexts(unit.options));
        }
    }
    lines.push_back("TV " + std::to_string(roster.GetTotalTV()) + " of " +
                    std::to_string(roster.GetTVLimit()));
    lines.push_back("support points " + std::to_string(roster.GetSupportPoints()));
    lines.push_back("command points " + std::to_string(roster.GetCommandPoints()));
    for (const std::string& message : roster.Validate())
        lines.push_back("message " + message);
    return Joined(lines);
}

class EndToEnd : public testing::TestWithParam<std::string> {
protected:
    static VHXMLTranslator& Reader()
    {
        static VHXMLTranslator reader(GameDataDir() + "/xml/");
        return reader;
    }
};

TEST_P(EndToEnd, RosterFileGivesTheExpectedTotalsAndMessages)
{
    const std::string expected = Expected(GetParam());
    ASSERT_FALSE(expected.empty()) << "no expected.txt in " << GetParam();

    VHFileHandler handler(GameDataDir() + "/xml/");
    Roster roster;
    const VHRosterLoadResult result =
        handler.LoadRoster(&roster, CasesDir() + "/" + GetParam() + "/roster.vhr", &Reader());
    ASSERT_TRUE(result.ok) << result.error;

    EXPECT_EQ(Described(roster, result), expected);
}

INSTANTIATE_TEST_SUITE_P(BundledData, EndToEnd, testing::ValuesIn(CaseNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// The folder of cases must not silently go missing: an empty list would run no case at all.
TEST(EndToEndCases, AreThere)
{
    EXPECT_FALSE(CaseNames().empty()) << CasesDir();
}

} // namespace

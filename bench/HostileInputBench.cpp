/*
 * Times the roster file and link readers on the hostile fixtures and on a generated file of the
 * largest size the reader takes. Every benchmark shares one translator over the bundled game data
 * folder, which is constructed on first use. OpenLink reads its fixture's text once and times only
 * the parse, while OpenFile and OpenLargestFile read from disk on every iteration. Any load that
 * fails stops its benchmark with the reader's own error text.
 */
#include "data/VHXMLTranslator.h"
#include "files/VHFileHandler.h"
#include "files/VHRosterBounds.h"
#include "model/Roster.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <sstream>
#include <string>

// Rosters made to cost as much as the readers' bounds allow: one option chosen hundreds of times on one
// unit, in one group and in fifteen. Each is read against the bundled game data, which is loaded once.
namespace {

// Ends in a slash, because the fixture names are appended directly.
const std::string kFixtures = VH_SOURCE_DIR "/tests/fixtures/hostile/";

VHXMLTranslator& BundledData()
{
    // A function-local static, so the translator is built once, on the first call, and kept for
    // every benchmark and iteration.
    static VHXMLTranslator reader(VH_SOURCE_DIR "/gamedata/xml/");
    return reader;
}

std::string ReadText(const std::string& path)
{
    // Binary mode keeps the bytes unchanged. A file that cannot be opened yields an empty string,
    // and the load then reports the failure.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void OpenLink(benchmark::State& state, const std::string& fixture)
{
    const std::string link = ReadText(kFixtures + fixture);
    VHFileHandler handler(VH_SOURCE_DIR "/gamedata/xml/");
    for (auto _ : state) {
        Roster roster;
        const VHRosterLoadResult result = handler.RosterFromLink(&roster, link, &BundledData());
        if (!result.ok) {
            state.SkipWithError(result.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(roster.combatGroups.data());
    }
}

void OpenFile(benchmark::State& state, const std::string& fixture)
{
    VHFileHandler handler(VH_SOURCE_DIR "/gamedata/xml/");
    for (auto _ : state) {
        Roster roster;
        // The fixture path is opened on each iteration, so file reading is part of this figure.
        const VHRosterLoadResult result = handler.LoadRoster(&roster, kFixtures + fixture, &BundledData());
        if (!result.ok) {
            state.SkipWithError(result.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(roster.combatGroups.data());
    }
}

// The third argument is the fixture path relative to kFixtures, passed to OpenLink or OpenFile as
// its fixture.
BENCHMARK_CAPTURE(OpenLink, SameOption255TimesOneGroup, "link/slow-255-same-option-one-group.link")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenLink, FifteenGroups255OptionsEach, "link/slow-15-groups-255-options-each.link")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFile, SameOption256TimesOneGroup, "rosterfile/slow-256-same-option-one-group.vhr")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFile, FifteenGroups256OptionsEach, "rosterfile/slow-15-groups-256-options-each.vhr")
    ->Unit(benchmark::kMillisecond);

// The largest file the reader takes: one group followed by unit entries that the group has no units for.
void OpenLargestFile(benchmark::State& state)
{
    std::string file = "<roster pl=\"2\" tv=\"750\"><fieldguide code=\"AC-FH\" ruleset=\"Ironclash\"/>"
                       "<combatgroups><combatgroup name=\"Cindermaul Breakers\" faction=\"Ashen Concord\">";
    const std::string end = "</combatgroup></combatgroups></roster>";
    const std::string unit = "<unit customname=\"x\"/>";
    // A unit is appended only while the file, with that unit and the closing tags, stays within
    // kMaxFileBytes. Each unit is 22 bytes, so the finished file ends up more than kMaxFileBytes
    // minus 22 bytes long and no larger than kMaxFileBytes.
    while (file.size() + unit.size() + end.size() <= VHRosterBounds::kMaxFileBytes) {
        file += unit;
    }
    file += end;
    const TempFolder folder;
    // Written once, before timing, into a folder that lives for the whole benchmark.
    TempFolder::Write(folder / "largest.vhr", file);
    VHFileHandler handler(VH_SOURCE_DIR "/gamedata/xml/");
    for (auto _ : state) {
        Roster roster;
        const VHRosterLoadResult result = handler.LoadRoster(&roster, folder / "largest.vhr", &BundledData());
        if (!result.ok) {
            state.SkipWithError(result.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(roster.combatGroups.data());
    }
}
BENCHMARK(OpenLargestFile)->Unit(benchmark::kMillisecond);

} // namespace

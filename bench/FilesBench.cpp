/*
 * Times the file handler on a synthetic roster of 40 groups: saving it to a .vhr file, opening
 * that file, writing it as a link and reading the link back. Both save benchmarks share
 * SaveRosterFile and differ only in the parent folder. The open and link-read benchmarks pair the
 * roster with SyntheticGameData built from the roster's own field guide, so the reader resolves
 * every group against the definitions that made it. Each reading benchmark stops with an error
 * unless the load succeeds without warnings and keeps as many chosen options as the built roster,
 * so a partial load never counts as a fast one.
 */
#include "bench/SyntheticGameData.h"
#include "bench/SyntheticRoster.h"
#include "files/VHFileHandler.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {

// Saving: the document is built and written to a temporary file, flushed to disk and renamed. The
// flush waits for the disk; in a memory file system (/dev/shm) what remains is the program's own work.
void SaveRosterFile(benchmark::State& state, const std::filesystem::path& parent)
{
    SyntheticRoster built = MakeSyntheticRoster(static_cast<int>(state.range(0)));
    const TempFolder folder(parent);
    // An empty path means no folder was made under the given parent. The benchmark is then skipped
    // rather than timing saves that would fail.
    if (folder.path.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    VHFileHandler handler("");
    for (auto _ : state) {
        // Every iteration writes the same file name, so each save replaces the one before it.
        if (!handler.SaveRoster(built.roster, folder / "roster.vhr")) {
            state.SkipWithError("the roster could not be saved");
            break;
        }
    }
}

void BM_SaveRosterFile(benchmark::State& state)
{
    // The system temporary folder, so the flush to disk stays in the figure.
    SaveRosterFile(state, std::filesystem::temp_directory_path());
}
BENCHMARK(BM_SaveRosterFile)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_SaveRosterFileInMemory(benchmark::State& state)
{
    SaveRosterFile(state, "/dev/shm");
}
BENCHMARK(BM_SaveRosterFileInMemory)->Arg(40)->Unit(benchmark::kMillisecond);

// Opening: every group rebuilt once per child element and once per unit option, as the file is read.
void BM_OpenRosterFile(benchmark::State& state)
{
    SyntheticRoster built = MakeSyntheticRoster(static_cast<int>(state.range(0)));
    SyntheticGameData data(built.roster.fieldGuide);
    const TempFolder folder;
    VHFileHandler handler("");
    // Saved once, before timing, so only reading is measured. The result is not checked, but a
    // failed save would show up in the first iteration as a failed load.
    handler.SaveRoster(built.roster, folder / "roster.vhr");
    for (auto _ : state) {
        Roster loaded;
        const VHRosterLoadResult result = handler.LoadRoster(&loaded, folder / "roster.vhr", data);
        // Comparing counts of chosen options catches options the reader drops silently, which the
        // ok flag and the warnings might not show.
        if (!result.ok || !result.warnings.empty() ||
            CountChosenOptions(loaded) != CountChosenOptions(built.roster)) {
            state.SkipWithError("the roster file did not load whole");
            break;
        }
        benchmark::DoNotOptimize(loaded.combatGroups.data());
    }
}
BENCHMARK(BM_OpenRosterFile)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_WriteRosterLink(benchmark::State& state)
{
    SyntheticRoster built = MakeSyntheticRoster(static_cast<int>(state.range(0)));
    VHFileHandler handler("");
    for (auto _ : state) {
        benchmark::DoNotOptimize(handler.RosterToLink(&built.roster, false));
    }
}
BENCHMARK(BM_WriteRosterLink)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_OpenRosterLink(benchmark::State& state)
{
    SyntheticRoster built = MakeSyntheticRoster(static_cast<int>(state.range(0)));
    SyntheticGameData data(built.roster.fieldGuide);
    VHFileHandler handler("");
    // The link is written once outside the loop, so each iteration times parsing only.
    const std::string link = handler.RosterToLink(&built.roster, false);
    for (auto _ : state) {
        Roster loaded;
        const VHRosterLoadResult result = handler.RosterFromLink(&loaded, link, data);
        if (!result.ok || !result.warnings.empty() ||
            CountChosenOptions(loaded) != CountChosenOptions(built.roster)) {
            state.SkipWithError("the roster link did not load whole");
            break;
        }
        benchmark::DoNotOptimize(loaded.combatGroups.data());
    }
}
BENCHMARK(BM_OpenRosterLink)->Arg(40)->Unit(benchmark::kMillisecond);

} // namespace

#include "bench/SyntheticRoster.h"
#include "roster/RosterEdits.h"
#include "rules/RosterOptionCounts.h"

#include <benchmark/benchmark.h>

namespace {

// One tick of an option: the rebuild of one group, which re-tests every chosen option against the whole
// roster.
void BM_RebuildOneGroup(benchmark::State& state)
{
    SyntheticRoster built = MakeSyntheticRoster(static_cast<int>(state.range(0)));
    if (built.droppedOptions != 0) {
        state.SkipWithError("the synthetic roster lost options in its first rebuild");
        return;
    }
    Roster& roster = built.roster;
    CombatGroup& group = roster.combatGroups[roster.combatGroups.size() / 2];
    for (auto _ : state) {
        group.Refresh(&roster);
        benchmark::DoNotOptimize(group.units.data());
    }
}
BENCHMARK(BM_RebuildOneGroup)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond);

// One tick as the options panel makes it: the unit's "Armor plate" cleared or chosen through the edits,
// which rebuild the group.
void BM_TickOption(benchmark::State& state)
{
    SyntheticRoster built = MakeSyntheticRoster(static_cast<int>(state.range(0)));
    Roster& roster = built.roster;
    const std::string groupId = roster.combatGroups[roster.combatGroups.size() / 2].id;
    const int plate = 1;
    bool chosen = true;
    for (auto _ : state) {
        chosen = !chosen;
        const RosterEdits::Result result = RosterEdits(roster).SetOptionChosen(groupId, 0, plate, chosen);
        if (result.tickTaken != chosen) {
            state.SkipWithError("the tick did not do what it was asked");
            return;
        }
    }
}
BENCHMARK(BM_TickOption)->Arg(10)->Arg(160)->Unit(benchmark::kMicrosecond);

// Every group rebuilt, as after a change that touches the whole roster.
void BM_RebuildWholeRoster(benchmark::State& state)
{
    SyntheticRoster built = MakeSyntheticRoster(static_cast<int>(state.range(0)));
    if (built.droppedOptions != 0) {
        state.SkipWithError("the synthetic roster lost options in its first rebuild");
        return;
    }
    Roster& roster = built.roster;
    for (auto _ : state) {
        // As a rebuild of every group runs: the other groups' counts for the option limits taken once.
        const RosterOptionCounts counts(roster);
        for (CombatGroup& group : roster.combatGroups) {
            group.Refresh(&roster);
        }
        benchmark::DoNotOptimize(roster.combatGroups.data());
    }
}
BENCHMARK(BM_RebuildWholeRoster)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMillisecond);

} // namespace

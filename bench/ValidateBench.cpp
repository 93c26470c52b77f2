#include "bench/SyntheticRoster.h"
#include "model/Roster.h"

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The force-composition check and the totals of the information panel, on the 40-group roster of the
// option-rules benchmark (every group refreshed, units with chosen options).

namespace {

constexpr int groupCount = 40;

// Adds the field guide's own rules, one of each scope, so the restriction walks are part of the figure.
void AddRestrictions(Roster& roster)
{
    auto rule = [](std::map<std::string, std::string> attributes) {
        Restriction restriction;
        restriction.attributes = std::move(attributes);
        restriction.value = restriction.attributes["value"];
        return restriction;
    };
    roster.fieldGuide.restrictions.push_back(rule({{"scope", "roster"},
                                                   {"variable", "veteranUnitCount"},
                                                   {"function", "maxratio"},
                                                   {"value", "4"},
                                                   {"text", "Veterans"}}));
    roster.fieldGuide.restrictions.push_back(rule({{"scope", "roster"},
                                                   {"variable", "statCount"},
                                                   {"varname", "armor"},
                                                   {"function", "max"},
                                                   {"value", "100000"},
                                                   {"text", "Armour"}}));
    roster.fieldGuide.restrictions.push_back(rule({{"scope", "group"},
                                                   {"variable", "unitCount"},
                                                   {"function", "min"},
                                                   {"value", "1"},
                                                   {"text", "Empty group"}}));
    roster.fieldGuide.restrictions.push_back(rule({{"scope", "unit"},
                                                   {"variable", "skill"},
                                                   {"varname", "att"},
                                                   {"function", "max"},
                                                   {"value", "10"},
                                                   {"text", "Skill"}}));
}

// Gives the offered options the minimums and the mandatory switch that the data may set, so the per-unit
// availability walks of the option checks are part of the figure too. The option families are shared by
// every group, so setting them once reaches all.
void AddOptionRules(Roster& roster)
{
    for (CombatGroup& group : roster.combatGroups) {
        group.availableOptions[0].mandatory = true;
        group.availableOptions[3].mandatory = true;
    }
    std::vector<Option>& offered = roster.combatGroups.front().availableOptions;
    offered[1].groupLimits->values["minCountPerUnit"] = 1;
    offered[2].groupLimits->values["minCount"] = 4;
}

void BM_RosterValidate(benchmark::State& state)
{
    SyntheticRoster synthetic = MakeSyntheticRoster(groupCount);
    AddRestrictions(synthetic.roster);
    AddOptionRules(synthetic.roster);
    state.counters["messages"] = static_cast<double>(synthetic.roster.Validate().size());
    for (auto _ : state)
        benchmark::DoNotOptimize(synthetic.roster.Validate());
}
BENCHMARK(BM_RosterValidate)->Unit(benchmark::kMicrosecond);

void BM_RosterTotals(benchmark::State& state)
{
    const SyntheticRoster synthetic = MakeSyntheticRoster(groupCount);
    const Roster& roster = synthetic.roster;
    for (auto _ : state) {
        benchmark::DoNotOptimize(roster.GetTotalTV());
        benchmark::DoNotOptimize(roster.GetSupportPoints());
        benchmark::DoNotOptimize(roster.GetCommandPoints());
        for (int groupType = cgtCore; groupType <= cgtAll; ++groupType) {
            benchmark::DoNotOptimize(roster.CountGroups(groupType, false));
            benchmark::DoNotOptimize(roster.CountGroups(groupType, true));
        }
    }
}
BENCHMARK(BM_RosterTotals)->Unit(benchmark::kMicrosecond);

} // namespace

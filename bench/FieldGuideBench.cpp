// Building a field guide is what a user waits for when a roster is opened or created. These
// benchmarks build field guides of the synthetic data folder (three factions of four field guides,
// each faction file with 60 group definitions of five units, a common and a faction option file
// of nested option groups) with a reader that has its base files loaded already.

#include "data/VHXMLTranslator.h"
#include "platform/VHPlatform.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

const std::string kDataDir = VH_SYNTHETIC_DATA_DIR;

// Unit reading writes a diagnostic per unit; the benchmark measures the reader, not a debugger.
class QuietPlatform : public VHPlatform {
public:
    QuietPlatform() { SetPlatform(this); }
    ~QuietPlatform() override { SetPlatform(nullptr); }
    void ShowMessage(const std::string&) override {}
    void DebugOutput(const std::string&) override {}
};

std::unique_ptr<VHXMLTranslator> LoadedReader(benchmark::State& state)
{
    auto reader = std::make_unique<VHXMLTranslator>(kDataDir);
    if (!reader->LoadBaseFiles() || !reader->GetLoadReport().Empty()) {
        state.SkipWithError(
            ("the synthetic data did not load cleanly:\n" + reader->GetLoadReport().ToText()).c_str());
        return nullptr;
    }
    return reader;
}

// One field guide with the tag that its rules test and no extension.
void BM_BuildFieldGuide(benchmark::State& state)
{
    QuietPlatform platform;
    const std::unique_ptr<VHXMLTranslator> reader = LoadedReader(state);
    if (!reader)
        return;
    std::size_t definitions = 0;
    std::size_t options = 0;
    for (auto _ : state) {
        FieldGuide fieldGuide;
        if (!reader->BuildFieldGuide("Synthetic", "A11", {}, {"Tag1"}, fieldGuide) ||
            !reader->GetLoadReport().Empty()) {
            state.SkipWithError(("the build was not clean:\n" + reader->GetLoadReport().ToText()).c_str());
            return;
        }
        definitions = fieldGuide.groupDefs.size();
        options = 0;
        for (const GroupDef& definition : fieldGuide.groupDefs)
            options += definition.options.size();
        benchmark::DoNotOptimize(fieldGuide);
        // Freeing the field guide is not part of the wait.
        state.PauseTiming();
        fieldGuide = FieldGuide();
        state.ResumeTiming();
    }
    state.counters["groupDefs"] = static_cast<double>(definitions);
    state.counters["options"] = static_cast<double>(options);
}
BENCHMARK(BM_BuildFieldGuide)->Unit(benchmark::kMillisecond);

// Every field guide of the rule set once, as the roster properties dialog may do in one session.
void BM_BuildEveryFieldGuide(benchmark::State& state)
{
    QuietPlatform platform;
    const std::unique_ptr<VHXMLTranslator> reader = LoadedReader(state);
    if (!reader)
        return;
    for (auto _ : state) {
        for (int faction = 1; faction <= 3; ++faction) {
            for (int army = 1; army <= 4; ++army) {
                FieldGuide fieldGuide;
                const std::string code = "A" + std::to_string(faction) + std::to_string(army);
                if (!reader->BuildFieldGuide("Synthetic", code, {}, {}, fieldGuide)) {
                    state.SkipWithError(("the build failed:\n" + reader->GetLoadReport().ToText()).c_str());
                    return;
                }
                benchmark::DoNotOptimize(fieldGuide);
            }
        }
    }
    state.counters["fieldGuides"] = 12;
}
BENCHMARK(BM_BuildEveryFieldGuide)->Unit(benchmark::kMillisecond);

} // namespace

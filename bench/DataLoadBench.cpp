// Loading a data folder is the first thing a user waits for. These benchmarks load a
// synthetic folder (2,000 cards, 500 weapons, 300 perks) with the data reader, beside
// pugixml alone parsing the same files in the same run; the reader should stay within
// 1.5 times the bare parse.

#include "data/VHXMLTranslator.h"
#include "model/VHHelpers.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace {

const std::string kDataDir = VH_SYNTHETIC_DATA_DIR;

std::vector<std::string> DataFiles()
{
    std::vector<std::string> files{kDataDir + "rulesets.xml", kDataDir + "weapons.xml",
                                   kDataDir + "perks.xml"};
    for (const std::string& name : ListFiles(kDataDir + "datacards/", "xml"))
        files.push_back(kDataDir + "datacards/" + name);
    return files;
}

void BM_PugixmlParseOnly(benchmark::State& state)
{
    const std::vector<std::string> files = DataFiles();
    for (auto _ : state) {
        for (const std::string& file : files) {
            pugi::xml_document document;
            const pugi::xml_parse_result result = document.load_file(file.c_str());
            benchmark::DoNotOptimize(result.status);
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_PugixmlParseOnly)->Unit(benchmark::kMillisecond);

void BM_LoadDataFolder(benchmark::State& state)
{
    for (auto _ : state) {
        auto reader = std::make_unique<VHXMLTranslator>(kDataDir);
        if (!reader->LoadBaseFiles() || !reader->GetLoadReport().Empty()) {
            state.SkipWithError(
                ("the synthetic data did not load cleanly:\n" + reader->GetLoadReport().ToText()).c_str());
            return;
        }
        benchmark::DoNotOptimize(reader.get());
        // Freeing the catalogues is not part of the wait for the data.
        state.PauseTiming();
        reader.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadDataFolder)->Unit(benchmark::kMillisecond);

} // namespace

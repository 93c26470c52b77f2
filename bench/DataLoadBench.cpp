// Loading a data folder is the first thing a user waits for. These benchmarks load a
// synthetic folder (2,000 cards, 500 weapons, 300 perks) with the data reader, beside
// pugixml alone parsing the same files in the same run; the reader should stay within
// 1.5 times the bare parse. The reader reads the card files on several threads: threads:0 is
// the load the application makes, threads:1 the same work on one thread.

#include "data/VHDataFolder.h"
#include "data/VHXMLTranslator.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace {

const std::string kDataDir = VH_SYNTHETIC_DATA_DIR;

const char* const kBaseFiles[] = {"rulesets.xml", "weapons.xml", "perks.xml"};

// What the reader asks of pugixml for a UTF-8 file without carriage returns, as every
// synthetic file is: no comments, no processing instructions, no line-end pass, an element's
// first text kept in the element.
constexpr unsigned kParseOptions =
    pugi::parse_cdata | pugi::parse_escapes | pugi::parse_wconv_attribute | pugi::parse_embed_pcdata;

void ParseBuffer(std::string& bytes)
{
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer_inplace(bytes.data(), bytes.size(), kParseOptions, pugi::encoding_utf8);
    benchmark::DoNotOptimize(result.status);
}

// The bare parse reads the same files from disk the way the reader does: the base files by
// path, the card folder listed and each card file read relative to it in one call into a
// reused buffer; each file becomes a document of its own. Returns the number of files.
[[gnu::noinline]] std::size_t ParseEveryFile()
{
    std::string bytes;
    std::size_t files = 0;
    for (const char* name : kBaseFiles) {
        if (VHDataFolder::ReadFileAt(kDataDir + name, bytes)) {
            ParseBuffer(bytes);
            ++files;
        }
    }
    const VHDataFolder cards(kDataDir + "datacards/");
    for (const std::string& name : cards.ListFiles("xml")) {
        if (cards.ReadFile(name, bytes)) {
            ParseBuffer(bytes);
            ++files;
        }
    }
    return files;
}

// One whole load of the folder: every file read once, parsed and turned into the catalogues, the
// card files on that many threads (0: as many as the machine runs at once).
[[gnu::noinline]] std::unique_ptr<VHXMLTranslator> LoadFolder(unsigned threads)
{
    auto reader = std::make_unique<VHXMLTranslator>(kDataDir);
    reader->SetReadingThreads(threads);
    reader->LoadBaseFiles();
    return reader;
}

void BM_PugixmlParseOnly(benchmark::State& state)
{
    std::size_t files = 0;
    for (auto _ : state)
        files = ParseEveryFile();
    state.counters["files"] = static_cast<double>(files);
}
BENCHMARK(BM_PugixmlParseOnly)->Unit(benchmark::kMillisecond);

// The argument is the number of reading threads; 0 is what the application uses.
void BM_LoadDataFolder(benchmark::State& state)
{
    const auto threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        std::unique_ptr<VHXMLTranslator> reader = LoadFolder(threads);
        // Freeing the catalogues is not part of the wait for the data.
        state.PauseTiming();
        if (!reader->LoadBaseFiles() || !reader->GetLoadReport().Empty()) {
            state.SkipWithError(
                ("the synthetic data did not load cleanly:\n" + reader->GetLoadReport().ToText()).c_str());
            return;
        }
        reader.reset();
        state.ResumeTiming();
    }
}
// Wall-clock time, since the card files are read on several threads.
BENCHMARK(BM_LoadDataFolder)
    ->ArgName("threads")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

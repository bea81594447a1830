/*
 * Times two JSON parsers, nlohmann's own and JsonText, on the same texts, so that their results
 * can be compared pair by pair. The parse benchmarks load their files before the timed loop and
 * measure parsing alone, while the dictionary benchmark times the file reads as well.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/data/JsonText.h"
#include "foundation/LocalizationController.h"
#include "platform/DataFolder.h"
#include "platform/WholeFile.h"

namespace ll {
namespace {

// The texts a start reads: every dictionary file, or the picture manifest.
std::vector<std::string> Texts(const std::vector<std::filesystem::path>& files) {
    std::vector<std::string> texts;
    // value() throws when a read gave no result, so the run stops instead of measuring a smaller
    // load.
    for (const auto& file : files) texts.push_back(ReadWholeFile(file).value());
    return texts;
}
std::vector<std::string> DictionaryTexts() { return Texts(LocalizationController::DictionaryFiles()); }
std::vector<std::string> ManifestText() { return Texts({AssetsFolder::Get() / "data" / "art.json"}); }

template <class Parse>
void ParseAll(benchmark::State& state, const std::vector<std::string>& texts, Parse parse) {
    size_t bytes = 0;
    for (const auto& text : texts) bytes += text.size();
    for (auto _ : state) {
        // Each parsed tree is a temporary that dies with the statement, so the time covers freeing
        // it as well as building it.
        for (const auto& text : texts) benchmark::DoNotOptimize(parse(text));
    }
    // One pass's bytes times the passes: texts of 300 and 700 bytes over 50 iterations report
    // 50,000 bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

nlohmann::json Reference(const std::string& text) { return nlohmann::json::parse(text); }
nlohmann::json Ours(const std::string& text) { return JsonText::Parse(text); }

void BM_ParseTextsReference(benchmark::State& state) { ParseAll(state, DictionaryTexts(), Reference); }
void BM_ParseTextsOurs(benchmark::State& state) { ParseAll(state, DictionaryTexts(), Ours); }
void BM_ParseArtManifestReference(benchmark::State& state) { ParseAll(state, ManifestText(), Reference); }
void BM_ParseArtManifestOurs(benchmark::State& state) { ParseAll(state, ManifestText(), Ours); }
BENCHMARK(BM_ParseTextsReference);
BENCHMARK(BM_ParseTextsOurs);
BENCHMARK(BM_ParseArtManifestReference);
BENCHMARK(BM_ParseArtManifestOurs);

// The dictionary as the start reads it: the files read, the records taken as they are met.
void BM_ReadDictionary(benchmark::State& state) {
    const auto files = LocalizationController::DictionaryFiles();
    for (auto _ : state) benchmark::DoNotOptimize(LocalizationController::ReadDictionary(files));
}
BENCHMARK(BM_ReadDictionary);

}  // namespace
}  // namespace ll

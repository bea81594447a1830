// The designer files the catalogue is built from: the input replaces one of them (its first byte says
// which) in a scratch copy of the assets, and the catalogue loads or is refused with a DataError.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "catalogue/CatalogueLoader.h"
#include "core/GameTuning.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/Object.h"
#include "engine/data/DesignerData.h"
#include "monetisation/OfferCatalogue.h"
#include "platform/DataFolder.h"

namespace {

const std::vector<std::string> kFiles = {"catalogue/items.json",  "catalogue/works.json", "catalogue/studies.json",
                                         "catalogue/quicks.json", "offers.json",          "tuning.json"};

struct ScratchAssets {
    ScratchAssets() {
        const auto original = ll::AssetsFolder::Get();
        std::filesystem::copy(original / "data", folder / "data", std::filesystem::copy_options::recursive);
        for (const std::string& file : kFiles) {
            std::ifstream in(folder / "data" / file, std::ios::binary);
            originals.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        ll::AssetsFolder::Set(folder);
    }
    void Write(size_t index, const char* data, size_t size) const {
        std::ofstream(folder / "data" / kFiles[index], std::ios::binary).write(data, static_cast<std::streamsize>(size));
    }
    ll::ScratchFolder scratch{"assets"};
    const std::filesystem::path& folder = scratch.Path();
    std::vector<std::string> originals;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ll;
    static const ScratchAssets assets;
    if (size == 0) return 0;
    const size_t index = data[0] % kFiles.size();
    assets.Write(index, reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        CatalogueLoader::Load(OfferCatalogue::Load());
        Object root("root");
        ApplyGameTuning(root.AddChild("Player").AddComponent<Player>(), root.AddChild("Clock").AddComponent<TimeController>());
    } catch (const DataError&) {
        // The documented refusal: one line naming the file, the record and the field.
    }
    assets.Write(index, assets.originals[index].data(), assets.originals[index].size());
    return 0;
}

// One designer file, named by LL_FUZZ_DESIGNER_FILE: the input replaces it in a scratch copy of the
// assets, and the game reads it as its start does, building the scenes aside. It loads, or it is
// refused with a DataError; anything else (a crash, a hang, another exception) is a fault.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ScratchFolder.h"
#include "app/GameRegistration.h"
#include "catalogue/CatalogueLoader.h"
#include "engine/Engine.h"
#include "engine/data/DesignerData.h"
#include "foundation/ArtManifest.h"
#include "monetisation/OfferCatalogue.h"
#include "platform/DataFolder.h"
#include "platform/DeviceClock.h"
#include "platform/MemoryPreferences.h"

namespace {

const std::string kFile = LL_FUZZ_DESIGNER_FILE;

struct ScratchAssets {
    ScratchAssets() {
        std::filesystem::copy(ll::AssetsFolder::Get() / "data", scratch.Path() / "data",
                              std::filesystem::copy_options::recursive);
        std::ifstream in(scratch.Path() / kFile, std::ios::binary);
        original.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ll::AssetsFolder::Set(scratch.Path());
        ll::DataFolder::Set(scratch.Path() / "player");
        ll::Clock::Install(std::make_unique<ll::ManualClock>(ll::DateTime::Make(2026, 3, 10, 10)));
        ll::Prefs::Install(std::make_unique<ll::MemoryPreferences>());
        ll::RegisterGame();
    }

    void Write(const char* data, size_t size) const {
        std::ofstream(scratch.Path() / kFile, std::ios::binary).write(data, static_cast<std::streamsize>(size));
    }
    ll::ScratchFolder scratch{"designer"};
    std::string original;
};

// The files the game keeps for the whole process once read are read afresh here.
void ReadAsTheStartDoes() {
    using namespace ll;
    if (kFile == "data/offers.json") {
        CatalogueLoader::Load(OfferCatalogue::Load());
    } else if (kFile == ArtManifest::File) {
        ArtManifest::Read();
    } else {
        Engine::Get().BuildAside("Menu");
        Engine::Get().BuildAside("Game");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchAssets assets;
    assets.Write(reinterpret_cast<const char*>(data), size);
    try {
        ReadAsTheStartDoes();
    } catch (const ll::DataError&) {
        // The documented refusal: one line naming the file, the record and the field.
    }
    // A fresh engine for each input, as each start has; the last one goes before the audio device it used.
    ll::Engine::Reset();
    assets.Write(assets.original.data(), assets.original.size());
    return 0;
}

// A dictionary file of the game's texts: read, installed and looked up, or refused with its reason.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "ScratchFolder.h"
#include "foundation/LocalizationController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ll;
    static const ScratchFolder scratch("texts");
    const auto file = scratch.Path() / "texts.json";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        LocalizationDictionary dictionary = LocalizationController::ReadDictionary({file});
        std::vector<std::string> keys;
        for (const auto& record : dictionary.records) keys.push_back(record.key);
        LocalizationController::Load(std::move(dictionary));
        for (const std::string& key : keys) LocalizationController::GetText(key);
        LocalizationController::GetText("absent key");
    } catch (const std::runtime_error&) {
        // The documented refusal: the message names the file and what is wrong.
    }
    return 0;
}

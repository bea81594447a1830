#include "foundation/SoundClip.h"

#include <filesystem>
#include <stdexcept>

#include "engine/data/DesignerData.h"
#include "platform/audio/SoundFiles.h"

namespace ll {

SoundClip SoundClip::Load(const DataRecord& record) {
    const std::filesystem::path file = record.String("file");
    SoundClip clip{file.stem().string(), record.Float("volume", 1.0F)};
    try {
        SoundFiles::Require(clip.name);
    } catch (const std::runtime_error& error) {  // a sound the data names but the game lacks: the data is what is wrong
        record.Fail("file", std::string("names no sound of the game (") + error.what() + ")");
    }
    return clip;
}

std::vector<SoundClip> SoundClip::LoadList(const DataRecord& parent, const std::string& field) {
    std::vector<SoundClip> clips;
    for (const DataRecord& record : parent.Objects(field)) clips.push_back(Load(record));
    return clips;
}

}  // namespace ll

/*
 * Turns designer records into clips, naming each by its file's stem: "sounds/tap.wav" becomes
 * "tap", so neither folder nor extension is part of the name.
 */
#include "foundation/SoundClip.h"

#include <filesystem>

#include "engine/data/DesignerData.h"
#include "platform/audio/SoundFiles.h"

namespace ll {

SoundClip SoundClip::Load(const DataRecord& record) {
    const std::filesystem::path file = record.String("file");
    SoundClip clip{file.stem().string(), record.Float("volume", 1.0F)};
    // Checked at load, before any play needs the file.
    SoundFiles::Require(clip.name);
    return clip;
}

std::vector<SoundClip> SoundClip::LoadList(const DataRecord& parent, const std::string& field) {
    std::vector<SoundClip> clips;
    for (const DataRecord& record : parent.Objects(field)) clips.push_back(Load(record));
    return clips;
}

}  // namespace ll

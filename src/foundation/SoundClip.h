#pragma once
#include <string>
#include <vector>

namespace ll {

class DataRecord;

// A sound of the designer data: the clip's name (its file under the sounds folder without
// the extension) and the clip's own loudness, which every play multiplies in.
struct SoundClip {
    std::string name;
    float volume = 1.0F;

    // {"file": "sounds/tap.wav", "volume": 1.0}; the file must exist (one line naming it otherwise).
    static SoundClip Load(const DataRecord& record);
    static std::vector<SoundClip> LoadList(const DataRecord& parent, const std::string& field);
};

}  // namespace ll

#include "shell/ArtManifest.h"

namespace ll {

const DataRecord& ArtManifest::Get() {
    static const DataRecord manifest = DataRecord::LoadFile(File);
    return manifest;
}

}  // namespace ll

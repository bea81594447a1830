/*
 * Loads the picture manifest on first use and looks up interface pictures in its "interface"
 * object, either directly or inside a named group.
 */
#include "shell/ArtManifest.h"

namespace ll {

const DataRecord& ArtManifest::Get() {
    static const DataRecord manifest = DataRecord::LoadFile(File);
    return manifest;
}

std::string ArtManifest::InterfacePicture(const std::string& name) {
    return Get().Object("interface").String(name);
}

std::string ArtManifest::InterfacePicture(const std::string& group, const std::string& name) {
    return Get().Object("interface").Object(group).String(name);
}

}  // namespace ll

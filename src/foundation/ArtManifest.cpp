#include "foundation/ArtManifest.h"

#include "platform/render/PictureNames.h"

namespace ll {

namespace {

// Every picture the manifest names must be there: a missing one stops the start with its file's name.
void RequirePictures(const nlohmann::json& node, Pictures::Checker& checker) {
    if (node.is_string()) {
        const auto& text = node.get_ref<const std::string&>();
        if (text.starts_with("art:") && text.find('<') == std::string::npos) checker.Validate(text);
    } else if (node.is_structured()) {
        for (const auto& child : node) RequirePictures(child, checker);
    }
}

DataRecord LoadManifest() {
    DataRecord manifest = DataRecord::LoadFile(ArtManifest::File);
    Pictures::Checker checker;
    RequirePictures(manifest.Json(), checker);
    return manifest;
}

}  // namespace

const DataRecord& ArtManifest::Get() {
    // Kept to the end of the process and never taken apart: freeing its thousands of values one by
    // one at exit was the largest part of the game's exit, and the system takes the memory back at once.
    static const DataRecord& manifest = *new DataRecord(LoadManifest());
    return manifest;
}

std::string ArtManifest::InterfacePicture(const std::string& name) {
    return Get().Object("interface").String(name);
}

std::string ArtManifest::InterfacePicture(const std::string& group, const std::string& name) {
    return Get().Object("interface").Object(group).String(name);
}

}  // namespace ll

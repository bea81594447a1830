#include "foundation/ArtManifest.h"

#include <string_view>
#include <unordered_set>

#include "platform/render/PictureNames.h"

namespace ll {

namespace {

// Every picture the manifest names must be there: a missing one stops the start with its file's name.
// Most pictures are named more than once; each file is looked for once (checked holds the names
// seen, which live as long as the manifest).
void RequirePictures(const nlohmann::json& node, std::unordered_set<std::string_view>& checked) {
    if (node.is_string()) {
        const auto& text = node.get_ref<const std::string&>();
        if (text.rfind("art:", 0) == 0 && text.find('<') == std::string::npos && checked.insert(text).second) Pictures::Validate(text);
    } else if (node.is_structured()) {
        for (const auto& child : node) RequirePictures(child, checked);
    }
}

DataRecord LoadManifest() {
    DataRecord manifest = DataRecord::LoadFile(ArtManifest::File);
    std::unordered_set<std::string_view> checked;
    RequirePictures(manifest.Json(), checked);
    return manifest;
}

}  // namespace

const DataRecord& ArtManifest::Get() {
    static const DataRecord manifest = LoadManifest();
    return manifest;
}

std::string ArtManifest::InterfacePicture(const std::string& name) {
    return Get().Object("interface").String(name);
}

std::string ArtManifest::InterfacePicture(const std::string& group, const std::string& name) {
    return Get().Object("interface").Object(group).String(name);
}

}  // namespace ll

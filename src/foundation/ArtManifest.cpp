#include "foundation/ArtManifest.h"

#include "platform/render/PictureNames.h"

namespace ll {

namespace {

// Every picture the manifest names must be there: a missing one stops the start with its file's name.
void RequirePictures(const nlohmann::json& node, Pictures::Checker& checker) {
    if (node.is_string()) {
        const auto& text = node.get_ref<const std::string&>();
        if (!text.starts_with("art:") || text.find('<') != std::string::npos) return;
        try {
            checker.Validate(text);
        } catch (const std::runtime_error& error) {  // a name of no picture: the manifest is what is wrong
            throw DataError(std::string(ArtManifest::File) + ": the picture '" + text + "' cannot be used (" + error.what() +
                            ")");
        }
    } else if (node.is_structured()) {
        for (const auto& child : node) RequirePictures(child, checker);
    }
}

}  // namespace

DataRecord ArtManifest::Read() {
    DataRecord manifest = DataRecord::LoadFile(ArtManifest::File);
    Pictures::Checker checker;
    RequirePictures(manifest.Json(), checker);
    return manifest;
}

const DataRecord& ArtManifest::Get() {
    // Kept to the end of the process and never taken apart: freeing its thousands of values one by
    // one at exit was the largest part of the game's exit, and the system takes the memory back at once.
    static const DataRecord& manifest = *new DataRecord(Read());
    return manifest;
}

std::string ArtManifest::InterfacePicture(const std::string& name) { return Get().Object("interface").String(name); }

std::string ArtManifest::InterfacePicture(const std::string& group, const std::string& name) {
    return Get().Object("interface").Object(group).String(name);
}

}  // namespace ll

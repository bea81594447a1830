#include "platform/render/PictureNames.h"

#include <stdexcept>

namespace ll::Pictures {
namespace {
std::filesystem::path& Folder() {
    static std::filesystem::path folder = std::filesystem::path(LL_ASSETS_DIR) / "art";
    return folder;
}
constexpr std::string_view kEmoji = "emoji:";
constexpr std::string_view kArt = "art:";
}  // namespace

Parsed Parse(const std::string& picture) {
    if (picture.empty()) return {Kind::Box, ""};
    const std::string_view name = picture;
    if (name.starts_with(kEmoji) && name.size() > kEmoji.size()) return {Kind::Emoji, name.substr(kEmoji.size())};
    if (name.starts_with(kArt) && name.size() > kArt.size()) return {Kind::Art, name.substr(kArt.size())};
    throw std::invalid_argument("Unknown picture name \"" + picture + "\" (expected emoji:… or art:…)");
}

void SetArtFolder(std::filesystem::path folder) { Folder() = std::move(folder); }
const std::filesystem::path& ArtFolder() { return Folder(); }
std::filesystem::path ArtFile(const std::string& path) { return Folder() / (path + ".png"); }

void Validate(const std::string& picture) {
    Parsed parsed;
    try {
        parsed = Parse(picture);
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(error.what());
    }
    if (parsed.kind != Kind::Art) return;
    const std::filesystem::path file = ArtFile(std::string(parsed.value));
    if (!std::filesystem::is_regular_file(file)) throw std::runtime_error("Missing picture file: " + file.string());
}

}  // namespace ll::Pictures

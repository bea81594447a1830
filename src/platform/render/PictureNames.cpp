/*
 * Splits picture names into a kind and a value, maps art paths to PNG files under one settable
 * folder, and checks names ahead of drawing. Parse is the one reader of the name format; both
 * Validate functions go through it, then look for a file for art names only. A Checker remembers
 * names and folder listings and does not refresh them, so the art folder has to be set before the
 * checker is used.
 */
#include "platform/render/PictureNames.h"

#include <dirent.h>

#include <memory>
#include <stdexcept>

#include "platform/DataFolder.h"

namespace ll::Pictures {
namespace {
std::filesystem::path& Folder() {
    // Built on first use, so no caller can reach the path before it is constructed.
    static std::filesystem::path folder = AssetsFolder::Default() / "art";
    return folder;
}
constexpr std::string_view kEmoji = "emoji:";
constexpr std::string_view kArt = "art:";
}  // namespace

Parsed Parse(const std::string& picture) {
    if (picture.empty()) return {Kind::Box, ""};
    const std::string_view name = picture;
    // The size test makes a bare prefix such as "emoji:" fall through to the throw.
    if (name.starts_with(kEmoji) && name.size() > kEmoji.size()) return {Kind::Emoji, name.substr(kEmoji.size())};
    if (name.starts_with(kArt) && name.size() > kArt.size()) return {Kind::Art, name.substr(kArt.size())};
    throw std::invalid_argument("Unknown picture name \"" + picture + "\" (expected emoji:… or art:…)");
}

void SetArtFolder(std::filesystem::path folder) { Folder() = std::move(folder); }
const std::filesystem::path& ArtFolder() { return Folder(); }
// The extension is appended as text, so a dot in the name survives: "a.b" becomes "a.b.png".
std::filesystem::path ArtFile(const std::string& path) { return Folder() / (path + ".png"); }

namespace {
Parsed ParseToValidate(const std::string& picture) {
    try {
        return Parse(picture);
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(error.what());
    }
}

void RequireArtFile(std::string_view path) {
    const std::filesystem::path file = ArtFile(std::string(path));
    if (!std::filesystem::is_regular_file(file)) throw std::runtime_error("Missing picture file: " + file.string());
}
}  // namespace

void Validate(const std::string& picture) {
    const Parsed parsed = ParseToValidate(picture);
    if (parsed.kind == Kind::Art) RequireArtFile(parsed.value);
}

void Checker::Validate(const std::string& picture) {
    if (checked_.contains(std::string_view(picture))) return;
    const Parsed parsed = ParseToValidate(picture);
    if (parsed.kind == Kind::Art && !Listed(parsed.value)) RequireArtFile(parsed.value);
    // Reached only when nothing above threw, so a bad name is checked and reported again next
    // time.
    checked_.insert(picture);
}

bool Checker::Listed(std::string_view path) {
    constexpr std::string_view kExtension = ".png";
    const size_t slash = path.rfind('/');
    // For "heads/happy" the folder is "heads" and the name sought is "happy". Without a slash the
    // folder is empty, which means the art folder itself.
    const std::string_view folder = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
    auto listing = folders_.find(folder);
    if (listing == folders_.end()) {
        // The entry is stored before the folder is read, so a folder that cannot be opened stays
        // as an empty listing and its pictures go to RequireArtFile.
        listing = folders_.emplace(std::string(folder), Names()).first;
        // Plain directory reads: only entries the folder itself says are regular files are
        // listed, so links and anything unclear are left to the lookup.
        const std::unique_ptr<DIR, int (*)(DIR*)> directory(::opendir((Folder() / folder).c_str()), &::closedir);
        while (const dirent* entry = directory ? ::readdir(directory.get()) : nullptr) {
            const std::string_view name = entry->d_name;
            if (entry->d_type == DT_REG && name.ends_with(kExtension)) {
                listing->second.emplace(name.substr(0, name.size() - kExtension.size()));
            }
        }
    }
    return listing->second.contains(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace ll::Pictures

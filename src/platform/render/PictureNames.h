#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace ll {

// How an Image names its picture:
//   ""                 a plain box in the image's colour (with its corner radius and shadow)
//   "emoji:<utf8>"     an emoji from the colour emoji font, skin tones and sequences included
//   "art:<path>"       <path>.png under the art folder (for example "art:heads/white_male_adult_happy")
namespace Pictures {

enum class Kind { Box, Emoji, Art };
struct Parsed {
    Kind kind;
    std::string_view value;  // the emoji text or the art path, inside the name parsed
};
// Raises std::invalid_argument naming the picture for an unknown form. The result points
// into the name: it lives as long as the name does (so that drawing allocates nothing).
Parsed Parse(const std::string& picture);

// The one place the game's PNG art is looked up; assets/art of the source tree unless
// the start-up code points it elsewhere (a generated art folder of the build).
void SetArtFolder(std::filesystem::path folder);
const std::filesystem::path& ArtFolder();
std::filesystem::path ArtFile(const std::string& path);

// Checks that a picture named by data can be drawn: raises std::runtime_error with one
// line naming the file ("Missing picture file: …") or the bad name. Needs no window,
// so start-up can validate its data headless.
void Validate(const std::string& picture);

// Validate for many pictures at once, with the same errors: each art folder is listed once
// (a start checks hundreds of pictures in a dozen folders) and each name checked once. A
// picture the listing does not show is looked up as Validate does before it counts as missing.
// Files added after a folder was listed are found that way too; keep a checker for one batch.
class Checker {
public:
    void Validate(const std::string& picture);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Names = std::unordered_set<std::string, Hash, std::equal_to<>>;
    bool Listed(std::string_view path);

    Names checked_;
    std::unordered_map<std::string, Names, Hash, std::equal_to<>> folders_;  // folder under the art folder → its pictures
};

}  // namespace Pictures
}  // namespace ll

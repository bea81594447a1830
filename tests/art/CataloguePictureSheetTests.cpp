// Every catalogue record's picture, drawn by the game's own renderer beside the record's
// English name, on one contact sheet (build/catalogue_pictures.png) that a designer reads
// to see that each picture shows what its name says. The checks catch what a reader of the
// sheet would see at once: a picture that draws nothing, or an emoji sequence the font does
// not join, which falls apart into several pictures side by side.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "art/AssetFiles.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlOffscreen.h"

namespace ll::test {
namespace {

// Collects a name key and a picture for each catalogue record, draws them as a grid of tiles on an
// offscreen surface, saves that as a PNG and then samples its pixels to see that each tile
// received a picture. AllRecords fixes the order, and an entry's index alone ties it to its cell,
// its rectangle and its later pixel check. The sheet is saved before the pixels are checked, so it
// can be looked at when that check fails.
struct SheetEntry {
    std::string nameKey;
    std::string picture;
};

// Merges the dictionaries of the folder into one map. Directory order is not fixed, so a key must
// not stand in two files with different texts.
std::map<std::string, std::string> EnglishTexts() {
    std::map<std::string, std::string> texts;
    for (const auto& file : std::filesystem::directory_iterator(AssetsDir() / "data" / "texts")) {
        const auto dictionary = LoadJson(file.path());
        for (const auto& record : dictionary.at("records")) texts[record.at("key")] = record.at("english");
    }
    return texts;
}

// Accepts a list of records or one bare record.
void AddRecords(const nlohmann::json& records, const std::string& prefix, const std::string& premiumPrefix,
                std::vector<SheetEntry>& out) {
    const auto add = [&](const nlohmann::json& record) {
        const std::string& key = record.at("key").get_ref<const std::string&>();
        const bool premium = record.value("isPremium", false);
        // Rebuilds the text key from its parts: under Car, a record with key K becomes CarKName,
        // or CarPremiumKName when it is premium.
        out.push_back({(premium ? premiumPrefix : prefix) + key + "Name", record.at("picture")});
    };
    if (records.is_array()) {
        for (const auto& record : records) add(record);
    } else {
        add(records);
    }
}

// In the order a player meets them: possessions, boosts, courses, jobs.
std::vector<SheetEntry> AllRecords() {
    const auto folder = AssetsDir() / "data" / "catalogue";
    std::vector<SheetEntry> entries;
    const auto items = LoadJson(folder / "items.json");
    for (const auto& [type, records] : items.items()) {
        AddRecords(records, type, type + "Premium", entries);
    }
    const auto quicks = LoadJson(folder / "quicks.json");
    // The same prefix is given twice where a premium mark must not change the name's key.
    AddRecords(quicks.at("Healths"), "Health", "Health", entries);
    AddRecords(quicks.at("Moods"), "Mood", "Mood", entries);
    const auto studies = LoadJson(folder / "studies.json");
    AddRecords(studies.at("Studies"), "Study", "Study", entries);
    AddRecords(studies.at("StudyPremium"), "StudyPremium", "StudyPremium", entries);
    const auto works = LoadJson(folder / "works.json");
    AddRecords(works.at("Works"), "Work", "Work", entries);
    AddRecords(works.at("WorksAdditional"), "Work", "Work", entries);
    return entries;
}

// Six columns of 180 make the sheet 1080 pixels wide.
constexpr int kColumns = 6;
constexpr float kCellWidth = 180.0F;
constexpr float kCellHeight = 230.0F;
constexpr float kPicture = 140.0F;

TEST(CataloguePictureSheet, EveryRecordShowsOnePictureBesideItsName) {
    const std::vector<SheetEntry> entries = AllRecords();
    const std::map<std::string, std::string> texts = EnglishTexts();
    // Rounds up so that a last row that is only part full still gets its space: 13 entries give
    // (13 + 5) / 6 = 3 rows.
    const int rows = static_cast<int>((entries.size() + kColumns - 1) / kColumns);
    SdlFonts fonts;
    SdlOffscreen sheet(static_cast<int>(kColumns * kCellWidth), static_cast<int>(rows * kCellHeight), fonts);
    Renderer& renderer = sheet.Target();
    renderer.BeginFrame(Color::Hex(0xFFF6E4));

    std::vector<Rect> pictureRects;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const SheetEntry& entry = entries[i];
        SCOPED_TRACE(entry.nameKey + " " + entry.picture);
        const auto name = texts.find(entry.nameKey);
        // The name is dereferenced further down, so a missing one has to stop the test here.
        ASSERT_NE(name, texts.end()) << "no English name for the record";
        if (entry.picture.rfind("emoji:", 0) == 0) {
            const std::string emoji = entry.picture.substr(6);
            const auto segments = SdlFonts::Segments(emoji);
            ASSERT_EQ(segments.size(), 1U);
            const Vec2 size = fonts.EmojiSize(emoji, 40.0F);
            // A joined emoji is about as wide as it is high, while two side by side are about
            // twice as wide; 1.4 lies between the two.
            EXPECT_LE(size.x, size.y * 1.4F) << "the font draws this sequence as several pictures";
        }
        const float x = static_cast<float>(i % kColumns) * kCellWidth;
        // Entry 7 lands in column 1 of row 1, at x 180 and y 230.
        const float y = static_cast<float>(i / kColumns) * kCellHeight;
        const Rect picture{x + (kCellWidth - kPicture) / 2, y + 12, kPicture, kPicture};
        // The tile reaches 6 pixels past the picture on each side and is drawn first; its colour
        // is what the pixel check compares with.
        renderer.FillRoundedRect({picture.x - 6, picture.y - 6, kPicture + 12, kPicture + 12}, 20, Color::Hex(0xFFE2C2));
        renderer.DrawPicture(entry.picture, picture, {0, 0, 1, 1}, Color::White());
        pictureRects.push_back(picture);
        // Shrinks a long name step by step to fit 172 pixels, but not below 12, where a name that
        // is still too long runs over its cell.
        float fontSize = 20.0F;
        while (fontSize > 12.0F && renderer.MeasureText(name->second, fontSize, true).x > kCellWidth - 8) fontSize -= 1.0F;
        const Vec2 textSize = renderer.MeasureText(name->second, fontSize, true);
        renderer.DrawText(name->second, {x + (kCellWidth - textSize.x) / 2, y + 170}, fontSize, true, Color::Hex(0x3B2A24));
    }
    renderer.EndFrame();
    sheet.SavePng(std::filesystem::path(LL_TEST_BINARY_DIR) / "catalogue_pictures.png");

    // A picture that drew nothing leaves its tile's plain colour everywhere inside it.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Rect& r = pictureRects[i];
        int differing = 0;
        // Steps of 7 across 140 pixels give 20 by 20, or 400 samples for each picture.
        for (int py = static_cast<int>(r.y); py < static_cast<int>(r.y + r.h); py += 7) {
            for (int px = static_cast<int>(r.x); px < static_cast<int>(r.x + r.w); px += 7) {
                const Color c = sheet.PixelAt(px, py);
                const Color tile = Color::Hex(0xFFE2C2);
                // The small allowance keeps rounding of the tile's colour from counting as
                // drawing.
                if (std::abs(c.r - tile.r) + std::abs(c.g - tile.g) + std::abs(c.b - tile.b) > 0.1F) ++differing;
            }
        }
        // At least 21 of the 400 samples must differ, about one in twenty, so thin pictures still
        // pass.
        EXPECT_GT(differing, 20) << entries[i].nameKey << " (" << entries[i].picture << ") draws nothing";
    }
}

}  // namespace
}  // namespace ll::test

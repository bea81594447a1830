#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/render/PictureNames.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlOffscreen.h"

namespace ll {
namespace {

// Gives the message of the runtime_error the action throws, or "no error" when it returns
// normally. Exceptions of other types are not caught here and fail the test.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace

TEST(DrawingFiles, AMissingFontStopsWithOneLineNamingIt) {
    FontFiles files;
    // Only the bold file is replaced, so the message has to name this one.
    files.bold = "/nowhere/NotoSans-Bold.ttf";
    EXPECT_EQ(ErrorOf([&] { SdlFonts fonts(files); }), "Missing font file: /nowhere/NotoSans-Bold.ttf");
}

TEST(DrawingFiles, PictureNamesAreCheckedAgainstTheArtFolder) {
    const auto folder = std::filesystem::path(LL_TEST_BINARY_DIR) / "picture_names";
    std::filesystem::create_directories(folder / "heads");
    { std::ofstream(folder / "heads" / "happy.png") << "not really a png"; }
    const std::filesystem::path before = Pictures::ArtFolder();
    Pictures::SetArtFolder(folder);

    EXPECT_EQ(ErrorOf([] { Pictures::Validate(""); }), "no error");
    EXPECT_EQ(ErrorOf([] { Pictures::Validate("emoji:🚗"); }), "no error");
    EXPECT_EQ(ErrorOf([] { Pictures::Validate("art:heads/happy"); }), "no error");
    EXPECT_EQ(ErrorOf([] { Pictures::Validate("art:heads/sad"); }),
              "Missing picture file: " + (folder / "heads/sad.png").string());
    EXPECT_EQ(ErrorOf([] { Pictures::Validate("car.png"); }), "Unknown picture name \"car.png\" (expected emoji:… or art:…)");

    // Drawing a picture looks it up the same way, and a damaged file is named too.
    SdlFonts fonts;
    SdlOffscreen target(64, 64, fonts);
    EXPECT_EQ(ErrorOf([&] {
                  target.Target().DrawPicture("art:heads/happy", {0, 0, 10, 10}, {0, 0, 1, 1}, Color::White());
              }),
              "Unreadable picture file: " + (folder / "heads/happy.png").string());
    EXPECT_EQ(ErrorOf([&] { target.Target().PictureSize("art:heads/sad"); }),
              "Missing picture file: " + (folder / "heads/sad.png").string());
    Pictures::SetArtFolder(before);
}

// A start checks all the manifest's pictures with one checker: it must answer every name as a
// lookup of its own would, also for files it did not see when it listed their folder.
TEST(DrawingFiles, ACheckerAnswersAsOneLookupPerPicture) {
    const auto folder = std::filesystem::path(LL_TEST_BINARY_DIR) / "picture_checker";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "heads" / "folder.png");
    { std::ofstream(folder / "heads" / "happy.png") << "png"; }
    { std::ofstream(folder / "top.png") << "png"; }
    { std::ofstream(folder / "heads" / "happy.jpg") << "jpg"; }
    std::filesystem::create_symlink(folder / "heads" / "happy.png", folder / "heads" / "linked.png");
    const std::filesystem::path before = Pictures::ArtFolder();
    Pictures::SetArtFolder(folder);

    Pictures::Checker checker;
    const auto check = [&](const std::string& picture) {
        const std::string alone = ErrorOf([&] { Pictures::Validate(picture); });
        EXPECT_EQ(ErrorOf([&] { checker.Validate(picture); }), alone) << picture;
    };
    for (const std::string picture :
         {"", "emoji:🚗", "art:heads/happy", "art:heads/happy", "art:heads/sad", "car.png", "art:top", "art:nowhere/x",
          "art:heads/../top", "art:heads/linked", "art:heads/folder", "art:heads/happy.jpg", "art:heads/", "art:"}) {
        check(picture);
    }
    EXPECT_EQ(ErrorOf([&] { checker.Validate("art:heads/sad"); }),
              "Missing picture file: " + (folder / "heads/sad.png").string());
    { std::ofstream(folder / "heads" / "late.png") << "png"; }
    EXPECT_EQ(ErrorOf([&] { checker.Validate("art:heads/late"); }), "no error");
    Pictures::SetArtFolder(before);
    std::filesystem::remove_all(folder);
}

}  // namespace ll

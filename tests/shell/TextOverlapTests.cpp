// Every page and panel of the game screen with each text at its longest (the longer of its
// English and Russian, the longest name a player may type), measured with the game's own
// fonts, at the designed text size and at the largest the settings offer: no two texts on
// screen may run into one another, and none is cut short.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "catalogue/Catalogue.h"
#include "catalogue/ItemsController.h"
#include "chance/Roulette.h"
#include "chance/SlotController.h"
#include "core/Player.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextMeasure.h"
#include "foundation/LocalizationController.h"
#include "foundation/SaveManager.h"
#include "platform/PreferencesStore.h"
#include "platform/Utf8.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlOffscreen.h"
#include "shell/LocalizatedText.h"
#include "shell/Settings.h"
#include "support/GameFixture.h"
#include "support/ScreenChecks.h"
#include "views/catalogue/FinancesTab.h"
#include "views/phone/MessageController.h"

namespace ll::testing {
namespace {

// Run in each language: the texts built by the screens themselves (durations, counted words,
// formatted lines) are in the chosen one; and at each end of the text sizes.
class LongestTexts : public GameSceneTest, public ::testing::WithParamInterface<std::tuple<Language, int>> {
protected:
    void PrepareLife() override {
        // The longest name the name field takes, of wide letters.
        SaveManager::SavePlayerName("Максимилиана Вандербильт");
        Prefs::SetInt(LocalizationController::KEY_SaveLocalization, static_cast<int>(std::get<0>(GetParam())));
    }

    void SetUp() override {
        GameSceneTest::SetUp();
        fonts_ = std::make_unique<SdlFonts>();
        target_ = std::make_unique<SdlOffscreen>(1080, 1920, *fonts_);
        MeasureTextWith(target_->Target());
        Player::SetDateBirth(Player::DateCurrent().AddYears(-30));
        Player::SetMoney(123'456'789);
        Settings::Instance().ClickTextSize(std::get<1>(GetParam()));
    }
    void TearDown() override {
        TextMeasurer::SetScale(1.0F);
        TextMeasurer::Install(nullptr);
        target_.reset();
        fonts_.reset();
        GameSceneTest::TearDown();
    }

    // Each text of the dictionary in its longer language.
    static void FillLongest() {
        ScreenChecks::Walk([](Object& object) {
            const auto* keyed = object.GetComponent<LocalizatedText>();
            Label* label = object.GetComponent<Label>();
            if (keyed == nullptr || label == nullptr) return;
            const auto record = LocalizationController::GetRecord(keyed->key);
            if (!record) return;
            const bool russianLonger = Utf8::CodePoints(record->russian) > Utf8::CodePoints(record->english);
            label->SetText(russianLonger ? record->russian : record->english);
        });
    }

    void Look(const std::string& where) {
        for (int i = 0; i < 10 && MessageController::IsActive(); ++i) {
            MessageController::CloseMessage();
            Frames(40);
        }
        FillLongest();
        Frames(1);
        for (const std::string& overlap : ScreenChecks::OverlappingTexts()) ADD_FAILURE() << where << ": " << overlap;
        for (const std::string& cut : ScreenChecks::ClippedTexts()) ADD_FAILURE() << where << ": " << cut;
    }

private:
    std::unique_ptr<SdlFonts> fonts_;
    std::unique_ptr<SdlOffscreen> target_;
};

TEST_P(LongestTexts, NoTwoTextsRunIntoOneAnotherOnAnyPageOrPanel) {
    for (const char* key : {"Family03", "Cat1", "Home05", "Car03"}) {
        if (Item* item = ItemsController::Instance().Records().FindItem(key)) ItemsController::SetItem(item, true);
    }
    ScreenChecks::EveryPage([this](const std::string& where) { Look(where); });
    ASSERT_TRUE(ScreenChecks::Tap("**/Categories/Clothes/Button"));
    ASSERT_TRUE(ScreenChecks::Tap("**/Cloth01"));
    Look("the item panel");
    ASSERT_TRUE(ScreenChecks::Tap("Canvas/TabBar/Life/Button"));
    Settings::Instance().ShowSetting(false);
    Look("the settings");
    Settings::Instance().HideSetting();
    FinancesTab::Open();
    Look("the finances");
    FinancesTab::Instance()->Close();
    Roulette::Instance().Show();
    Look("the roulette");
    Roulette::Instance().Close();
    SlotController::Instance().Show();
    Look("the slot machine");
    SlotController::Instance().PressAskDown();
    Frames(60);
    Look("the slot's rules");
    SlotController::Instance().CloseHelp();
    SlotController::Instance().Close();
    Frames(30);
    ScreenChecks::EveryPanel([this](const std::string& where) { Look(where); });
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesAndTextSizes, LongestTexts,
                         ::testing::Combine(::testing::Values(Language::en, Language::ru), ::testing::Values(100, 150)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == Language::en ? "English" : "Russian") +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace ll::testing

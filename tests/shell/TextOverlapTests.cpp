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
#include "engine/Console.h"
#include "chance/Roulette.h"
#include "chance/SlotController.h"
#include "core/Player.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextMeasure.h"
#include "foundation/LifeHistory.h"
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
#include "views/saves/Menu.h"
#include "views/saves/MenuArchiveForms.h"
#include "views/saves/MenuSaveForm.h"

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
    FinancesTab::Instance().Close();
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

// The windows over the game screen that the walk of every panel leaves out, each brought up as
// the driver does, by its console names.
TEST_P(LongestTexts, NoTwoTextsRunIntoOneAnotherInTheRestOfTheWindowsOverTheGame) {
    const auto show = [this](const std::string& where, std::initializer_list<std::vector<std::string>> calls) {
        for (const std::vector<std::string>& call : calls) Console::Call(call.front(), {call.begin() + 1, call.end()});
        Frames(60);
        Look(where);
    };
    show("the rate-us prompt", {{"RateUsController.Open"}});
    show("the rate-us prompt, rated low", {{"RateUsController.ClickStar", "2"}});
    show("the shop's item",
         {{"RateUsController.ClickLazy"}, {"ShopController.Show"}, {"ShopController.ShowContent", "ClothPremium1"}});
    show("the farewell of old age", {{"ShopController.CloseItem"}, {"ShopController.Hide"}, {"GameOver.Die", "Age"}});
}

// The menu's lists of lives and the cards of a life lost and a life won, each with its chart.
TEST_P(LongestTexts, NoTwoTextsRunIntoOneAnotherInTheMenusListsAndArchiveCards) {
    LifeHistory history;
    for (int month = 18 * 12; month < 80 * 12; ++month) {
        history.Append({month, int64_t{month} * 250'000, 70.0F, 60.0F, 1 + month % 8, 0});
    }
    const auto store = [&history](bool revivable, DeathType death) {
        SaveManager::StartNewGame();
        SaveManager::SavePlayerName("Максимилиана Вандербильт");
        SaveManager::SaveAvailable(true);
        SaveManager::SaveRevivalable(revivable);
        SaveManager::SaveDeathType(static_cast<int>(death));
        SaveManager::SaveLifeHistory(history.Text());
        return SaveManager::CurrentSaveIndex();
    };
    store(true, DeathType::NotDead);
    store(true, DeathType::Health);
    const int lost = store(false, DeathType::Age);
    const int won = store(false, DeathType::Win);
    SaveManager::SetCurrentSaveIndex(-1);
    Engine::Get().LoadScene("Menu");
    Frames(10);
    Menu& menu = Menu::Instance();
    menu.ClickOpenContinue();
    Frames(60);
    ASSERT_GE(menu.continueList->Children().size(), 3U);  // the two lives stored here among them
    Look("the lives to continue");
    menu.ClickOpenArchive();
    Frames(60);
    Look("the archive");
    for (const auto& [slot, where] : {std::pair{lost, "the card of a life lost"}, std::pair{won, "the card of a life won"}}) {
        for (const auto& entry : menu.archiveList->Children()) {
            SaveForm* form = entry->GetComponent<SaveForm>();
            if (form != nullptr && form->saveIndex == slot) form->ClickShowEpitaph();
        }
        Frames(90);
        ASSERT_TRUE(menu.loseArchiveForm->IsActive() || menu.winArchiveForm->IsActive()) << where;
        Look(where);
        menu.Back();
        Frames(60);
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesAndTextSizes, LongestTexts,
                         ::testing::Combine(::testing::Values(Language::en, Language::ru), ::testing::Values(100, 150)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == Language::en ? "English" : "Russian") +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace ll::testing

// The menu scene: the lists built from the store, the creation screen, a new life, deleting a
// life, the archive card after a victory, and the passage into the game.

#include <gtest/gtest.h>

#include <limits>

#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "foundation/SaveManager.h"
#include "platform/PreferencesStore.h"
#include "shell/SceneChangeManager.h"
#include "support/GameFixture.h"
#include "views/saves/CharacterCreationController.h"
#include "views/saves/Menu.h"
#include "views/saves/MenuArchiveForms.h"
#include "views/saves/MenuSaveForm.h"
#include "views/saves/StartFaceButton.h"

namespace ll {
namespace {

// Runs the menu scene against lives written straight to the save store, then checks what the
// lists, cards and creation screen make of them. Lives have to be stored before OpenMenu, since
// the tests read the lists as built when the scene loads; opening the menu again rebuilds them
// from the store. Taps go through the engine as a player's would, while some steps call the menu's
// click handlers directly. The later tests follow a new life from the face grid into the game
// scene, and two plain tests check name and layout arithmetic with no scene at all.
class MenuTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGame();
        // This request is static, so one left by an earlier test would open a card here; -1 means
        // that none is waiting.
        Menu::needOpenSaveIndexAfterLoad = -1;
    }
    void OpenMenu() {
        Engine::Get().LoadScene("Menu");
        Frames(2);
    }
    // A stored life in a new slot.
    int StoreLife(const std::string& name, bool revivable, int deathType) {
        // Starting a game makes the new slot current, and the saves below name no slot, so they
        // land in it. The index is read before the current slot is put back to -1, which leaves
        // the menu with no life in play.
        SaveManager::StartNewGame();
        const int slot = SaveManager::CurrentSaveIndex();
        SaveManager::SavePlayerName(name);
        SaveManager::SaveAvailable(true);
        SaveManager::SaveRevivalable(revivable);
        SaveManager::SaveDeathType(deathType);
        SaveManager::SetCurrentSaveIndex(-1);
        return slot;
    }
    Object& Find(const std::string& path) {
        Object* object = Engine::Get().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    // Returns whether the engine delivered the tap, so a button that is switched off gives false
    // instead of failing here.
    bool Tap(const std::string& path) { return Engine::Get().Tap(Find(path)); }
    Menu& TheMenu() { return Menu::Instance(); }
};

TEST_F(MenuTest, WithNoLivesBothListsAreEmptyAndTheirButtonsOff) {
    OpenMenu();
    EXPECT_TRUE(Find("Canvas/Continue/EmptyNote").ActiveSelf());
    EXPECT_TRUE(Find("Canvas/Archive/EmptyNote").ActiveSelf());
    EXPECT_FALSE(Tap("Canvas/Main/ContinueButton"));
    EXPECT_FALSE(Tap("Canvas/Main/ArchiveButton"));
}

TEST_F(MenuTest, RevivableLivesAreContinuedAndFinishedOnesArchivedNewestFirst) {
    StoreLife("Ann", true, 0);
    StoreLife("Bob", true, 2);  // dead, but not left through the death screen: still revivable
    StoreLife("Cid", false, 3);
    const int deleted = StoreLife("Dee", false, 4);
    // Clearing the available flag is what deletes a life: Dee would otherwise be a second archived
    // card beside Cid.
    SaveManager::SaveAvailable(false, deleted);
    OpenMenu();
    const auto& continues = TheMenu().continueList->Children();
    // Two cards make three children, because child 0 is not a card. Cards start at index 1, with
    // the higher slot first: Bob from slot 1, then Ann from slot 0.
    ASSERT_EQ(continues.size(), 3U);
    EXPECT_EQ(continues[1]->GetComponent<SaveForm>()->playerName, "Bob");
    EXPECT_EQ(continues[2]->GetComponent<SaveForm>()->playerName, "Ann");
    ASSERT_EQ(TheMenu().archiveList->Children().size(), 2U);
    EXPECT_FALSE(Find("Canvas/Continue/EmptyNote").ActiveSelf());
    EXPECT_TRUE(Tap("Canvas/Main/ContinueButton"));
    EXPECT_EQ(TheMenu().CurrentScreen(), Menu::Screen::Continue);
}

TEST_F(MenuTest, ACountOfLivesEditedToBillionsListsTheStoredLivesAtOnce) {
    StoreLife("Ann", true, 0);
    StoreLife("Bob", false, 3);
    // The stored count now claims far more slots than the two that exist. A menu that walked every
    // claimed slot would take billions of steps, so both lists must come out right without that
    // walk.
    SaveManager::SetSavesCount(std::numeric_limits<int>::max());
    OpenMenu();
    ASSERT_EQ(TheMenu().continueList->Children().size(), 2U);
    EXPECT_EQ(TheMenu().continueList->Children()[1]->GetComponent<SaveForm>()->playerName, "Ann");
    ASSERT_EQ(TheMenu().archiveList->Children().size(), 2U);
    EXPECT_EQ(TheMenu().archiveList->Children()[1]->GetComponent<SaveForm>()->playerName, "Bob");
    EXPECT_EQ(SaveManager::SavesCount(), std::numeric_limits<int>::max()) << "the menu only reads the count";
}

TEST_F(MenuTest, AFinishedCardShowsItsLastGameDateAsTheDeathDate) {
    const int slot = StoreLife("Eve", false, 2);
    SaveManager::SavePlayerDateBirth(DateTime::Make(2001, 2, 3), slot);
    // The hour and minute are stored too, but the card prints the day alone.
    SaveManager::SavePlayerDateCurrent(DateTime::Make(2040, 11, 9, 15, 30), slot);
    OpenMenu();
    SaveForm& card = *TheMenu().archiveList->Children()[1]->GetComponent<SaveForm>();
    EXPECT_EQ(card.birthText->Text(), "03.02.2001");
    EXPECT_EQ(card.deathText->Text(), "09.11.2040");
    EXPECT_FALSE(card.continuePart->ActiveSelf());
}

TEST_F(MenuTest, DeletingFromTheArchiveCardClosesItAndTheLifeStaysGone) {
    const int slot = StoreLife("Fay", false, 3);
    OpenMenu();
    SaveForm& card = *TheMenu().archiveList->Children()[1]->GetComponent<SaveForm>();
    card.ClickShowEpitaph();
    Frames(4);
    ASSERT_TRUE(TheMenu().loseArchiveForm->IsActive());
    EXPECT_EQ(TheMenu().loseArchiveForm->nameText->Text(), "Fay");
    // Deleting takes two steps: the card's button only brings up the confirmation panel, and the
    // menu's own ClickDelete then removes the life the card was showing.
    TheMenu().loseArchiveForm->ClickDelete();
    EXPECT_TRUE(TheMenu().deletePanel->ActiveSelf());
    TheMenu().ClickDelete();
    Frames(1);
    EXPECT_FALSE(TheMenu().loseArchiveForm->IsActive());
    // Only the availability flag changes, which is why the name can still be read from the same
    // slot below.
    EXPECT_FALSE(SaveManager::LoadAvailable(slot));
    EXPECT_EQ(TheMenu().archiveList->Children().size(), 1U);
    EXPECT_EQ(SaveManager::LoadPlayerName(slot), "Fay");  // the other entries stay
    // The closed card keeps no hold on the deleted life: its delete button asks for nothing more.
    TheMenu().loseArchiveForm->ClickDelete();
    EXPECT_FALSE(TheMenu().deletePanel->ActiveSelf());

    // A second load builds the list from the store again, showing that the deletion was saved and
    // not just taken off the screen.
    OpenMenu();
    EXPECT_EQ(TheMenu().archiveList->Children().size(), 1U);
    StoreLife("Gus", true, 0);
    // Fay had slot 0 and Gus gets slot 1, so the count is 0 + 2 = 2; reusing the deleted slot
    // would have left it at 1.
    EXPECT_EQ(SaveManager::SavesCount(), slot + 2);  // the slot number is not reused
}

TEST_F(MenuTest, AfterAVictoryTheMenuOpensOnThatLifesVictoryCard) {
    const int slot = StoreLife("Hal", false, 1);
    // The request takes its slot from the current save, so the slot must be set before the call.
    // Clearing it afterwards shows that the menu relies on the remembered request and not on the
    // current save.
    SaveManager::SetCurrentSaveIndex(slot);
    Menu::OpenArchiveAfterFinish();
    SaveManager::SetCurrentSaveIndex(-1);
    OpenMenu();
    Frames(4);
    EXPECT_TRUE(TheMenu().winArchiveForm->IsActive());
    EXPECT_FALSE(TheMenu().loseArchiveForm->IsActive());
    // The request is used up by the load that honours it; otherwise every later visit to the menu
    // would open the card again.
    EXPECT_EQ(Menu::needOpenSaveIndexAfterLoad, -1);
    // The back key closes the card first, then goes to the main screen.
    TheMenu().ClickOpenArchive();
    Input::Back();
    EXPECT_FALSE(TheMenu().winArchiveForm->IsActive());
    EXPECT_EQ(TheMenu().CurrentScreen(), Menu::Screen::Archive);
    Input::Back();
    EXPECT_EQ(TheMenu().CurrentScreen(), Menu::Screen::Main);
}

TEST(NewLifeName, EmptyGivesTheDefaultOfTheSexAndBlanksAreKept) {
    EXPECT_EQ(Menu::NewLifeName("", Sex::Male), "John Doe");
    EXPECT_EQ(Menu::NewLifeName("", Sex::Female), "Jane Doe");
    // Only a string of length zero gets a default name. Three blanks are not trimmed and count as
    // a name the player typed.
    EXPECT_EQ(Menu::NewLifeName("   ", Sex::Female), "   ");
    EXPECT_EQ(Menu::NewLifeName("Zoë", Sex::Male), "Zoë");
}

TEST(FaceGrid, CellsAndGapsFillTheContainerExactly) {
    const FaceGridLayout layout = FaceGridLayout::For(1000.0F, 600.0F);
    EXPECT_FLOAT_EQ(layout.cell.x, 1000.0F * 0.82F / 3.0F);
    EXPECT_FLOAT_EQ(layout.cell.y, 600.0F * 0.84F / 2.0F);
    // The cells take 82% of the width, and the other 180 is split into four equal parts, two
    // paddings and two gaps, of 45 each. In height 16% of 600 is 96, shared by two paddings and
    // one gap, 32 each.
    EXPECT_FLOAT_EQ(layout.spacing.x, 45.0F);
    EXPECT_FLOAT_EQ(layout.spacing.y, 32.0F);
    EXPECT_FLOAT_EQ(layout.paddingLeft + 3 * layout.cell.x + 2 * layout.spacing.x + layout.paddingRight, 1000.0F);
    // The second row starts below the top padding, one cell of 252 and one gap: 316 in all.
    EXPECT_FLOAT_EQ(layout.CellPosition(2, 1).y, 32.0F + 252.0F + 32.0F);
    // Paddings are whole numbers, halves going to the even neighbour: 22.5 -> 22, 13.5 -> 14.
    const FaceGridLayout halves = FaceGridLayout::For(500.0F, 253.125F);
    // Here 18% of 500 is 90, a quarter of which is 22.5; 16% of 253.125 is 40.5, a third of which
    // is 13.5. Rounding halves up would give 23 on the left.
    EXPECT_FLOAT_EQ(halves.paddingLeft, 22.0F);
    EXPECT_FLOAT_EQ(halves.paddingTop, 14.0F);
}

TEST_F(MenuTest, TheGridHasSixFacesMaleFirstAndIsBuiltOnce) {
    OpenMenu();
    EXPECT_TRUE(Tap("Canvas/Main/NewGameButton"));
    Frames(2);
    auto& creation = CharacterCreationController::Instance();
    ASSERT_TRUE(creation.GridBuilt());
    // The three men come first and the three women after them, each in the order White, Black,
    // Asian, so index 2 is the Asian man and index 4 the Black woman. Other tests pick faces by
    // these numbers.
    ASSERT_EQ(creation.Faces().size(), 6U);
    EXPECT_EQ(creation.Faces()[0]->image->picture, "art:heads/white_male_young_default");
    EXPECT_EQ(creation.Faces()[5]->image->picture, "art:heads/asian_female_young_default");
    EXPECT_TRUE(creation.Faces()[0]->selectedObjects.front()->ActiveSelf());

    Engine::Get().Tap(creation.Faces()[4]->GetObject());
    EXPECT_EQ(creation.SelectedRace, Race::Black);
    EXPECT_EQ(creation.SelectedSex, Sex::Female);
    EXPECT_EQ(creation._richController.head->picture, "art:heads/black_female_young_happy");
    EXPECT_EQ(creation._poorController.clothes->picture, "art:clothes/female_none");
    EXPECT_FALSE(creation.Faces()[0]->selectedObjects.front()->ActiveSelf());

    TheMenu().ClickBackToMain();
    const StartFaceButton* first = creation.Faces()[0];
    TheMenu().ClickCreateCharacter();
    Frames(2);
    // Comparing addresses shows that the same button objects are still there, so the grid was not
    // rebuilt on the second visit and the earlier choice survives with it.
    EXPECT_EQ(creation.Faces()[0], first);
    EXPECT_EQ(creation.SelectedSex, Sex::Female);
}

TEST_F(MenuTest, StartingANewLifeStoresTheCharacterAndOpensTheGameWithTheClockHeld) {
    OpenMenu();
    Tap("Canvas/Main/NewGameButton");
    Frames(2);
    Engine::Get().Tap(CharacterCreationController::Instance().Faces()[2]->GetObject());  // Asian male
    EXPECT_TRUE(Tap("Canvas/Creation/ChooseStep/NextButton"));
    EXPECT_FALSE(Find("Canvas/Creation/ChooseStep").ActiveSelf());
    TheMenu().nameField->SetText("Kim");
    EXPECT_TRUE(Tap("Canvas/Creation/NameStep/NameCard/TutorialToggle"));
    EXPECT_TRUE(Tap("Canvas/Creation/NameStep/StartButton"));

    // The switch starts on when no life has been played, so the single tap above turned it off.
    // That marks the tutorial as complete in the preferences and as disabled in the new slot.
    EXPECT_EQ(Prefs::GetInt(SaveManager::KEY_TutorComplete, 0), 1);
    EXPECT_EQ(SaveManager::SavesCount(), 1);
    EXPECT_EQ(SaveManager::LoadPlayerName(0), "Kim");
    EXPECT_EQ(SaveManager::LoadPlayerRace(0), Race::Asian);
    EXPECT_FALSE(SaveManager::LoadTutorEnabled(0));
    EXPECT_TRUE(SceneChangeManager::IsBlindingNow());

    // Through the fade and the load: the clock is held until the screen is revealed.
    bool heldOnGameScene = false;
    // The 240 frames leave time for the fade out, the load and the fade in. The clock is sampled
    // only while the game scene is being revealed, and the flag stays false if that stage is never
    // seen, so skipping it fails the test.
    for (int frame = 0; frame < 240; ++frame) {
        Frames(1);
        if (Engine::Get().ActiveSceneName() == "Game" && SceneChangeManager::IsDeBlindingNow()) {
            heldOnGameScene = heldOnGameScene || TimeController::Instance().isStoped();
        }
    }
    EXPECT_EQ(Engine::Get().ActiveSceneName(), "Game");
    EXPECT_TRUE(heldOnGameScene);
    EXPECT_FALSE(SceneChangeManager::IsBlindingNow());
    EXPECT_FALSE(SceneChangeManager::IsDeBlindingNow());
    EXPECT_FALSE(TimeController::Instance().isStoped());
    EXPECT_EQ(Player::PlayerName(), "Kim");
}

TEST_F(MenuTest, AnEmptyNameFieldShowsTheNameTheLifeWillStartUnder) {
    OpenMenu();
    Tap("Canvas/Main/NewGameButton");
    Frames(2);
    EXPECT_EQ(TheMenu().nameField->placeholder, "John Doe");                             // the first face is a man's
    Engine::Get().Tap(CharacterCreationController::Instance().Faces()[4]->GetObject());  // Black female
    EXPECT_TRUE(Tap("Canvas/Creation/ChooseStep/NextButton"));
    EXPECT_EQ(TheMenu().nameField->placeholder, "Jane Doe");
    EXPECT_TRUE(Tap("Canvas/Creation/NameStep/StartButton"));
    // The field was left empty, so the stored name is the default for the chosen sex, the same one
    // the placeholder promised.
    EXPECT_EQ(SaveManager::LoadPlayerName(0), "Jane Doe");
}

TEST_F(MenuTest, TheTutorialSwitchStartsOnOnlyBeforeTheFirstLife) {
    OpenMenu();
    EXPECT_TRUE(TheMenu().tutorialToggle->IsOn());
    // The preference outlives the scene, and the switch reads it on the next load, so the menu has
    // to be opened again to see the change.
    Prefs::SetInt(SaveManager::KEY_TutorComplete, 1);
    OpenMenu();
    EXPECT_FALSE(TheMenu().tutorialToggle->IsOn());
}

}  // namespace
}  // namespace ll

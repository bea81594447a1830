/*
 * Builds the menu's save cards from the stored slots and moves the player between its screens,
 * into a new life or back into a saved one. Start makes the cards, sorts them into the continue
 * and archive lists, shows the main screen and then opens an archive card if one was asked for
 * before the load. Both ways into play write or select the slot first and then go through
 * StartLoading. Deleting takes two steps: OpenDeleteSave remembers the card in saveFormBuffer, and
 * ClickDelete acts on it.
 */
#include "views/saves/Menu.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "foundation/SaveManager.h"
#include "platform/PreferencesStore.h"
#include "publisher/AnalyticsAdapter.h"
#include "shell/SceneChangeManager.h"
#include "shell/Settings.h"
#include "views/saves/CharacterCreationController.h"
#include "views/saves/MenuArchiveForms.h"
#include "views/saves/MenuSaveForm.h"
#include "views/saves/MenuSceneLoadAnim.h"

namespace ll {
namespace {

// A list's first child is its permanent header; the cards follow it.
void ClearList(Object* list) {
    if (list == nullptr) return;
    const auto& children = list->Children();
    for (size_t i = 1; i < children.size(); ++i) children[i]->Destroy();
}

int CardCount(const Object* list) {
    if (list == nullptr) return 0;
    int count = 0;
    // Destroyed cards can still be among the children, so they are skipped: a header, one
    // destroyed card and one live card count as 1.
    for (size_t i = 1; i < list->Children().size(); ++i) count += list->Children()[i]->IsDestroyed() ? 0 : 1;
    return count;
}

}  // namespace

void Menu::OnEnabled() {
    // Before any card reads a slot: lives of the earlier format are copied over once.
    SaveManager::CheckSaveVersion();
    Listen(Input::BackPressed, [this] {
        // Uses TryInstance so that a press of back does not need the settings to exist. While they
        // are shown, or a scene is loading, the press is ignored here.
        const bool settingsOpen = Settings::TryInstance() != nullptr && Settings::TryInstance()->IsShown();
        if (!settingsOpen && !SceneChangeManager::IsLoadingNow()) Back();
    });
}

void Menu::Start() {
    // Has to come before the archive lookup below, which searches the saveForms filled here.
    BuildLists();
    if (tutorialToggle != nullptr) {
        // The tutorial is offered until a first life has been started, as ClickNewGameStart sets
        // this key to 1. An absent key reads as 0, so the toggle starts on.
        tutorialToggle->SetIsOnWithoutNotify(Prefs::GetInt(SaveManager::KEY_TutorComplete, 0) == 0);
    }
    ShowScreen(Screen::Main);
    if (needOpenSaveIndexAfterLoad >= 0) {
        for (SaveForm* form : saveForms) {
            if (form->saveIndex == needOpenSaveIndexAfterLoad) OpenArchiveOne(*form);
        }
        // The request is static and outlives this menu, so it is cleared to open the card once and
        // not on every later load.
        needOpenSaveIndexAfterLoad = -1;
    }
}

void Menu::BuildLists() {
    saveForms.clear();
    ClearList(continueList);
    ClearList(archiveList);
    for (const int slot : SaveManager::StoredSlots()) {
        // ClickDelete only marks a slot as unavailable, so a deleted life is filtered out here.
        if (!SaveManager::LoadAvailable(slot)) continue;
        Object* list = SaveManager::LoadRevivalable(slot) ? continueList : archiveList;
        if (list == nullptr || !saveFormTemplate) continue;
        // Each card goes directly under the header and pushes the earlier ones down: slots visited
        // as 0, 1, 2 are listed as 2, 1, 0.
        SaveForm& form = saveFormTemplate(*list);
        // Second child: the newest life comes first.
        form.GetObject().SetSiblingIndex(1);
        saveForms.push_back(&form);
        form.Initiate(slot);
    }
    RefreshListStates();
}

void Menu::RefreshListStates() {
    const int continues = CardCount(continueList);
    const int archived = CardCount(archiveList);
    if (continueEmpty != nullptr) continueEmpty->SetActive(continues == 0);
    if (archiveEmpty != nullptr) archiveEmpty->SetActive(archived == 0);
    for (auto [button, enabled] : {std::pair{continueButton, continues > 0}, std::pair{archiveButton, archived > 0}}) {
        if (button == nullptr) continue;
        button->interactable = enabled;
        // A button that cannot be used looks faded.
        button->GetObject().rect.alpha = enabled ? 1.0F : 0.45F;
    }
}

void Menu::ShowScreen(Screen screen) {
    current_ = screen;
    Object* shown = screens[static_cast<size_t>(screen)];
    for (Object* object : screens) {
        // The comparison is by object, not by screen, so a panel shared by the old and the new
        // screen is not switched off and on again.
        if (object != nullptr && object != shown) object->SetActive(false);
    }
    if (shown != nullptr) shown->SetActive(true);
}

void Menu::Back() {
    if (winArchiveForm != nullptr && winArchiveForm->IsActive()) {
        winArchiveForm->ClickMenu();
    } else if (loseArchiveForm != nullptr && loseArchiveForm->IsActive()) {
        loseArchiveForm->ClickMenu();
    } else {
        ClickBackToMain();
    }
}

void Menu::ClickCreateCharacter() {
    ShowScreen(Screen::CharacterCreation);
    CharacterCreationController::Instance().LoadGrid();
}

void Menu::ClickPrepareCharacter() {
    ShowScreen(Screen::CharacterCreation);
    CharacterCreationController::Instance().ProcessNext();
}

std::string Menu::NewLifeName(const std::string& typed, Sex sex) {
    // Only an empty field gets a default name; a name made of spaces is kept as typed.
    if (!typed.empty()) return typed;
    return sex == Sex::Male ? "John Doe" : "Jane Doe";
}

void Menu::ClickNewGameStart() {
    const CharacterCreationController& creation = CharacterCreationController::Instance();
    const std::string name = NewLifeName(nameField != nullptr ? nameField->Text() : "", creation.SelectedSex);
    Prefs::SetInt(SaveManager::KEY_TutorComplete, 1);
    // The save calls below name no slot, so the new life must exist before its name, race, sex and
    // tutorial choice are written.
    SaveManager::StartNewGame();
    SaveManager::SavePlayerName(name);
    SaveManager::SaveRace(creation.SelectedRace);
    SaveManager::SaveSex(creation.SelectedSex);
    SaveManager::SaveTutorEnabled(tutorialToggle != nullptr && tutorialToggle->IsOn());
    AnalyticsAdapter::LogCharacterSelect(creation.SelectedSex, creation.SelectedRace);
    StartLoading();
}

void Menu::ContinueGame(int saveIndex) {
    SaveManager::SetCurrentSaveIndex(saveIndex);
    StartLoading();
}

void Menu::StartLoading() {
    if (loadAnim != nullptr) loadAnim->GetObject().SetActive(true);
    SceneChangeManager::OpenGame();
}

void Menu::ClickSettings() { Settings::Instance().ShowSetting(true); }

void Menu::ClickCloseSaveFail() {
    if (saveFailPanel != nullptr) saveFailPanel->SetActive(false);
}

void Menu::OpenDeleteSave(SaveForm& form) {
    saveFormBuffer = &form;
    if (deletePanel != nullptr) deletePanel->SetActive(true);
}

void Menu::ClickDelete() {
    // An open archive card still points at the life being deleted. Closing it first clears that
    // pointer before the save card is destroyed.
    if (winArchiveForm != nullptr && winArchiveForm->IsActive()) winArchiveForm->ClickMenu();
    if (loseArchiveForm != nullptr && loseArchiveForm->IsActive()) loseArchiveForm->ClickMenu();
    if (saveFormBuffer != nullptr) {
        SaveManager::SaveAvailable(false, saveFormBuffer->saveIndex);
        // The pointer leaves saveForms before its object is destroyed, so the list keeps no
        // dangling entry. RefreshListStates then counts without the destroyed card and may disable
        // a list's button.
        std::erase(saveForms, saveFormBuffer);
        saveFormBuffer->GetObject().Destroy();
        saveFormBuffer = nullptr;
    }
    if (deletePanel != nullptr) deletePanel->SetActive(false);
    RefreshListStates();
}

void Menu::ClickCloseDelete() {
    if (deletePanel != nullptr) deletePanel->SetActive(false);
}

void Menu::OpenArchiveOne(SaveForm& form) {
    Menu* menu = TryInstance();
    if (menu == nullptr) return;
    // The two card types are siblings, so one side is cast to their base to give the conditional a
    // common type.
    ArchiveForm* card = form.isWin ? static_cast<ArchiveForm*>(menu->winArchiveForm) : menu->loseArchiveForm;
    if (card != nullptr) card->Show(form);
}

// Static, so it can be called when no menu exists; the next menu's Start picks the slot up.
void Menu::OpenArchiveAfterFinish() { needOpenSaveIndexAfterLoad = SaveManager::CurrentSaveIndex(); }

}  // namespace ll

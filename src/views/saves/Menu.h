#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/Singleton.h"
#include "foundation/CharacterTypes.h"

namespace ll {

class Button;
class InputField;
class LoseArchiveForm;
class MenuSceneLoadAnim;
class Object;
class SaveForm;
class Toggle;
class WinArchiveForm;

// The main menu: a new life, the lives to continue, the archive of finished lives.
class Menu : public Singleton<Menu> {
public:
    static constexpr const char* TypeName = "Menu";
    enum class Screen { Main = 0, NewGame = 1, Continue = 2, Archive = 3, CharacterCreation = 4 };

    // Scene references. Screens that share one panel may name the same object.
    std::array<Object*, 5> screens{};
    Button* continueButton = nullptr;
    Button* archiveButton = nullptr;
    InputField* nameField = nullptr;
    Toggle* tutorialToggle = nullptr;
    std::function<SaveForm&(Object& list)> saveFormTemplate;
    Object* continueList = nullptr;
    Object* archiveList = nullptr;
    Object* continueEmpty = nullptr;
    Object* archiveEmpty = nullptr;
    LoseArchiveForm* loseArchiveForm = nullptr;
    WinArchiveForm* winArchiveForm = nullptr;
    Object* saveFailPanel = nullptr;
    Object* deletePanel = nullptr;
    MenuSceneLoadAnim* loadAnim = nullptr;

    SaveForm* saveFormBuffer = nullptr;
    std::vector<SaveForm*> saveForms;
    // The slot whose archive card opens once the menu has loaded; -1 for none.
    static inline int needOpenSaveIndexAfterLoad = -1;

    void ClickBackToMain() { ShowScreen(Screen::Main); }
    void ClickOpenNewGame() { ShowScreen(Screen::NewGame); }
    void ClickOpenContinue() { ShowScreen(Screen::Continue); }
    void ClickOpenArchive() { ShowScreen(Screen::Archive); }
    void ClickCreateCharacter();
    void ClickPrepareCharacter();
    void ClickNewGameStart();
    void ContinueGame(int saveIndex);
    void ClickSettings();
    void ClickCloseSaveFail();
    void OpenDeleteSave(SaveForm& form);
    void ClickDelete();
    void ClickCloseDelete();
    static void OpenArchiveOne(SaveForm& form);
    static void OpenArchiveAfterFinish();
    // Back: the victory card, else the loss card, else the main screen.
    void Back();

    void ShowScreen(Screen screen);
    Screen CurrentScreen() const { return current_; }
    // The name the new life gets from the name field.
    static std::string NewLifeName(const std::string& typed, Sex sex);

protected:
    void OnEnabled() override;
    void Start() override;

private:
    void BuildLists();
    void RefreshListStates();
    void StartLoading();

    Screen current_ = Screen::Main;
};

}  // namespace ll

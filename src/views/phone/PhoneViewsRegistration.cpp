/*
 * Adds the character's two speech bubbles to the game scene and the phone screen's entries to the
 * console. RegisterPhoneViews only hands over callbacks: the scene builder runs when the scene is
 * built, and the console entries look up the screen when they are used. The builder attaches a
 * controller to an existing object, tunes it from the speech data, then makes its bubble and ties
 * a tap on that bubble to the controller.
 */
#include "views/phone/PhoneViewsRegistration.h"

#include "core/CoreRegistration.h"
#include "engine/Console.h"
#include "engine/Scene.h"
#include "engine/data/DesignerData.h"
#include "engine/ui/Button.h"
#include "phone/MobileController.h"
#include "views/phone/PhoneScreen.h"
#include "views/phone/PhrazeController.h"
#include "views/phone/PlayerSpeechController.h"

namespace ll {
namespace {

// The one gate for entries that act on the screen: it throws when the phone isn't visible, so they
// never work on a hidden page.
PhoneScreen& Screen() {
    PhoneScreen* screen = PhoneScreen::Instance();
    if (screen == nullptr || !screen->GetObject().ActiveInHierarchy()) throw ConsoleError("the phone is not on screen");
    return *screen;
}

// Throws a logic_error naming the path, so a renamed or absent object stops the build here and not
// at a later null pointer.
Object& Found(Scene& scene, const std::string& path) {
    Object* found = scene.Root().Find(path);
    if (found == nullptr) throw std::logic_error("the character's speech needs " + path);
    return *found;
}

// After the screens: the bubbles sit on the main page's stage and in the health and mood panel.
void BuildCharacterSpeech(Scene& scene) {
    const DataRecord data = DataRecord::LoadFile("data/phone/speech.json");
    Object& stage = Found(scene, "Canvas/Pages/LifePage/Stage");
    // The bubble is filled in after the component is added. OnEnable only subscribes and doesn't
    // touch the bubble, but a signal must not arrive before this function is done.
    auto& speaker = stage.AddComponent<PlayerSpeechController>();
    speaker.speech.ApplyTuning(data.Object("PlayerSpeechController"));
    speaker.bubble = SpeechBubble::Make(stage, "PlayerSpeech", {0.5F, 0}, {240, 170}, {460, 130});
    // The tap handler keeps a reference to the component, so the component has to live as long as
    // the button.
    speaker.bubble.object->AddComponent<Button>([&speaker] { speaker.CloseSpeech(); });

    Object& content = Found(scene, "Canvas/Pages/SubTabs/HealthMoodPanel/Content");
    Object& card = Found(scene, "Canvas/Pages/SubTabs/HealthMoodPanel/Content/Card");
    auto& phrases = card.AddComponent<PhrazeController>();
    const DataRecord tuning = data.Object("PhrazeController");
    phrases.choice.healthDropFasterKey = tuning.String("healthDropFasterKey");
    phrases.choice.moodDropFasterKey = tuning.String("moodDropFasterKey");
    // The card carries the component and the bubble, but the content is what slides, so its
    // position is the one to watch.
    phrases.content = &content;
    phrases.bubble = SpeechBubble::Make(card, "Phraze", {1, 0}, {-160, 24}, {560, 130});
    phrases.bubble.object->AddComponent<Button>([&phrases] { phrases.Click(); });
}

}  // namespace

void RegisterPhoneViews() {
    // One step past Screens, because Found throws if the pages aren't there yet.
    SceneBuilders::Add("Game", GameSceneOrder::Screens + 1, BuildCharacterSpeech);
    using Result = std::optional<std::string>;
    Console::Command("PhoneScreen.OpenChat", [](const std::vector<std::string>& args) -> Result {
        Console::ExpectArgs(args, 1, "PhoneScreen.OpenChat SAVEKEY");
        MobileUser* user = MobileController::Instance().FindUser(args[0]);
        if (user == nullptr) throw ConsoleError("no contact with the save key '" + args[0] + "'");
        // isActive turns true only at the end of the opening, when the contents are up.
        if (!MobileController::Instance().isActive) throw ConsoleError("the phone is not open");
        Screen().ShowUser(*user);
        return std::nullopt;
    });
    Console::Command("PhoneScreen.ClickVariant", [](const std::vector<std::string>& args) -> Result {
        Console::ExpectArgs(args, 1, "PhoneScreen.ClickVariant A|B");
        if (args[0] != "A" && args[0] != "B") throw ConsoleError("an answer is A or B, not '" + args[0] + "'");
        PhoneScreen& screen = Screen();
        // The test is made here because ClickVariant silently ignores an answer without a contact,
        // and the console should hear of it.
        if (screen.currentUser == nullptr) throw ConsoleError("no chat is open");
        screen.ClickVariant(args[0] == "A" ? MobileEventChoise::A : MobileEventChoise::B);
        return std::nullopt;
    });
    Console::Action("PhoneScreen.ClickMenu", [] { Screen().ClickMenu(); });
    Console::Value("PhoneScreen.CurrentUser", [] {
        // Asks Instance directly, so the value can be read from any tab; Screen would throw.
        const PhoneScreen* screen = PhoneScreen::Instance();
        return screen != nullptr && screen->currentUser != nullptr ? screen->currentUser->saveKey : std::string();
    });
}

}  // namespace ll

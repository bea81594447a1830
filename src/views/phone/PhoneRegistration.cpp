/*
 * Builds the phone's part of the game scene and opens it to the console. One scene builder adds a
 * full-size main view on a low canvas, the message and parrot bubbles on a high one, and the
 * contact rules loaded from JSON. A later builder attaches speech bubbles to pages that other
 * builders must already have made. The console entries read state and call into the same
 * singletons the screens use, turning a missing contact, a closed phone or a bad argument into a
 * ConsoleError. A notice board installed alongside them passes the rules' notices to the message
 * bubble.
 */
#include "views/phone/PhoneRegistration.h"

#include <memory>

#include "core/CoreRegistration.h"
#include "engine/Canvas.h"
#include "engine/Console.h"
#include "engine/Scene.h"
#include "engine/StringFormat.h"
#include "engine/data/DesignerData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/LocalizationController.h"
#include "foundation/Notices.h"
#include "foundation/SaveManager.h"
#include "phone/MobileController.h"
#include "shell/Theme.h"
#include "views/phone/MainVisualFeature.h"
#include "views/phone/MessageController.h"
#include "views/phone/PhoneScreen.h"
#include "views/phone/PhrazeController.h"
#include "views/phone/PlayerSpeechController.h"

namespace ll {
namespace {

// Message canvases: the main view lies under every screen, the bubbles over them.
constexpr int kMainViewSortOrder = -100;
constexpr int kBubblesSortOrder = 50;

// The child fills its parent, and its own Canvas carries the sort order, so everything added below
// the returned object is layered as one group against the other canvases.
Object& AddCanvas(Object& parent, const std::string& name, int sortOrder) {
    Object& object = parent.AddChild(name);
    object.rect.Stretch();
    object.AddComponent<Canvas>().sortOrder = sortOrder;
    return object;
}

// A rounded speech bubble whose height follows its wrapped text.
MessageController::Bubble AddBubble(Object& parent, const std::string& name, Color surface, float fontSize) {
    // The returned struct holds plain pointers into the scene tree. The parent owns the object and
    // its components, so the pointers are good only while that object lives.
    Object& object = parent.AddChild(name);
    Image& background = object.AddComponent<Image>("", surface);
    background.cornerRadius = Theme::Radius::Large;
    background.shadow = true;
    LayoutGroup& layout = object.AddComponent<LayoutGroup>(LayoutDirection::Vertical);
    layout.padding = Padding::Symmetric(Theme::Space::L, Theme::Space::M);
    // Width flows down and height flows up: the layout gives the text the bubble's width, the text
    // wraps within it, and fitHeight then sizes the bubble to the wrapped lines. The height passed
    // to Pin by the caller is therefore just a starting value.
    layout.controlChildWidth = true;
    layout.childForceExpandWidth = true;
    layout.controlChildHeight = true;
    layout.fitHeight = true;
    Object& textObject = object.AddChild("Text");
    Label& text = textObject.AddComponent<Label>();
    text.color = Theme::Colors::Text;
    text.fontSize = fontSize;
    text.align = TextAlign::Center;
    // A new bubble starts hidden, so building the scene puts no empty box on screen.
    object.SetActive(false);
    return {&object, &background, &text, &layout};
}

// Everything hangs under one "Phone" object stretched over the scene root. The two canvases below
// it are separated by sort order rather than by the order they are added in.
void BuildGameScene(Scene& scene) {
    Object& phone = scene.Root().AddChild("Phone");
    phone.rect.Stretch();

    Object& mainViewCanvas = AddCanvas(phone, "MainViewCanvas", kMainViewSortOrder);
    Object& mainView = mainViewCanvas.AddChild("MainView");
    mainView.rect.Stretch();
    mainView.AddComponent<Button>([] { MainVisualFeature::ClickMainView(); });
    mainView.AddComponent<MainVisualFeature>();

    Object& bubbles = AddCanvas(phone, "MessagesCanvas", kBubblesSortOrder);
    Object& holder = bubbles.AddChild("MessageController");
    holder.rect.Stretch();
    MessageController& messages = holder.AddComponent<MessageController>();
    // The tuning goes in before the bubbles are built, because the Pin calls below read
    // maxMessageWidth and ParrotMaxMessageWidth from this component once. Applied later, a changed
    // width would not reach the rectangles.
    messages.ApplyTuning(DataRecord::LoadFile("data/messages.json").Object("MessageController"));

    messages.message = AddBubble(holder, "MessageBubble", Theme::Colors::Surface, Theme::Type::Body);
    // Just below the status bar, so that a message never hides the money and the vitals.
    messages.message.object->rect.Pin({0.5F, 0.0F}, {0.0F, Theme::Size::StatusBarBottom + Theme::Space::S},
                                      {messages.maxMessageWidth, 160.0F});
    // The pivot is the middle of the top edge, so the bubble grows downwards as its text gets
    // longer and its top stays put under the status bar.
    messages.message.object->rect.pivot = {0.5F, 0.0F};
    messages.parrot = AddBubble(holder, "ParrotBubble", Theme::Colors::SurfaceAlt, Theme::Type::Caption);
    // Pinned to the bottom left corner and lifted by 560. With the pivot on the bubble's own
    // bottom left corner, longer text makes it grow upwards and to the right of a fixed point.
    messages.parrot.object->rect.Pin({0.0F, 1.0F}, {Theme::Space::ScreenMargin, -560.0F},
                                     {messages.ParrotMaxMessageWidth, 120.0F});
    messages.parrot.object->rect.pivot = {0.0F, 1.0F};

    Object& mobile = phone.AddChild("MobileController");
    // The contacts are loaded as soon as the controller is added, so builders that run after this
    // one find the cast in place.
    mobile.AddComponent<MobileController>().ApplyData(DataRecord::LoadFile("data/phone/contacts.json"));
}

// The result of a command that has nothing to print. Returning it gives a lambda without a written
// return type the type std::optional<std::string>, where a bare std::nullopt would be deduced as
// std::nullopt_t.
std::optional<std::string> Nothing() { return std::nullopt; }

// Values are read afresh each time they are asked for, since each entry holds a function and not a
// stored result.
void RegisterMessageConsole() {
    Console::Value("MessageController.isActive", [] { return Console::Print(MessageController::IsActive()); });
    Console::Value("MessageController.isActiveParrot", [] { return Console::Print(MessageController::IsActiveParrot()); });
    Console::Value("MessageController.Text", [] { return MessageController::Text(); });
    Console::Value("MessageController.Waiting", [] {
        std::string texts;
        // Joins the texts with a bar and none in front: "one" and "two" give "one|two". The
        // brackets matter. Without them the conditional would take in the addition, the first text
        // would be dropped as "", and the string would stay empty for all that follow.
        for (const std::string& text : MessageController::Waiting()) texts += (texts.empty() ? "" : "|") + text;
        return texts;
    });
    Console::Value("MessageController.ParrotText", [] { return MessageController::ParrotText(); });
    Console::Value("MainVisualFeature.isActive", [] { return Console::Print(MainVisualFeature::IsActive()); });
    Console::Command("MessageController.ShowMessage", [](const std::vector<std::string>& args) {
        if (args.empty() || args.size() > 2) throw ConsoleError("usage: MessageController.ShowMessage TEXT [fromTutor]");
        // The second argument is parsed only when there are exactly two; with one argument the
        // size test stops the evaluation and fromTutor is false.
        MessageController::ShowMessage(args[0], args.size() == 2 && Console::ParseBool(args[1]));
        return Nothing();
    });
    Console::Action("MessageController.CloseMessage", [] { MessageController::CloseMessage(); });
    Console::Command("MessageController.GetKeyMessage", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 2, "MessageController.GetKeyMessage Health|Mood ALL");
        // An unknown name yields an empty result, which must be ruled out before the dereference
        // below.
        const auto stat = ParseEnum<Stat>(args[0]);
        if (!stat) throw ConsoleError("not a statistic: '" + args[0] + "'");
        return MessageController::GetKeyMessage(*stat, Console::ParseBool(args[1]));
    });
    Console::Action("MessageController.ShowParrotPhrase", [] { MessageController::Instance().ShowParrotPhrase(); });
    Console::Action("MainVisualFeature.ClickMainView", [] { MainVisualFeature::ClickMainView(); });
}

// Turns the null pointer for an unknown key into a console error, so that the commands below can
// use the contact as a reference without testing it again.
MobileUser& ContactOf(const std::string& saveKey) {
    MobileUser* user = MobileController::Instance().FindUser(saveKey);
    if (user == nullptr) throw ConsoleError("no contact with the save key '" + saveKey + "'");
    return *user;
}

// Matches the capital letters exactly: "A" and "B" pass, while "a" or an empty text is refused.
int VariantOf(const std::string& text) {
    if (text == "A") return MobileEventChoise::A;
    if (text == "B") return MobileEventChoise::B;
    throw ConsoleError("an answer is A or B, not '" + text + "'");
}

// One chat line as the driver reads it: who, key, money, health, mood, whether read, and the text.
std::string Describe(const Message& message) {
    // The localized text comes last, so a bar inside it cannot shift the six fields in front of
    // it. A line that has been read shows 1 in the sixth field, an unread one 0.
    return Format("{0}|{1}|{2}|{3}|{4}|{5}|{6}", message.who, message.textKey, message.money, message.health, message.mood,
                  message.isRead ? 1 : 0, LocalizationController::GetText(message.textKey));
}

// Most entries go through MobileController::Instance(), and those that name a contact go through
// ContactOf, so an unknown save key is reported in the same way by each of them.
void RegisterMobileConsole() {
    Console::Value("MobileController.IsAvailable", [] { return Console::Print(MobileController::IsAvailable()); });
    Console::Value("MobileController.IsCracked", [] { return Console::Print(MobileController::Instance().IsCracked()); });
    Console::Value("MobileController.isActive", [] { return Console::Print(MobileController::Instance().isActive); });
    Console::Value("MobileController.HasUnread", [] { return Console::Print(MobileController::Instance().HasUnread()); });
    Console::Value("MobileController.Unread", [] { return Console::Print(MobileController::Instance().UnreadTotal()); });
    Console::Value("MobileController.NextEventDate", [] { return Console::Print(MobileController::Instance().NextEventDate()); });
    Console::Value("MobileController.NextEventFastNumber",
                   [] { return Console::Print(MobileController::Instance().NextEventFastNumber()); });
    Console::Value("MobileController.Events", [] {
        std::string flags;
        // Walks the enum by number from Girl to Illegal, both included. This relies on the values
        // between them having no gaps, and a type added outside that range would not be listed.
        for (int type = static_cast<int>(MobileEventType::Girl); type <= static_cast<int>(MobileEventType::Illegal); ++type) {
            const std::string name(ToString(static_cast<MobileEventType>(type)));
            if (!SaveManager::LoadEvent(name)) continue;
            flags += (flags.empty() ? "" : " ") + name;
        }
        return flags;
    });
    Console::Value("MobileController.Asking", [] {
        std::string asking;
        for (const auto& user : MobileController::Instance().Cast().Users) {
            // Lists every contact with a current event, including one whose isWaitingAnswer is
            // set. Such a contact appears here although the Answer command below turns it down.
            if (user->currentMobileEvent != nullptr) asking += (asking.empty() ? "" : " ") + user->saveKey;
        }
        return asking;
    });
    Console::Action("MobileController.Show", [] { MobileController::Instance().Show(); });
    Console::Action("MobileController.DailyCheck", [] { MobileController::Instance().DailyCheck(); });
    Console::Command("MobileController.Chat", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 1, "MobileController.Chat SAVEKEY");
        std::string lines;
        // One line for each stored message in story order, parted by line breaks. It reads the
        // whole story, not just the newest lines that the phone screen draws, and a contact with
        // no messages gives an empty string.
        for (const auto& message : ContactOf(args[0]).Story) lines += (lines.empty() ? "" : "\n") + Describe(*message);
        return lines;
    });
    Console::Command("MobileController.UnreadOf", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 1, "MobileController.UnreadOf SAVEKEY");
        return Console::Print(ContactOf(args[0]).UnreadCount());
    });
    Console::Command("MobileController.Pending", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 1, "MobileController.Pending SAVEKEY");
        const MobileEvent* event = ContactOf(args[0]).currentMobileEvent;
        // No pending event is reported as an empty string, so the caller still receives a value.
        return event != nullptr ? event->name : std::string();
    });
    Console::Command("MobileController.Answer", [](const std::vector<std::string>& args) {
        Console::ExpectArgs(args, 2, "MobileController.Answer SAVEKEY A|B");
        MobileUser& user = ContactOf(args[0]);
        // The same test decides in PhoneScreen::RefreshAnswers whether the answer buttons are
        // shown. This command talks to the rules directly, though, and so works without the chat
        // being open on screen.
        if (user.currentMobileEvent == nullptr || user.isWaitingAnswer) throw ConsoleError(args[0] + " asks nothing now");
        MobileController::Instance().Answer(user, VariantOf(args[1]));
        return Nothing();
    });
}
// The rules' notices open the message bubble, which makes itself when the scene has none.
class BubbleNotices final : public NoticeBoard {
public:
    void Show(const std::string& text, bool fromTutor) override { MessageController::ShowMessage(text, fromTutor); }
    void ShowVital(Stat stat, float previous, float current) override { MessageController::ShowMessage(stat, previous, current); }
    bool IsShowing() const override { return MessageController::IsActive(); }
    void Close() override { MessageController::CloseMessage(); }
    void KeepClearOf(Rect place, const Object* veil) override { MessageController::Instance().KeepClearOf(place, veil); }
};

// Existing is not enough: the screen must also be active together with all its parents, so
// commands cannot drive it while another tab hides it.
PhoneScreen& Screen() {
    PhoneScreen* screen = PhoneScreen::TryInstance();
    if (screen == nullptr || !screen->GetObject().ActiveInHierarchy()) throw ConsoleError("the phone is not on screen");
    return *screen;
}

// Throws std::logic_error and not ConsoleError, because a missing path here means that the scene
// was built in the wrong order or a page was renamed, not that someone typed a wrong command.
Object& Found(Scene& scene, const std::string& path) {
    Object* found = scene.Root().Find(path);
    if (found == nullptr) throw std::logic_error("the character's speech needs " + path);
    return *found;
}

// After the screens: the bubbles sit on the main page's stage and in the health and mood panel.
void BuildCharacterSpeech(Scene& scene) {
    const DataRecord data = DataRecord::LoadFile("data/phone/speech.json");
    Object& stage = Found(scene, "Canvas/Pages/LifePage/Stage");
    auto& speaker = stage.AddComponent<PlayerSpeechController>();
    speaker.speech.ApplyTuning(data.Object("PlayerSpeechController"));
    // In the sky left of the character's head: clear of the stage's buttons, the life potion's pill
    // above it, the free-money card and what stands on the ground.
    speaker.bubble = SpeechBubble::Make(stage, "PlayerSpeech", {0.5F, 0}, {-176, 118}, {290, 130});
    // The lambda keeps a reference to the component itself, not to anything local to this
    // function. That holds because the speaker belongs to the stage, and the bubble with this
    // button is made under the same stage.
    speaker.bubble.object->AddComponent<Button>([&speaker] { speaker.CloseSpeech(); });

    Object& content = Found(scene, "Canvas/Pages/SubTabs/HealthMoodPanel/Content");
    Object& card = Found(scene, "Canvas/Pages/SubTabs/HealthMoodPanel/Content/Card");
    auto& phrases = card.AddComponent<PhrazeController>();
    // The two keys are copied one by one into the phrase choice, so a further key in the JSON has
    // no effect until a line for it is added here.
    const DataRecord tuning = data.Object("PhrazeController");
    phrases.choice.healthDropFasterKey = tuning.String("healthDropFasterKey");
    phrases.choice.moodDropFasterKey = tuning.String("moodDropFasterKey");
    phrases.content = &content;
    // In the row kept for it between the panel's heading and its list.
    phrases.bubble = SpeechBubble::Make(card, "Phraze", {0.5F, 0}, {0, Theme::Size::PanelHeadingHeight - Theme::Space::S},
                                        {880, Theme::Size::RemarkRowHeight});
    // As with the speech bubble above, the captured component sits on the card under which this
    // bubble is made.
    phrases.bubble.object->AddComponent<Button>([&phrases] { phrases.Click(); });
}

// These commands work through the visible screen, as a tap would, unlike the MobileController
// entries, which go to the rules.
void RegisterPhoneScreenConsole() {
    using Result = std::optional<std::string>;
    Console::Command("PhoneScreen.OpenChat", [](const std::vector<std::string>& args) -> Result {
        Console::ExpectArgs(args, 1, "PhoneScreen.OpenChat SAVEKEY");
        MobileUser* user = MobileController::Instance().FindUser(args[0]);
        if (user == nullptr) throw ConsoleError("no contact with the save key '" + args[0] + "'");
        // The flag is set only at the end of PhoneScreen::Opening, so a chat cannot be opened
        // midway through the fade. If it were, the ShowList call that ends the opening would
        // replace it with the contact list.
        if (!MobileController::Instance().isActive) throw ConsoleError("the phone is not open");
        Screen().ShowUser(*user);
        return std::nullopt;
    });
    Console::Command("PhoneScreen.ClickVariant", [](const std::vector<std::string>& args) -> Result {
        Console::ExpectArgs(args, 1, "PhoneScreen.ClickVariant A|B");
        // The letter is checked before the screen is looked up, so a mistyped answer is reported
        // as such even when the phone is not showing.
        if (args[0] != "A" && args[0] != "B") throw ConsoleError("an answer is A or B, not '" + args[0] + "'");
        PhoneScreen& screen = Screen();
        // PhoneScreen::ClickVariant quietly returns when no chat is open; testing here makes the
        // command fail aloud instead.
        if (screen.currentUser == nullptr) throw ConsoleError("no chat is open");
        screen.ClickVariant(args[0] == "A" ? MobileEventChoise::A : MobileEventChoise::B);
        return std::nullopt;
    });
    Console::Action("PhoneScreen.ClickMenu", [] { Screen().ClickMenu(); });
    Console::Value("PhoneScreen.CurrentUser", [] {
        // Uses TryInstance rather than Screen(), so reading the value gives an empty string when
        // there is no screen or no open chat, and does not throw.
        const PhoneScreen* screen = PhoneScreen::TryInstance();
        return screen != nullptr && screen->currentUser != nullptr ? screen->currentUser->saveKey : std::string();
    });
}

}  // namespace

void RegisterPhone() {
    // Ownership of the board passes to Notices.
    Notices::Install(std::make_unique<BubbleNotices>());
    SceneBuilders::Add("Game", GameSceneOrder::Phone, BuildGameScene);
    RegisterMessageConsole();
    RegisterMobileConsole();
    // One step after the screens, because BuildCharacterSpeech looks up LifePage and
    // HealthMoodPanel by path and throws if they are not there yet. The bubbles and rules above
    // need no such pages and keep their own place in the order.
    SceneBuilders::Add("Game", GameSceneOrder::Screens + 1, BuildCharacterSpeech);
    RegisterPhoneScreenConsole();
}

}  // namespace ll

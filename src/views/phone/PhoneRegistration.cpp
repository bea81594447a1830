#include "views/phone/PhoneRegistration.h"

#include "core/CoreRegistration.h"
#include "engine/Canvas.h"
#include "engine/Console.h"
#include "engine/Scene.h"
#include "engine/data/DesignerData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/Notices.h"
#include "shell/Theme.h"
#include "views/phone/MainVisualFeature.h"
#include "views/phone/MessageController.h"

namespace ll {
namespace {

// Message canvases: the main view lies under every screen, the bubbles over them.
constexpr int kMainViewSortOrder = -100;
constexpr int kBubblesSortOrder = 50;

Object& AddCanvas(Object& parent, const std::string& name, int sortOrder) {
    Object& object = parent.AddChild(name);
    object.rect.Stretch();
    object.AddComponent<Canvas>().sortOrder = sortOrder;
    return object;
}

// A rounded speech bubble whose height follows its wrapped text.
MessageController::Bubble AddBubble(Object& parent, const std::string& name, Color surface, float fontSize) {
    Object& object = parent.AddChild(name);
    Image& background = object.AddComponent<Image>("", surface);
    background.cornerRadius = Theme::Radius::Large;
    background.shadow = true;
    LayoutGroup& layout = object.AddComponent<LayoutGroup>(LayoutDirection::Vertical);
    layout.padding = Padding::Symmetric(Theme::Space::L, Theme::Space::M);
    layout.controlChildWidth = true;
    layout.childForceExpandWidth = true;
    layout.controlChildHeight = true;
    layout.fitHeight = true;
    Object& textObject = object.AddChild("Text");
    Label& text = textObject.AddComponent<Label>();
    text.color = Theme::Colors::Text;
    text.fontSize = fontSize;
    text.align = TextAlign::Center;
    object.SetActive(false);
    return {&object, &background, &text, &layout};
}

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
    messages.ApplyTuning(DataRecord::LoadFile("data/messages.json").Object("MessageController"));

    messages.message = AddBubble(holder, "MessageBubble", Theme::Colors::Surface, Theme::Type::Body);
    messages.message.object->rect.Pin({0.5F, 0.0F}, {0.0F, 420.0F}, {messages.maxMessageWidth, 160.0F});
    messages.message.object->rect.pivot = {0.5F, 0.0F};
    messages.parrot = AddBubble(holder, "ParrotBubble", Theme::Colors::SurfaceAlt, Theme::Type::Caption);
    messages.parrot.object->rect.Pin({0.0F, 1.0F}, {Theme::Space::ScreenMargin, -560.0F}, {messages.ParrotMaxMessageWidth, 120.0F});
    messages.parrot.object->rect.pivot = {0.0F, 1.0F};
}

std::optional<std::string> Nothing() { return std::nullopt; }

void RegisterMessageConsole() {
    Console::Value("MessageController.isActive", [] { return Console::Print(MessageController::IsActive()); });
    Console::Value("MessageController.isActiveParrot", [] { return Console::Print(MessageController::IsActiveParrot()); });
    Console::Value("MessageController.Text", [] { return MessageController::Text(); });
    Console::Value("MessageController.ParrotText", [] { return MessageController::ParrotText(); });
    Console::Value("MainVisualFeature.isActive", [] { return Console::Print(MainVisualFeature::IsActive()); });
    Console::Command("MessageController.ShowMessage", [](const std::vector<std::string>& args) {
        if (args.empty() || args.size() > 2) throw ConsoleError("usage: MessageController.ShowMessage TEXT [fromTutor]");
        MessageController::ShowMessage(args[0], args.size() == 2 && Console::ParseBool(args[1]));
        return Nothing();
    });
    Console::Action("MessageController.CloseMessage", [] { MessageController::CloseMessage(); });
    Console::Command("MessageController.GetKeyMessage", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 2, "MessageController.GetKeyMessage Health|Mood ALL");
        const auto stat = ParseEnum<Stat>(args[0]);
        if (!stat) throw ConsoleError("not a statistic: '" + args[0] + "'");
        return MessageController::GetKeyMessage(*stat, Console::ParseBool(args[1]));
    });
    Console::Action("MessageController.ShowParrotPhrase", [] { MessageController::Instance().ShowParrotPhrase(); });
    Console::Action("MainVisualFeature.ClickMainView", [] { MainVisualFeature::ClickMainView(); });
}

// The rules' notices open the message bubble, which makes itself when the scene has none.
class BubbleNotices final : public NoticeBoard {
public:
    void Show(const std::string& text, bool fromTutor) override { MessageController::ShowMessage(text, fromTutor); }
    void ShowVital(Stat stat, float previous, float current) override { MessageController::ShowMessage(stat, previous, current); }
};

}  // namespace

void RegisterPhone() {
    static BubbleNotices bubble;
    Notices::Install(&bubble);
    SceneBuilders::Add("Game", GameSceneOrder::Phone, BuildGameScene);
    RegisterMessageConsole();
}

}  // namespace ll

/*
 * Builds, in code, three object trees under the engine's persistent root: the picture providers,
 * the scene changer with its fade overlay, and the settings window with its two audio sources.
 * EnsureShellKeepers is the entry point and looks for each tree by its child name, so a repeated
 * call builds just what is absent. Each builder creates its holder switched off, adds the
 * components, fills in their pointers and switches the holder on as its last step, so a component
 * never becomes active half wired. Button and toggle handlers lead back into the Settings
 * component on the same holder.
 */
#include "shell/ShellKeepers.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "foundation/CharacterAppearanceProvider.h"
#include "foundation/CharacterArtProvider.h"
#include "shell/SceneChangeManager.h"
#include "shell/Settings.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"

namespace ll {
namespace {

using namespace Theme;

// Canvases above the game's own: the settings window, then the scene fade over everything.
constexpr int SettingsSortOrder = 500;
constexpr int SceneFadeSortOrder = 1000;

// Both providers load their databases while the holder is off, so they already have their data
// when SetActive(true) brings them to life.
void MakeProviders(Object& root) {
    Object& holder = root.AddChild("CharacterProviders");
    holder.SetActive(false);
    holder.AddComponent<CharacterAppearanceProvider>().LoadDatabases();
    holder.AddComponent<CharacterArtProvider>().LoadDatabases();
    holder.SetActive(true);
}

// The manager receives raw pointers to the overlay, the blind and the loading group with its dots.
// All of them are descendants of the manager's own holder, so they live in the same tree as the
// component that uses them.
void MakeSceneChanger(Object& root) {
    Object& holder = root.AddChild("SceneChangeManager");
    holder.SetActive(false);
    holder.rect.Stretch();
    auto& manager = holder.AddComponent<SceneChangeManager>();
    Object& overlay = Widgets::Screen(holder, "Overlay", SceneFadeSortOrder);
    overlay.GetComponent<Canvas>()->blocksTaps = true;
    // Starts black with zero alpha: the blind covers the screen from the beginning but shows
    // nothing until its alpha is raised.
    Image& blind = Widgets::Box(overlay, "Blind", Color::Black().WithAlpha(0.0F));
    blind.GetObject().rect.Stretch();
    blind.raycastTarget = true;
    Object& loading = overlay.AddChild("Loading");
    loading.rect.Pin({0.5F, 0.5F}, {0, 0}, {600, 200});
    Widgets::KeyText(loading, "Text", "shell_loading", Type::Heading, Colors::TextOnColor, Align::Top, true)
        .GetObject()
        .rect.Pin({0.5F, 0.0F}, {0, 0}, {600, 90});
    // The dots are a label of their own, 90 units down, which is the height of the caption above
    // them, so their text can change without touching the translated caption. Together the two
    // take 190 of the group's 200 units.
    Label& dots = Widgets::Text(loading, "Dots", ".", Type::Title, Colors::Accent, Align::Top, true);
    dots.GetObject().rect.Pin({0.5F, 0.0F}, {0, 90}, {600, 100});
    loading.SetActive(false);
    // These pointers have to be set before the holder is switched on below.
    manager.overlay = &overlay;
    manager.loading = &loading;
    manager.dots = &dots;
    manager.blind = &blind;
    holder.SetActive(true);
}

// Makes one settings row and returns its toggle, which starts switched on. y is the offset from
// the top of the list; rows are 120 high, so the callers' 200, 340 and 480 leave gaps of 20.
Toggle& SwitchRow(Object& list, const std::string& name, const std::string& icon, const std::string& key, float y,
                  std::function<void()> onChange) {
    Object& row = list.AddChild(name);
    row.rect.Pin({0.5F, 0.0F}, {0, y}, {800, 120});
    Widgets::Box(row, "Back", Colors::SurfaceAlt, Radius::Medium).GetObject().rect.Stretch();
    Widgets::Picture(row, "Icon", icon).GetObject().rect.Pin({0, 0.5F}, {32, 0}, {Size::IconSmall, Size::IconSmall});
    Widgets::KeyText(row, "Label", key, Type::Body, Colors::Text, Align::Left)
        .GetObject()
        .rect.Pin({0, 0.5F}, {120, 0}, {440, 100});
    Object& switchObject = row.AddChild("Switch");
    // The object that carries the toggle is 152 by 96 units, wider than the 112 of the switch
    // itself, which gives a finger some margin.
    switchObject.rect.Pin({1, 0.5F}, {-32, 0}, {Size::Switch + 40, Size::TouchTarget});
    Toggle& toggle = switchObject.AddComponent<Toggle>(true);
    toggle.onColor = Colors::Secondary;
    toggle.offColor = Colors::Disabled;
    // The new value is dropped here, so a handler passed as onChange has to find the state out for
    // itself.
    toggle.onValueChanged = [onChange = std::move(onChange)](bool) { onChange(); };
    return toggle;
}

// The handlers below capture the Settings component by reference. That holds because their buttons
// are descendants of the component's own holder. A button placed outside this tree must not
// capture it this way.
void MakeSettings(Object& root) {
    Object& holder = root.AddChild("Settings");
    holder.SetActive(false);
    holder.rect.Stretch();
    Settings& settings = holder.AddComponent<Settings>();
    settings.LoadClips();
    // The audio sources sit beside the canvas, not inside the window, so hiding the window leaves
    // them active and sound goes on.
    settings.musicSource = &holder.AddChild("Music").AddComponent<AudioSource>();
    settings.soundSource = &holder.AddChild("Sound").AddComponent<AudioSource>();

    Object& screen = Widgets::Screen(holder, "Canvas", SettingsSortOrder);
    Object& window = screen.AddChild("Window");
    window.rect.Stretch();
    Widgets::Dimmer(window);
    Image& card = Widgets::Card(window, "Card");
    Object& panel = card.GetObject();
    panel.rect.Pin({0.5F, 0.5F}, {0, 0}, {920, 1360});
    Widgets::KeyText(panel, "Title", "shell_settings", Type::Title, Colors::Text, Align::Center, true)
        .GetObject()
        .rect.Pin({0.5F, 0}, {0, 56}, {600, 100});
    Widgets::BackKeyButton(panel, "CloseButton", "emoji:✖️", Colors::SurfaceAlt, [&settings] { settings.ClickBack(); })
        .GetObject()
        .rect.Pin({1, 0}, {-40, 40}, {Size::TouchTarget + 16, Size::TouchTarget + 16});

    settings.soundToggle = &SwitchRow(panel, "SoundRow", "emoji:🔊", "shell_sound", 200, [&settings] { settings.OnClickSound(); });
    settings.musicToggle = &SwitchRow(panel, "MusicRow", "emoji:🎵", "shell_music", 340, [&settings] { settings.OnClickMusic(); });
    settings.notificationToggle = &SwitchRow(panel, "NotificationRow", "emoji:🔔", "shell_notifications", 480,
                                             [&settings] { settings.OnClickNotification(); });

    Object& languages = panel.AddChild("Languages");
    languages.rect.Pin({0.5F, 0}, {0, 620}, {800, 140});
    Widgets::KeyText(languages, "Label", "shell_language", Type::Body, Colors::Text, Align::Left)
        .GetObject()
        .rect.Pin({0, 0.5F}, {32, 0}, {360, 100});
    // Returns the picture inside the button, not the button's own box, because Settings keeps the
    // flag images. It finds the picture by the name \"Icon\" that Widgets::IconButton gives it and
    // uses the result without a check, so the two names must stay the same.
    const auto flag = [&](const char* name, const char* picture, float x, std::function<void()> click) -> Image& {
        Button& button = Widgets::IconButton(languages, name, picture, Colors::SurfaceAlt, std::move(click));
        button.GetObject().rect.Pin({1, 0.5F}, {x, 0}, {136, 136});
        return *button.GetObject().Find("Icon")->GetComponent<Image>();
    };
    settings.languageRU = &flag("RussianButton", "emoji:🇷🇺", -190, [&settings] { settings.ClickLanguageRU(); });
    settings.languageEN = &flag("EnglishButton", "emoji:🇬🇧", -16, [&settings] { settings.ClickLanguageEN(); });

    Object& textSize = panel.AddChild("TextSizeRow");
    textSize.rect.Pin({0.5F, 0}, {0, 790}, {800, 120});
    Widgets::Box(textSize, "Back", Colors::SurfaceAlt, Radius::Medium).GetObject().rect.Stretch();
    Widgets::Picture(textSize, "Icon", "emoji:🔠").GetObject().rect.Pin({0, 0.5F}, {32, 0}, {Size::IconSmall, Size::IconSmall});
    // Beside the three buttons the caption has little room: a large text size or a long translation takes two
    // lines, and shrinks to fit them.
    Label& textSizeLabel = Widgets::KeyText(textSize, "Label", "shell_text_size", Type::Body, Colors::Text, Align::Left);
    textSizeLabel.GetObject().rect.Pin({0, 0.5F}, {120, 0}, {240, 110});
    textSizeLabel.bestFit = true;
    textSizeLabel.lineSpacing = 0.9F;
    for (size_t i = 0; i < Settings::TextSizes.size(); ++i) {
        const int percent = Settings::TextSizes[i];
        Image& button = Widgets::Box(textSize, "Size" + std::to_string(percent), Colors::SurfaceAlt, Radius::Pill, true);
        // Counts back from the right edge so that the sizes read left to right: 100 gets -296, 125
        // gets -156 and 150 gets -16. A step of 140 with a width of 132 leaves 8 between buttons.
        // The 2 is the last index of TextSizes; as the subtraction is unsigned, a fourth size
        // would wrap around unless this number grows too.
        button.GetObject().rect.Pin({1, 0.5F}, {-16 - static_cast<float>(2 - i) * 140, 0}, {132, 96});
        Label& caption = Widgets::Text(button.GetObject(), "Label", std::to_string(percent) + " %", Type::Caption, Colors::Text,
                                       Align::Center, true);
        caption.GetObject().rect.Stretch(8, 0, 8, 0);
        caption.bestFit = true;
        // percent is captured by value, since it is a local of this pass of the loop and is gone
        // by the time of a tap.
        button.GetObject().AddComponent<Button>([&settings, percent] { settings.ClickTextSize(percent); });
        settings.textSizeButtons[i] = &button;
    }

    settings.CheatToggle =
        &SwitchRow(panel, "TestRow", "emoji:🧪", "shell_test_mode", 930, [&settings] { settings.ClickCheat(); });
    // SwitchRow leaves the toggle on, so it is turned off here, without notifying, to keep
    // ClickCheat from running while the window is being built.
    settings.CheatToggle->SetIsOnWithoutNotify(false);

    // The two groups below put their buttons at exactly the same place at the bottom of the card,
    // so just one group should be active while the window is shown.
    Object& gameGroup = panel.AddChild("GameGroup");
    gameGroup.rect.Stretch();
    Widgets::TextButton(gameGroup, "MenuButton", "shell_main_menu", Colors::Primary, Colors::TextOnColor,
                        [&settings] { settings.ClickMenu(); })
        .GetObject()
        .rect.Pin({0.5F, 1}, {0, -64}, {640, Size::ButtonHeight});
    Object& menuGroup = panel.AddChild("MenuGroup");
    menuGroup.rect.Stretch();
    Widgets::TextButton(menuGroup, "DoneButton", "shell_done", Colors::Secondary, Colors::TextOnColor,
                        [&settings] { settings.ClickBack(); })
        .GetObject()
        .rect.Pin({0.5F, 1}, {0, -64}, {640, Size::ButtonHeight});
    window.SetActive(false);

    // Invisible but still a target for taps. It is a sibling of the window, not a child, so it can
    // be switched on and off independently of it.
    Image& blocker = Widgets::Box(screen, "InputBlocker", Color::Clear());
    blocker.GetObject().rect.Stretch();
    blocker.raycastTarget = true;

    settings.window = &window;
    settings.inputBlocker = &blocker.GetObject();
    settings.menuGroup = &menuGroup;
    settings.gameGroup = &gameGroup;
    holder.SetActive(true);
}

}  // namespace

// The names tested here must match those the builders give their holders. If one were renamed on
// one side only, every call would add another copy.
void EnsureShellKeepers() {
    Object& root = Engine::Get().PersistentRoot();
    if (root.Child("CharacterProviders") == nullptr) MakeProviders(root);
    if (root.Child("SceneChangeManager") == nullptr) MakeSceneChanger(root);
    if (root.Child("Settings") == nullptr) MakeSettings(root);
}

}  // namespace ll

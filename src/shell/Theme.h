#pragma once
#include "engine/Geometry.h"

// The game's look in one place: every screen takes its colours, type sizes, spacing
// and corner radii from here, so the whole game stays one style. Units are canvas
// units of the 1080 x 1920 portrait canvas.
namespace ll::Theme {

// Palette: warm cream surfaces, a coral call to action, teal for secondary actions,
// dark brown text for contrast that stays friendly. Every text colour keeps a contrast of at
// least 4.5:1 with what it is drawn on, and the colours that carry a meaning stay apart for
// players who see red and green alike (tests/shell/PaletteTests.cpp holds both).
namespace Colors {
inline constexpr Color Background = Color::Hex(0xFFF1DE);
inline constexpr Color BackgroundDeep = Color::Hex(0xFFE2C2);
inline constexpr Color Surface = Color::Hex(0xFFFFFF);
inline constexpr Color SurfaceAlt = Color::Hex(0xFFF8EE);
inline constexpr Color Outline = Color::Hex(0xEBD9C4);
inline constexpr Color Primary = Color::Hex(0xC8461C);
inline constexpr Color PrimaryDark = Color::Hex(0xA63A17);
inline constexpr Color Secondary = Color::Hex(0x137A70);
inline constexpr Color SecondaryDark = Color::Hex(0x0E5E56);
inline constexpr Color Accent = Color::Hex(0xFFC233);
inline constexpr Color Text = Color::Hex(0x2E2118);
inline constexpr Color TextMuted = Color::Hex(0x76614F);
inline constexpr Color TextOnColor = Color::Hex(0xFFFFFF);
inline constexpr Color Disabled = Color::Hex(0xCFC4B8);
// A greyed control's caption: dark enough to read why it is greyed, softer than a live one's.
inline constexpr Color TextOnDisabled = Color::Hex(0x57473A);
// Stats and outcomes.
inline constexpr Color Health = Color::Hex(0xEF4F63);
inline constexpr Color Mood = Color::Hex(0xFFB020);
inline constexpr Color Money = Color::Hex(0x0E7068);
// The money on the games' dark cabinets.
inline constexpr Color MoneyOnDark = Color::Hex(0x5FD39A);
inline constexpr Color Success = Color::Hex(0x0E7068);
inline constexpr Color Danger = Color::Hex(0xC62828);
inline constexpr Color Warning = Color::Hex(0xFF9F1C);
inline constexpr Color BarTrack = Color::Hex(0xF1E4D4);
// Behind modal windows, and the soft shadow under cards.
inline constexpr Color Dim = Color::Hex(0x24160C, 0.55F);
inline constexpr Color Shadow = Color::Hex(0x6B4A2B, 0.28F);
}  // namespace Colors

// Type scale (font sizes).
namespace Type {
inline constexpr float Display = 96.0F;
inline constexpr float Title = 72.0F;
inline constexpr float Heading = 56.0F;
inline constexpr float Body = 44.0F;
inline constexpr float Caption = 36.0F;
inline constexpr float Small = 30.0F;
}  // namespace Type

// Spacing steps.
namespace Space {
inline constexpr float XS = 8.0F;
inline constexpr float S = 16.0F;
inline constexpr float M = 24.0F;
inline constexpr float L = 40.0F;
inline constexpr float XL = 64.0F;
// Distance of content from the canvas edges.
inline constexpr float ScreenMargin = 40.0F;
}  // namespace Space

// Corner radii.
namespace Radius {
inline constexpr float Small = 16.0F;
inline constexpr float Medium = 28.0F;
inline constexpr float Large = 44.0F;
// Half the height of anything: fully round ends (pills, switches, round buttons).
inline constexpr float Pill = 999.0F;
}  // namespace Radius

// Sizes of the recurring pieces.
namespace Size {
// Nothing a finger taps is smaller than this in either direction.
inline constexpr float TouchTarget = 96.0F;
inline constexpr float ButtonHeight = 128.0F;
inline constexpr float IconSmall = 64.0F;
inline constexpr float Icon = 96.0F;
inline constexpr float IconLarge = 160.0F;
inline constexpr float Switch = 112.0F;  // width of an on/off switch; its height is half of it plus a little
inline constexpr float BarHeight = 28.0F;
// The game screen's status bar, from the top of the canvas: what floats over the game keeps below it.
inline constexpr float StatusBarTop = 30.0F;
inline constexpr float StatusBarHeight = 450.0F;
inline constexpr float StatusBarBottom = StatusBarTop + StatusBarHeight;
// A sub-tab panel's heading, and under it in the health and mood panel the row its remarks take.
inline constexpr float PanelHeadingHeight = 180.0F;
inline constexpr float RemarkRowHeight = 124.0F;
// The page tabs along the bottom of the game screen.
inline constexpr float TabBarHeight = 200.0F;
}  // namespace Size

// Motion: durations of slides, fades and pops, in seconds.
namespace Motion {
inline constexpr float Quick = 0.15F;
inline constexpr float Normal = 0.25F;
inline constexpr float Slow = 0.4F;
}  // namespace Motion

}  // namespace ll::Theme

#pragma once
#include <string>

#include "engine/Geometry.h"
#include "shell/Theme.h"

namespace ll {

class DateTime;
class Object;
struct Message;

// The phone's own look inside the game's theme: a chat app with soft bubbles on a light screen.
namespace PhoneLook {

inline constexpr Color Screen = Color::Hex(0xF4F6FA);
inline constexpr Color Header = Color::Hex(0xFFFFFF);
inline constexpr Color ContactBubble = Color::Hex(0xFFFFFF);
inline constexpr Color PlayerBubble = Color::Hex(0xDCF8C6);
inline constexpr Color ServiceLine = Color::Hex(0xFFF1DE);
inline constexpr Color Unread = Color::Hex(0xFFF4E8);
inline constexpr Color Blind = Color::Hex(0x000000);
inline constexpr Color Wallpaper = Color::Hex(0x4FA3C7);

inline constexpr float AvatarSize = 84.0F;
inline constexpr float EntryHeight = 150.0F;
inline constexpr float BubblePadding = 22.0F;
// A text longer than this takes the bubble's fixed width instead of its own.
inline constexpr size_t FitTextLength = 25;

// Pins a fixed-size box to one anchor point of its parent and returns it for more settings.
Object& Pinned(Object& object, Vec2 anchor, Vec2 offset, Vec2 size);
// "dd.MM.yyyy".
std::string DateText(const DateTime& date);
// The text of a chat line: its key's text with "{0}" filled by the line's money.
std::string LineText(const Message& message);
// An unread count as a badge shows it: the number up to 99, "99+" beyond, so it fits its circle.
std::string BadgeCount(int count);
// Characters (not bytes) of a UTF-8 text.
size_t CharacterCount(const std::string& text);
// At most `length` characters (not bytes), with an ellipsis when cut.
std::string Shortened(const std::string& text, size_t length);
// A change with "+" in front of positive values.
std::string Signed(int64_t value);

}  // namespace PhoneLook
}  // namespace ll

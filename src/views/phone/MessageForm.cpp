/*
 * Builds one row of a chat and gives it the height its text needs. Make picks one of two builders
 * by the message's sender, and each builder fills the row and returns the height it took. Make
 * then writes that height to both the row's rect and its layout element. The text is measured
 * before the background is sized, so the width has to be settled first, then the height, then the
 * boxes.
 */
#include "views/phone/MessageForm.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "phone/Message.h"
#include "shell/ShellWidgets.h"
#include "views/phone/PhoneLook.h"

namespace ll {
namespace {

using namespace Theme;
constexpr float kDateHeight = 30.0F;
constexpr float kGap = 12.0F;
constexpr float kServiceEmptyWidth = 370.0F;
// Room for the date under a very short line.
constexpr float kLeastWidth = 200.0F;

// A bubble of the contact or of the player; tells whether it follows its text's width.
float Bubble(Object& row, float chatWidth, const Message& message, const std::string& avatar, bool& sized) {
    const bool mine = message.who == Message::FromPlayer;
    // Side picks the row's edge for both avatar and bubble, and direction turns the bubble's
    // offset inward. For the player, that is the right edge and an offset of -(84 + 12) = -96.
    const float side = mine ? 1.0F : 0.0F;
    const float direction = mine ? -1.0F : 1.0F;
    Image& picture = Widgets::Picture(row, "Avatar", avatar.empty() ? "emoji:👤" : avatar);
    PhoneLook::Pinned(picture.GetObject(), {side, 1}, {0, 0}, {PhoneLook::AvatarSize, PhoneLook::AvatarSize});

    const std::string text = PhoneLook::LineText(message);
    // The label starts under the row because its preferred size is needed before the bubble
    // exists; it moves into the bubble further down.
    Label& label = Widgets::Text(row, "Text", text, Type::Small, Colors::Text, Align::Left);
    const float padding = PhoneLook::BubblePadding;
    const float fixed = MessageForm::BubbleWidth(chatWidth);
    // A short line gets a bubble of its own size; a longer one wraps in the fixed width.
    sized = PhoneLook::CharacterCount(text) <= PhoneLook::FitTextLength;
    // With a chat width of 600 the fixed width is 432. A short text measuring 100 asks for 100 +
    // 44 = 144 and is raised to 200, while one measuring 420 asks for 464 and is held at 432,
    // where it may wrap.
    const float width = sized ? std::max(kLeastWidth, std::min(fixed, label.PreferredWidth() + 2 * padding)) : fixed;
    const float textHeight = label.PreferredHeight(width - 2 * padding);
    const float height = padding + textHeight + kDateHeight + padding * 0.5F;

    Image& box = Widgets::Box(row, "Bubble", mine ? PhoneLook::PlayerBubble : PhoneLook::ContactBubble, Radius::Medium, true);
    box.shadowBlur = 10.0F;
    box.shadowOffset = {0, 4};
    PhoneLook::Pinned(box.GetObject(), {side, 1}, {direction * (PhoneLook::AvatarSize + kGap), 0}, {width, height});
    // The bubble was added after the avatar, so it is moved to the front of the row's children to
    // be drawn beneath it.
    box.GetObject().SetSiblingIndex(0);
    label.GetObject().SetParent(box.GetObject());
    // The insets take 13.2 above and 38.8 below, 52 in all, out of a height of text + 63. The text
    // keeps 11 units to spare and stays above the date.
    label.GetObject().rect.Stretch(padding, padding * 0.6F, padding, kDateHeight + padding * 0.4F);
    Label& date =
        Widgets::Text(box.GetObject(), "Date", PhoneLook::DateText(message.date), 22.0F, Colors::TextMuted, Align::Right);
    PhoneLook::Pinned(date.GetObject(), {1, 1}, {-padding, -padding * 0.3F}, {200, kDateHeight});
    // A row is at least as tall as the avatar, so a very low bubble does not let the avatar run
    // into the next row.
    return std::max(height, PhoneLook::AvatarSize);
}

// What an outcome did: its text, and the money, health and mood it moved.
float ServiceLine(Object& row, float chatWidth, const Message& message) {
    std::string values;
    const auto add = [&values](const char* icon, int64_t value) {
        // A value that did not change is left out, so an outcome with no changes yields an empty
        // string and no second line.
        if (value == 0) return;
        values += (values.empty() ? "" : "   ") + std::string(icon) + " " + PhoneLook::Signed(value);
    };
    add("💰", message.money);
    add("❤️", message.health);
    add("😊", message.mood);
    const std::string text = PhoneLook::LineText(message);
    const float lineHeight = 44.0F;
    const float rows = (text.empty() ? 0.0F : 1.0F) + (values.empty() ? 0.0F : 1.0F);
    // Text and values together give 2 * 44 + 24 = 112, one of them gives 68, and a message with
    // neither still gets 68.
    const float height = std::max(1.0F, rows) * lineHeight + 24.0F;
    const float width = text.empty() ? kServiceEmptyWidth : chatWidth * 0.86F;

    Image& box = Widgets::Box(row, "Service", PhoneLook::ServiceLine, Radius::Pill);
    PhoneLook::Pinned(box.GetObject(), {0.5F, 0}, {0, 0}, {width, height});
    float y = 12.0F;
    if (!text.empty()) {
        Label& label = Widgets::Text(box.GetObject(), "Text", text, 26.0F, Colors::TextMuted, Align::Center, true);
        PhoneLook::Pinned(label.GetObject(), {0.5F, 0}, {0, y}, {width - 40.0F, lineHeight});
        label.bestFit = true;
        y += lineHeight;
    }
    if (!values.empty()) {
        // Money decides the colour first; health and mood count only when money is zero, and then
        // by their sum. Health -5 with mood +5 sums to 0 and keeps the money colour.
        const Color tone =
            message.money < 0 || (message.money == 0 && message.health + message.mood < 0) ? Colors::Danger : Colors::Money;
        Label& label = Widgets::Text(box.GetObject(), "Values", values, 28.0F, tone, Align::Center, true);
        PhoneLook::Pinned(label.GetObject(), {0.5F, 0}, {0, y}, {width - 40.0F, lineHeight});
        label.bestFit = true;
    }
    return height;
}

}  // namespace

MessageForm& MessageForm::Make(Object& content, float chatWidth, const Message& message, const std::string& avatar) {
    Object& row = content.AddChild("Message");
    bool sized = false;
    const float height = message.who == Message::ServiceLine ? ServiceLine(row, chatWidth, message)
                                                             : Bubble(row, chatWidth, message, avatar, sized);
    row.rect.size = {chatWidth, height};
    row.AddComponent<LayoutElement>(chatWidth, height);
    MessageForm& form = row.AddComponent<MessageForm>();
    // The form keeps a pointer, not a copy, so the message must stay at the same address for as
    // long as the form uses it.
    form.message = &message;
    form.sizedToText = sized;
    return form;
}

}  // namespace ll

#pragma once
#include <string>

#include "engine/Component.h"

namespace ll {

class Object;
struct Message;

// One chat line on the chat page: the contact's bubble on the left with its avatar, the
// player's on the right, and service lines (what an outcome did) in the middle.
class MessageForm : public Component {
public:
    // Fixed width of a bubble whose text is too long to size it; the chat's width sets it.
    static float BubbleWidth(float chatWidth) { return chatWidth * 0.72F; }

    // Adds the line's row to the chat's content, laid out for the chat's width.
    static MessageForm& Make(Object& content, float chatWidth, const Message& message, const std::string& avatar);

    const Message* message = nullptr;
    // The bubble follows its text's width (a short line) rather than the fixed width.
    bool sizedToText = false;
};

}  // namespace ll

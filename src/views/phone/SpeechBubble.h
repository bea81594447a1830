#pragma once
#include <string>

#include "engine/Geometry.h"

namespace ll {

class Image;
class Label;
class Object;

// The character's small speech bubble: a rounded box with a wrapped line, hidden at first.
struct SpeechBubble {
    Object* object = nullptr;
    Image* background = nullptr;
    Label* text = nullptr;

    static SpeechBubble Make(Object& parent, const std::string& name, Vec2 anchor, Vec2 offset, Vec2 size);
};

}  // namespace ll

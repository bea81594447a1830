#pragma once

namespace ll {

class Image;

// A character figure drawn from layered pictures: body, clothes, hand, head.
struct CharacterPreview {
    Image* body = nullptr;
    Image* clothes = nullptr;
    Image* hand = nullptr;
    Image* head = nullptr;
};

}  // namespace ll

#pragma once
#include <array>

namespace ll {

class Label;
class Object;

// Grey lines that stand where a description is not yet readable, as many as the hidden
// text would take, so that the card keeps its shape and gives nothing away.
class DescriptionPlaceholder {
public:
    static constexpr int MaxLines = 5;

    // Builds the lines over the description label's box, whose text wraps at the given width.
    void Build(Label& description, float width);
    // Shows the text, or the lines sized to the text's wrapped height.
    void SetReadable(bool readable);

    float heightFor2 = 0.0F, heightFor3 = 0.0F, heightFor4 = 0.0F, heightFor5 = 0.0F;

private:
    int LinesFor(float height) const;

    Label* description_ = nullptr;
    float width_ = 0.0F;
    Object* holder_ = nullptr;
    std::array<Object*, MaxLines> lines_{};
};

}  // namespace ll

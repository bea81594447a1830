#pragma once
#include <string>

#include "engine/Component.h"

namespace ll {

class Label;
struct RectTransform;

// Shows the text of a dictionary key in the label on the same object. A key the
// dictionary lacks leaves the label's own text on screen.
class LocalizatedText : public Component {
public:
    LocalizatedText() = default;
    explicit LocalizatedText(std::string key) : key(std::move(key)) {}

    std::string key;

    // Binds another key and shows its text at once.
    void SetText(const std::string& newKey);
    void Refresh();
    // The label it writes, found on its object on first use; nullptr when there is none.
    Label* TextLabel();
    // Offered to screens that lay the text out themselves.
    RectTransform& TextRect();

protected:
    void OnEnable() override;
    void Start() override;

private:
    Label* label_ = nullptr;
};

}  // namespace ll

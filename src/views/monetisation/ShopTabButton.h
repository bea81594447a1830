#pragma once
#include "engine/Component.h"

namespace ll {

class Button;

// A tab of the shop's row: it belongs to one section header of the page and lights while that section is
// the one in view.
class ShopTabButton : public Component {
public:
    Button* _button = nullptr;
    Object* _indicator = nullptr;
    Object* _tabRect = nullptr;

    Object& TabRect() const { return *_tabRect; }
    void SetHighlighted(bool on);
};

}  // namespace ll

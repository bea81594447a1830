#pragma once
#include "engine/Component.h"

namespace ll {

class Object;

// The mark on the Phone tab: shown, with the count, while some contact's last line is unread.
// It lives on the always-shown pages so that it follows the phone from every tab.
class PhoneTabMark : public Component {
public:
    Object* phonePage = nullptr;

    void Refresh();

protected:
    void OnEnable() override;
};

}  // namespace ll

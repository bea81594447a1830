#pragma once
#include <functional>

#include "engine/Component.h"

namespace ll {

class Image;
class Label;
class MobileUser;
class Object;

// A contact's entry in the phone's list: avatar, name, a preview of the last line, its date and
// the unread counter. A tap opens the chat.
class MobileUserLittleForm : public Component {
public:
    static constexpr const char* DefaultAvatar = "emoji:👤";

    static MobileUserLittleForm& Make(Object& content, float width, MobileUser& user, std::function<void(MobileUser&)> open);

    MobileUser* user = nullptr;
    Image* highlight = nullptr;
    Image* avatar = nullptr;
    Label* nameText = nullptr;
    Label* previewText = nullptr;
    Label* dateText = nullptr;
    Object* counter = nullptr;
    Label* counterText = nullptr;

    // Shows the contact as it is now.
    void Refresh();
};

}  // namespace ll

#pragma once

namespace ll {

class Object;

// The Phone tab: the phone held in the character's hand, its home screen, the contact list
// and the chats.
void BuildPhonePage(Object& page);

}  // namespace ll

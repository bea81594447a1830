#pragma once

namespace ll {

class ItemFormBig;
class Object;

// The detail panel over the whole game screen, hidden until a card opens it.
ItemFormBig& BuildItemFormBig(Object& canvas);

}  // namespace ll

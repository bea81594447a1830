#pragma once
#include <string>

#include "shell/CharacterPreview.h"

namespace ll {

class Object;

// A character figure of the given height: body, clothes, hand and head pictures stacked as
// the art manifest's figure places them.
CharacterPreview MakeCharacterFigure(Object& parent, const std::string& name, float height);

}  // namespace ll

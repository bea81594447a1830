/*
 * Shows or hides the objects that mark a face as chosen.
 */
#include "views/saves/StartFaceButton.h"

#include "engine/Object.h"

namespace ll {

void StartFaceButton::SetHighlighted(bool highlighted) {
    for (Object* object : selectedObjects) object->SetActive(highlighted);
}

}  // namespace ll

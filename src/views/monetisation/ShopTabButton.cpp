/*
 * Lights the tab through its indicator object, which must be assigned beforehand.
 */
#include "views/monetisation/ShopTabButton.h"

#include "engine/Object.h"

namespace ll {

void ShopTabButton::SetHighlighted(bool on) { _indicator->SetActive(on); }

}  // namespace ll

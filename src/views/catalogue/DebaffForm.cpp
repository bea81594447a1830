/*
 * Puts a debuff's name key into its object's LocalizatedText, adding that component first when the
 * object has none.
 */
#include "views/catalogue/DebaffForm.h"

#include "catalogue/Debaff.h"
#include "engine/Object.h"
#include "shell/LocalizatedText.h"

namespace ll {

void DebaffForm::Show(const Debaff& debaff) {
    LocalizatedText* text = GetObject().GetComponent<LocalizatedText>();
    if (text == nullptr) text = &GetObject().AddComponent<LocalizatedText>();
    text->SetText(debaff.nameKey);
}

}  // namespace ll

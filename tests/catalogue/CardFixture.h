#pragma once
#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "views/catalogue/ItemFormBig.h"

namespace ll::testing {

// A card of the game screen by its record's common key, with the form it carries.
template <class Form>
Form& CardOf(const std::string& key) {
    Object* card = Engine::Get().Find("**/" + key);
    if (card == nullptr || card->GetComponent<Form>() == nullptr) throw std::runtime_error("no card " + key);
    return *card->GetComponent<Form>();
}

inline ItemFormBig& Panel() { return ItemFormBig::Instance(); }

}  // namespace ll::testing

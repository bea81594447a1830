#pragma once
#include "engine/Component.h"
#include "views/catalogue/CatalogueCard.h"
#include "views/catalogue/FormState.h"

namespace ll {

class Image;
class Label;
struct Item;

// A possession's card in its category's list: what it costs, whether it is current, behind
// or within reach, and for a pet earned by ads how many ads are watched. A tap opens the
// detail panel, or with instantClick gets the item at once.
class ItemFormLittle : public Component {
public:
    static constexpr int AdsNeeded = 4;

    Item* item = nullptr;
    bool _instantClick = false;
    // The scene gives this card a description of its own.
    bool specialPlace = false;
    CatalogueCard card;
    Object* adProgress = nullptr;
    Image* adBar = nullptr;
    Label* adText = nullptr;
    FormState CurrentFormState = FormState::Unknown;
    bool visible = true;

    // Builds the card of an item at the end of a list.
    static ItemFormLittle& Build(Object& list, Item& item);

    // The card's state from the current item of its category (none: nullptr).
    void SetState(const Item* current);
    // Whether the item can be got now, and the ad progress of a pet earned by ads.
    void CheckButton();
    void ClickButton();
    void ClickCard();

    bool IsAdGated() const;
    // An ad-gated pet whose ads are not all watched yet: a tap shows the next ad.
    bool AwaitsAds() const;
    // A family more than one step above the current one cannot be reached yet.
    bool IsOutOfReachFamily() const;
    bool IsInteractable() const override { return true; }

protected:
    void OnTap() override { ClickCard(); }

private:
    void ShowState();
    int adsShown_ = -1;
};

}  // namespace ll

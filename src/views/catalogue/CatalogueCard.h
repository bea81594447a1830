#pragma once
#include <functional>
#include <string>

#include "views/catalogue/DescriptionPlaceholder.h"

namespace ll {

class Button;
class Image;
class Label;
class Object;
struct Item;

// The face every card of a catalogue list shares: a picture tile on the left, the name and
// description in the middle, a price line below them and the action on the right, with the
// marks that tell the card's state. Each card kind shows the parts it needs.
struct CatalogueCard {
    static constexpr float Height = 264.0F;
    static constexpr float PictureSize = 200.0F;
    static constexpr float ActionWidth = 236.0F;
    // The width of a card in the lists of the game screen.
    static constexpr float ListWidth = 920.0F;

    Object* root = nullptr;
    Image* background = nullptr;
    Image* pictureTile = nullptr;
    Image* picture = nullptr;
    Label* name = nullptr;
    Label* description = nullptr;
    DescriptionPlaceholder hiddenDescription;
    // The price line: the one-time price (or the get text in its place) and the monthly figure.
    Object* priceObject = nullptr;
    Label* price = nullptr;
    Object* getObject = nullptr;
    Label* getText = nullptr;
    Object* monthlyObject = nullptr;
    Label* monthly = nullptr;
    // The action on the right: a button with its label, the marks it carries, and what replaces it.
    Image* button = nullptr;
    Button* buttonAction = nullptr;
    Label* buttonLabel = nullptr;
    Object* availableMark = nullptr;
    Object* unavailableMark = nullptr;
    Object* currentBadge = nullptr;
    Object* pastBadge = nullptr;

    // Builds the card as a child of the list, named by its record's common key.
    static CatalogueCard Build(Object& list, const std::string& name, const std::string& buttonKey,
                               std::function<void()> onButton);

    // A possession's picture, texts and money figures; the get text stands where a price does not.
    void ShowItem(const Item& item, const std::string& getKey);
    // The button's two looks: ready for a tap, or greyed.
    void SetButtonActive(bool active);
    // Records not yet reached show as silhouettes.
    void SetSilhouette(bool silhouette);
    // Faded for what lies behind.
    void SetFaded(bool faded);
};

}  // namespace ll

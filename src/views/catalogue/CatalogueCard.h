#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "shell/Theme.h"
#include "views/catalogue/DescriptionPlaceholder.h"

namespace ll {

class Button;
class Image;
class Label;
class Object;
struct Availability;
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
    // The price line's two figures share the room between the picture and the action, so that
    // neither runs under the button: each this wide, the second this far right of the first.
    static constexpr float FigureWidth = 190.0F;
    static constexpr float FigureStep = 200.0F;

    Object* root = nullptr;
    Image* background = nullptr;
    Image* pictureTile = nullptr;
    Image* picture = nullptr;
    Label* name = nullptr;
    // The description with its placeholder; hidden while a reason stands in its place.
    Object* about = nullptr;
    Label* description = nullptr;
    // Why a greyed card cannot be used now, where the description stands.
    Label* reason = nullptr;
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
    // Says what stands in the way, or the description again when nothing does; the price or the
    // monthly figure the money does not reach turns red.
    void ShowReason(const Availability& answer, int64_t priceShown = 0, int64_t monthlyShown = 0);
    // The price's own colour, for when it is not too dear.
    void SetPriceColor(Color color);
    // The button's two looks: ready for a tap, or greyed.
    void SetButtonActive(bool active);
    // Records not yet reached show as silhouettes.
    void SetSilhouette(bool silhouette);
    // Faded for what lies behind.
    void SetFaded(bool faded);

private:
    Color priceColor_ = Theme::Colors::Text;
};

}  // namespace ll

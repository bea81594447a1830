#pragma once
#include <vector>

#include "engine/Singleton.h"
#include "foundation/CatalogueTypes.h"
#include "foundation/CharacterSpritesDatabases.h"

namespace ll {

// The pictures of possessions, and the character's head chosen from its age, health and mood.
// A scene object; each scene brings its own, and the first one enabled serves.
class ArtController : public Singleton<ArtController> {
public:
    static constexpr const char* TypeName = "ArtController";

    Sprite Home0;  // the home shown while none is owned
    std::vector<Sprite> Cars, PremiumCars, Homes, PremiumHomes, Foods, Cats, PremiumCats, Dogs, PremiumDogs;
    Sprite Parrot;
    // The custom slider's three looks.
    Sprite SpriteInactive, SpriteActive, SpriteCoffee;
    Sprite Cup;
    // An empty picture: the save screens show it where a possession is missing.
    Sprite Transparent;

    // The possession lists of the art manifest.
    void LoadPictures();

    // The expression of the stats (sick below 25 health, then by mood) at the age group of the years.
    static Mood MoodPicture(float health, float mood, bool onlyHappy);
    static const Sprite& GetHead(int years, float health, float mood, bool onlyHappy);
    static const Sprite& GetHead(Age age, Mood mood);

    // A possession's picture by type and index; empty for a type without pictures.
    Sprite GetSprite(ItemType itemType, int index);
    Sprite GetPremiumSprite(ItemType itemType, int index) const;
    // The picture of an owned item record: its index, whether it is premium; -1 is "none of it".
    Sprite GetItemSprite(ItemType itemType, int index, bool isPremium);

protected:
private:
};

}  // namespace ll

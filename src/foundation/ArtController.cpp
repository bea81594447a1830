/*
 * Fills the possession pictures from the art manifest and finds them by item type and index.
 * Clothes, family and heads are asked of CharacterAppearanceProvider; the rest come from the
 * members LoadPictures fills, so it has to run before those lookups. The lists are read with at(),
 * so an index outside its list throws std::out_of_range.
 */
#include "foundation/ArtController.h"

#include "foundation/ArtManifest.h"
#include "foundation/CharacterAppearanceProvider.h"
#include "foundation/F.h"

namespace ll {
namespace {

// A regular list continued by its premium one.
const Sprite& Continued(const std::vector<Sprite>& regular, const std::vector<Sprite>& premium, int index) {
    // With 5 regular pictures, index 4 is the last of them and index 5 is premium.at(0). A
    // negative index goes to regular.at and throws.
    const int size = static_cast<int>(regular.size());
    return index < size ? regular.at(index) : premium.at(index - size);
}

// A list the manifest lacks becomes empty, so the gap shows only when a picture is looked up in
// it.
std::vector<Sprite> Pictures(const DataRecord& possessions, const char* field) {
    return possessions.Has(field) ? possessions.Strings(field) : std::vector<Sprite>{};
}

}  // namespace

void ArtController::LoadPictures() {
    const DataRecord& manifest = ArtManifest::Get();
    // Without the section the members keep what they held.
    if (!manifest.Has("possessions")) return;
    const DataRecord possessions = manifest.Object("possessions");
    Home0 = possessions.String("home0", "");
    Cars = Pictures(possessions, "cars");
    PremiumCars = Pictures(possessions, "premiumCars");
    Homes = Pictures(possessions, "homes");
    PremiumHomes = Pictures(possessions, "premiumHomes");
    Foods = Pictures(possessions, "foods");
    Cats = Pictures(possessions, "cats");
    PremiumCats = Pictures(possessions, "premiumCats");
    Dogs = Pictures(possessions, "dogs");
    PremiumDogs = Pictures(possessions, "premiumDogs");
    Parrot = possessions.String("parrot", "");
    SpriteInactive = possessions.String("sliderInactive", "");
    SpriteActive = possessions.String("sliderActive", "");
    SpriteCoffee = possessions.String("sliderCoffee", "");
    Cup = possessions.String("cup", "");
    Transparent = possessions.String("transparent", "");
}

// Health counts only below 25, and is tested before mood: health 20 with mood 80 is SickOk, health
// 25 with mood 50 is Default. onlyHappy overrides even sickness.
Mood ArtController::MoodPicture(float health, float mood, bool onlyHappy) {
    if (onlyHappy) return Mood::Happy;
    if (health < 25.0F && mood < 25.0F) return Mood::SickSad;
    if (health < 25.0F) return Mood::SickOk;
    if (mood >= 75.0F) return Mood::Happy;
    if (mood >= 50.0F) return Mood::Default;
    if (mood >= 25.0F) return Mood::Neutral;
    return Mood::Moody;
}

const Sprite& ArtController::GetHead(int years, float health, float mood, bool onlyHappy) {
    return GetHead(AgeExtension::GetAge(years), MoodPicture(health, mood, onlyHappy));
}

const Sprite& ArtController::GetHead(Age age, Mood mood) {
    return CharacterAppearanceProvider::Instance().GetHeadSprite(age, mood);
}

Sprite ArtController::GetSprite(ItemType itemType, int index) {
    switch (itemType) {
        case ItemType::Cloth: return CharacterAppearanceProvider::Instance().GetClothesSprite(index);
        case ItemType::Car: return Continued(Cars, PremiumCars, index);
        // Homes do not run on into the premium list as cars, cats and dogs do.
        case ItemType::Home: return Homes.at(index);
        case ItemType::Food: return Foods.at(index);
        case ItemType::Family: return CharacterAppearanceProvider::Instance().GetFamilySprite(index);
        case ItemType::Cat: return Continued(Cats, PremiumCats, index);
        case ItemType::Dog: return Continued(Dogs, PremiumDogs, index);
        case ItemType::Parrot: return Parrot;
        default: return {};
    }
}

// Here the index counts from the start of the premium list: with 5 regular cars, index 0 is the
// car GetSprite finds at 5.
Sprite ArtController::GetPremiumSprite(ItemType itemType, int index) const {
    switch (itemType) {
        case ItemType::Cloth: return CharacterAppearanceProvider::Instance().GetPremiumClothesSprite(index);
        case ItemType::Car: return PremiumCars.at(index);
        case ItemType::Home: return PremiumHomes.at(index);
        case ItemType::Cat: return PremiumCats.at(index);
        case ItemType::Dog: return PremiumDogs.at(index);
        default: return {};
    }
}

Sprite ArtController::GetItemSprite(ItemType itemType, int index, bool isPremium) {
    // Only -1 means none owned, and then isPremium is ignored.
    if (index != -1) return isPremium ? GetPremiumSprite(itemType, index) : GetSprite(itemType, index);
    if (itemType == ItemType::Home) return Home0;
    if (itemType == ItemType::Cloth) return CharacterAppearanceProvider::Instance().GetClothesSprite(-1);
    return {};
}

}  // namespace ll

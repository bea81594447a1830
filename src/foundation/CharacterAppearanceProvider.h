#pragma once
#include "engine/Singleton.h"
#include "foundation/CharacterSpritesDatabases.h"

namespace ll {

// Every picture of the character that depends on its race and sex: heads, body, clothes,
// the phone's avatars and the family. Lives across scenes; the last Init decides what
// every later screen draws.
class CharacterAppearanceProvider : public Singleton<CharacterAppearanceProvider> {
public:
    static constexpr const char* TypeName = "CharacterAppearanceProvider";

    HeadsSpritesDatabase headsDatabase;
    BodySpritesDatabase bodyDatabase;
    ClothesSpritesDatabase clothesDatabase;
    MobileSpritesDatabase mobileDatabase;
    FamilyDatabase familyDatabase;

    // The databases of the art manifest.
    void LoadDatabases();

    // Selects the entries for this character. Each selection holds as soon as it is found,
    // so a failure leaves the databases before it on the new character.
    void Init(Race race, Sex sex);

    const Sprite& GetHeadSprite(Age age, Mood mood) const;
    const Sprite& GetBodySprite() const;
    const Sprite& GetHandSprite() const;
    const Sprite& GetClothesSprite(int index) const;
    const Sprite& GetPremiumClothesSprite(int index) const;
    const Sprite& GetMobilePlayerSprite() const;
    const Sprite& GetMobileHandSprite() const;
    const Sprite& GetDarlingSprite(int index) const;
    const Sprite& GetMotherSprite() const;
    const Sprite& GetFamilySprite(int index);
    int FamilyIndex() const { return familyDatabase.FamilyIndex; }

private:
    const HeadsSpritesDatabase::Entry& Heads() const;
    const BodySpritesDatabase::Entry& Body() const;
    const ClothesSpritesDatabase::Entry& Clothes() const;
    const MobileSpritesDatabase::Entry& Mobile() const;

    const HeadsSpritesDatabase::Entry* heads_ = nullptr;
    const BodySpritesDatabase::Entry* body_ = nullptr;
    const ClothesSpritesDatabase::Entry* clothes_ = nullptr;
    const MobileSpritesDatabase::Entry* mobile_ = nullptr;
    const FamilyDatabase::Entry* family_ = nullptr;
};

}  // namespace ll

/*
 * Serves the pictures of one character in two steps: LoadDatabases fills the databases from the
 * art manifest, then Init points one selection per database at the matching entry. The getters
 * read through these selections, so Init must run after each load and before the first getter. The
 * selections point into the databases' own lists, so changing a list can leave them pointing at
 * freed entries.
 */
#include "foundation/CharacterAppearanceProvider.h"

#include "foundation/ArtManifest.h"

namespace ll {

void CharacterAppearanceProvider::LoadDatabases() {
    const DataRecord& manifest = ArtManifest::Get();
    headsDatabase = HeadsSpritesDatabase::Load(manifest);
    bodyDatabase = BodySpritesDatabase::Load(manifest);
    clothesDatabase = ClothesSpritesDatabase::Load(manifest);
    mobileDatabase = MobileSpritesDatabase::Load(manifest);
    familyDatabase = FamilyDatabase::Load(manifest);
    // The assignments above replaced the entries that the old selections pointed at. Clearing them
    // hands SelectedEntry a null instead of a stale address until the next Init.
    heads_ = nullptr;
    body_ = nullptr;
    clothes_ = nullptr;
    mobile_ = nullptr;
    family_ = nullptr;
}

void CharacterAppearanceProvider::Init(Race race, Sex sex) {
    // Clothes go by sex alone; the other four selections need the race as well. Find throws when
    // no entry matches.
    clothes_ = &clothesDatabase.Find(sex);
    heads_ = &headsDatabase.Find(race, sex);
    mobile_ = &mobileDatabase.Find(race, sex);
    body_ = &bodyDatabase.Find(race, sex);
    family_ = &familyDatabase.Find(race, sex);
}

// Here and in the three accessors below the pointer goes through SelectedEntry with the message
// for its kind, so the getters never dereference a selection themselves.
const HeadsSpritesDatabase::Entry& CharacterAppearanceProvider::Heads() const {
    return SelectedEntry(heads_, "Required heads sprites provider was not found!");
}
const BodySpritesDatabase::Entry& CharacterAppearanceProvider::Body() const {
    return SelectedEntry(body_, "Required body sprites provider was not found!");
}
const ClothesSpritesDatabase::Entry& CharacterAppearanceProvider::Clothes() const {
    return SelectedEntry(clothes_, "Required clothes sprite provider was not found!");
}
const MobileSpritesDatabase::Entry& CharacterAppearanceProvider::Mobile() const {
    return SelectedEntry(mobile_, "Required mobile sprites provider was not found!");
}

const Sprite& CharacterAppearanceProvider::GetHeadSprite(Age age, Mood mood) const {
    return HeadsSpritesDatabase::GetHead(Heads(), age, mood);
}
const Sprite& CharacterAppearanceProvider::GetBodySprite() const { return Body().body; }
const Sprite& CharacterAppearanceProvider::GetHandSprite() const { return Body().hand; }
const Sprite& CharacterAppearanceProvider::GetClothesSprite(int index) const {
    return ClothesSpritesDatabase::GetClothes(Clothes(), index);
}
const Sprite& CharacterAppearanceProvider::GetPremiumClothesSprite(int index) const {
    return ClothesSpritesDatabase::GetPremiumClothes(Clothes(), index);
}
const Sprite& CharacterAppearanceProvider::GetMobilePlayerSprite() const { return Mobile().player; }
const Sprite& CharacterAppearanceProvider::GetMobileHandSprite() const { return Mobile().hand; }
// Darlings are addressed by their position in the list, unlike clothes and family, which are
// searched by a stored index. A position outside the list throws.
const Sprite& CharacterAppearanceProvider::GetDarlingSprite(int index) const { return Mobile().darlings.at(index); }
const Sprite& CharacterAppearanceProvider::GetMotherSprite() const { return Mobile().mother; }
// Not const, because GetFamily records the index it served and FamilyIndex() reports it
// afterwards: asking for a picture also changes what later readers see.
const Sprite& CharacterAppearanceProvider::GetFamilySprite(int index) {
    return familyDatabase.GetFamily(SelectedEntry(family_, "Required families sprites provider was not found!"), index);
}

}  // namespace ll

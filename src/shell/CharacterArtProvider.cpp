/*
 * Holds the character pictures for victory, bankruptcy and work. LoadDatabases has to run first,
 * then Init picks the entries for one race and sex, and the getters answer from those entries.
 */
#include "shell/CharacterArtProvider.h"

#include "shell/ArtManifest.h"

namespace ll {

void CharacterArtProvider::LoadDatabases() {
    const DataRecord& manifest = ArtManifest::Get();
    victoryDatabase = VictorySpritesDatabase::Load(manifest);
    bankruptDatabase = BankruptSpritesDatabase::Load(manifest);
    workDatabase = WorkSpritesDatabase::Load(manifest);
    // These pointed into the databases just replaced, so they are cleared; the getters throw until
    // Init picks again.
    victory_ = nullptr;
    bankrupt_ = nullptr;
    work_ = nullptr;
}

// Keeps addresses, not copies, so the databases must stay unchanged afterwards.
void CharacterArtProvider::Init(Race race, Sex sex) {
    victory_ = &victoryDatabase.Find(race, sex);
    bankrupt_ = &bankruptDatabase.Find(race, sex);
    work_ = &workDatabase.Find(race, sex);
}

const Sprite& CharacterArtProvider::GetVictorySprite() const {
    if (victory_ == nullptr) throw SpriteNotFound("Required victory sprite provider was not found!");
    return victory_->sprite;
}

const Sprite& CharacterArtProvider::GetBankruptSprite() const {
    if (bankrupt_ == nullptr) throw SpriteNotFound("Required bankrupt sprite provider was not found!");
    return bankrupt_->sprite;
}

const Sprite& CharacterArtProvider::GetWorkSprite(const std::string& key) const {
    if (work_ == nullptr) throw SpriteNotFound("Required work sprite provider was not found!");
    return WorkSpritesDatabase::GetWork(*work_, key);
}

}  // namespace ll

/*
 * Serves the victory, bankruptcy and work pictures of one race and sex. LoadDatabases fills the
 * databases and drops the earlier selections, and Init points new ones into them, so Init must
 * follow each load before a getter is used.
 */
#include "foundation/CharacterArtProvider.h"

#include "foundation/ArtManifest.h"

namespace ll {

void CharacterArtProvider::LoadDatabases() {
    const DataRecord& manifest = ArtManifest::Get();
    victoryDatabase = VictorySpritesDatabase::Load(manifest);
    bankruptDatabase = BankruptSpritesDatabase::Load(manifest);
    workDatabase = WorkSpritesDatabase::Load(manifest);
    victory_ = nullptr;
    bankrupt_ = nullptr;
    work_ = nullptr;
}

// A Find that throws leaves the later selections as they were: with no bankrupt entry, victory_ is
// already the new character's while work_ is still the old one's.
void CharacterArtProvider::Init(Race race, Sex sex) {
    victory_ = &victoryDatabase.Find(race, sex);
    bankrupt_ = &bankruptDatabase.Find(race, sex);
    work_ = &workDatabase.Find(race, sex);
}

const Sprite& CharacterArtProvider::GetVictorySprite() const {
    return SelectedEntry(victory_, "Required victory sprite provider was not found!").sprite;
}

const Sprite& CharacterArtProvider::GetBankruptSprite() const {
    return SelectedEntry(bankrupt_, "Required bankrupt sprite provider was not found!").sprite;
}

const Sprite& CharacterArtProvider::GetWorkSprite(const std::string& key) const {
    return WorkSpritesDatabase::GetWork(SelectedEntry(work_, "Required work sprite provider was not found!"), key);
}

}  // namespace ll

#pragma once
#include "engine/Singleton.h"
#include "foundation/CharacterSpritesDatabases.h"

namespace ll {

// The character's pictures of victory, bankruptcy and the job sections. Lives across scenes.
class CharacterArtProvider : public Singleton<CharacterArtProvider> {
public:
    static constexpr const char* TypeName = "CharacterArtProvider";

    VictorySpritesDatabase victoryDatabase;
    BankruptSpritesDatabase bankruptDatabase;
    WorkSpritesDatabase workDatabase;

    void LoadDatabases();
    void Init(Race race, Sex sex);

    const Sprite& GetVictorySprite() const;
    const Sprite& GetBankruptSprite() const;
    // The job section's picture, by the job's key.
    const Sprite& GetWorkSprite(const std::string& key) const;

private:
    const SingleSpriteDatabase::Entry* victory_ = nullptr;
    const SingleSpriteDatabase::Entry* bankrupt_ = nullptr;
    const WorkSpritesDatabase::Entry* work_ = nullptr;
};

}  // namespace ll

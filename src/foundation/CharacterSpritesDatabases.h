#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/CharacterTypes.h"

namespace ll {

class DataRecord;

// A picture by the name the drawing resolves ("art:heads/white_male_young_happy");
// the empty name is no picture.
using Sprite = std::string;

// A character picture that the databases do not hold. The message says which lookup failed.
class SpriteNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The entry a provider picked for its character; SpriteNotFound with `notFound` before it has picked one.
template <class Entry>
const Entry& SelectedEntry(const Entry* entry, const char* notFound) {
    if (entry == nullptr) throw SpriteNotFound(notFound);
    return *entry;
}

struct IndexedSprite {
    int index = 0;
    Sprite sprite;
};

// The character pictures of the art manifest, one database per kind. Each holds its entries
// in manifest order; a lookup takes the first entry that matches, as the designers order them.
class HeadsSpritesDatabase {
public:
    struct Head {
        Age age;
        Mood mood;
        Sprite sprite;
    };
    struct Entry {
        Race race;
        Sex sex;
        std::vector<Head> heads;
    };
    std::vector<Entry> entries;

    static HeadsSpritesDatabase Load(const DataRecord& manifest);
    const Entry& Find(Race race, Sex sex) const;
    static const Sprite& GetHead(const Entry& entry, Age age, Mood mood);
};

class BodySpritesDatabase {
public:
    struct Entry {
        Race race;
        Sex sex;
        Sprite body;
        Sprite hand;
    };
    std::vector<Entry> entries;

    static BodySpritesDatabase Load(const DataRecord& manifest);
    const Entry& Find(Race race, Sex sex) const;
};

// Clothes are the same for every race. Premium clothes continue the numbering of the base ones.
class ClothesSpritesDatabase {
public:
    struct Entry {
        Sex sex;
        std::vector<IndexedSprite> base;
        std::vector<IndexedSprite> premium;
    };
    std::vector<Entry> entries;

    static ClothesSpritesDatabase Load(const DataRecord& manifest);
    const Entry& Find(Sex sex) const;
    static const Sprite& GetClothes(const Entry& entry, int index);
    static const Sprite& GetPremiumClothes(const Entry& entry, int index);
};

class MobileSpritesDatabase {
public:
    struct Entry {
        Race race;
        Sex sex;
        Sprite hand;
        Sprite player;
        std::vector<Sprite> darlings;
        Sprite mother;
    };
    std::vector<Entry> entries;

    static MobileSpritesDatabase Load(const DataRecord& manifest);
    const Entry& Find(Race race, Sex sex) const;
};

class FamilyDatabase {
public:
    struct Entry {
        Race race;
        Sex sex;
        std::vector<IndexedSprite> families;
    };
    std::vector<Entry> entries;
    // The index of the family picture handed out last; the phone picks the darling's avatar by it.
    int FamilyIndex = 0;

    static FamilyDatabase Load(const DataRecord& manifest);
    const Entry& Find(Race race, Sex sex) const;
    const Sprite& GetFamily(const Entry& entry, int index);
};

// One picture per character: the victory and bankruptcy databases share this shape.
class SingleSpriteDatabase {
public:
    struct Entry {
        Race race;
        Sex sex;
        Sprite sprite;
    };
    std::vector<Entry> entries;

    const Entry& Find(Race race, Sex sex) const;

protected:
    SingleSpriteDatabase(std::vector<Entry> entries, const char* notFound) : entries(std::move(entries)), notFound_(notFound) {}
    static std::vector<Entry> LoadEntries(const DataRecord& manifest, const std::string& field);

private:
    const char* notFound_;
};

class VictorySpritesDatabase : public SingleSpriteDatabase {
public:
    explicit VictorySpritesDatabase(std::vector<Entry> entries = {})
        : SingleSpriteDatabase(std::move(entries), "Required victory sprite provider was not found!") {}
    static VictorySpritesDatabase Load(const DataRecord& manifest);
};

class BankruptSpritesDatabase : public SingleSpriteDatabase {
public:
    explicit BankruptSpritesDatabase(std::vector<Entry> entries = {})
        : SingleSpriteDatabase(std::move(entries), "Required bankrupt sprite provider was not found!") {}
    static BankruptSpritesDatabase Load(const DataRecord& manifest);
};

// The job section pictures, by job key.
class WorkSpritesDatabase {
public:
    struct Work {
        std::string key;
        Sprite sprite;
    };
    struct Entry {
        Race race;
        Sex sex;
        std::vector<Work> works;
    };
    std::vector<Entry> entries;

    static WorkSpritesDatabase Load(const DataRecord& manifest);
    const Entry& Find(Race race, Sex sex) const;
    static const Sprite& GetWork(const Entry& entry, const std::string& key);
};

}  // namespace ll

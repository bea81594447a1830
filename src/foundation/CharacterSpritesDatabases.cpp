/*
 * Reads the character's picture databases from the art manifest and finds pictures in them. Each
 * Load turns one section into entries keyed by race and sex, or by sex alone for clothes; Find
 * picks a character's entry, and the Get methods search inside it. A lookup without a match throws
 * SpriteNotFound. Results are references into the database, so they hold only while its entries
 * stay in place.
 */
#include "foundation/CharacterSpritesDatabases.h"

#include <algorithm>

#include "engine/data/DesignerData.h"

namespace ll {
namespace {

// Reads the field as a name and parses it. The last line reads the optional unchecked, so it
// relies on Fail not returning.
template <class E>
E EnumField(const DataRecord& record, const std::string& field) {
    const std::string name = record.String(field);
    const auto value = ParseEnum<E>(name);
    if (!value) record.Fail(field, "has the unknown value '" + name + "'");
    return *value;
}

// A database's list in the manifest. A kind the manifest does not list yet has no entries:
// its lookups then fail with their own message, as a missing entry would.
std::vector<DataRecord> Section(const DataRecord& manifest, const std::string& field) {
    if (!manifest.Has(field)) return {};
    return manifest.Objects(field);
}

// Each picture carries its own index from the manifest, so the order of the list does not matter
// and indexes may have gaps.
std::vector<IndexedSprite> IndexedSprites(const DataRecord& record, const std::string& field) {
    std::vector<IndexedSprite> sprites;
    for (const DataRecord& element : record.Objects(field)) {
        sprites.push_back({element.Int("index"), element.String("picture")});
    }
    return sprites;
}

// Gives the first match, so a repeated index hides the later picture. The pointer leads into the
// caller's vector and ends with any change that moves its elements.
const IndexedSprite* FindIndex(const std::vector<IndexedSprite>& sprites, int index) {
    const auto it = std::find_if(sprites.begin(), sprites.end(), [index](const auto& s) { return s.index == index; });
    return it == sprites.end() ? nullptr : &*it;
}

// Shared by the databases keyed by both race and sex; notFound lets each fail with its own
// message. Of two entries for the same pair, the first serves.
template <class Entry>
const Entry& FindEntry(const std::vector<Entry>& entries, Race race, Sex sex, const char* notFound) {
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.race == race && e.sex == sex; });
    if (it == entries.end()) throw SpriteNotFound(notFound);
    return *it;
}

}  // namespace

HeadsSpritesDatabase HeadsSpritesDatabase::Load(const DataRecord& manifest) {
    HeadsSpritesDatabase database;
    for (const DataRecord& record : Section(manifest, "heads")) {
        Entry entry{EnumField<Race>(record, "race"), EnumField<Sex>(record, "sex"), {}};
        for (const DataRecord& head : record.Objects("sprites")) {
            // Nothing here checks that each age has each mood; a missing pair shows up only when
            // GetHead is asked for it.
            entry.heads.push_back({EnumField<Age>(head, "age"), EnumField<Mood>(head, "mood"), head.String("picture")});
        }
        database.entries.push_back(std::move(entry));
    }
    return database;
}

const HeadsSpritesDatabase::Entry& HeadsSpritesDatabase::Find(Race race, Sex sex) const {
    return FindEntry(entries, race, sex, "Required heads sprites provider was not found!");
}

// Age and mood must both match: there is no falling back to another mood of the same age.
const Sprite& HeadsSpritesDatabase::GetHead(const Entry& entry, Age age, Mood mood) {
    for (const Head& head : entry.heads) {
        if (head.age == age && head.mood == mood) return head.sprite;
    }
    throw SpriteNotFound("Required head sprite was not found!");
}

BodySpritesDatabase BodySpritesDatabase::Load(const DataRecord& manifest) {
    BodySpritesDatabase database;
    for (const DataRecord& record : Section(manifest, "bodies")) {
        // The braces fill the fields in their declared order. Body and hand are both read as
        // strings, so the compiler would not notice a swap.
        database.entries.push_back(
            {EnumField<Race>(record, "race"), EnumField<Sex>(record, "sex"), record.String("body"), record.String("hand")});
    }
    return database;
}

const BodySpritesDatabase::Entry& BodySpritesDatabase::Find(Race race, Sex sex) const {
    return FindEntry(entries, race, sex, "Required body sprites provider was not found!");
}

ClothesSpritesDatabase ClothesSpritesDatabase::Load(const DataRecord& manifest) {
    ClothesSpritesDatabase database;
    for (const DataRecord& record : Section(manifest, "clothes")) {
        Entry entry{EnumField<Sex>(record, "sex"), IndexedSprites(record, "base"), IndexedSprites(record, "premium")};
        // The clothes worn when none is owned are part of every wardrobe.
        if (FindIndex(entry.base, -1) == nullptr) record.Fail("base", "has no clothes of index -1");
        database.entries.push_back(std::move(entry));
    }
    return database;
}

// Clothes do not depend on race, so FindEntry, which compares it, does not fit here.
const ClothesSpritesDatabase::Entry& ClothesSpritesDatabase::Find(Sex sex) const {
    const auto it = std::find_if(entries.begin(), entries.end(), [sex](const Entry& e) { return e.sex == sex; });
    if (it == entries.end()) throw SpriteNotFound("Required clothes sprite provider was not found!");
    return *it;
}

// An index past the largest base one continues into the premium clothes. With base indexes -1 to
// 4, index 6 becomes premium index 6 - 4 - 1 = 1. A gap within the base range, or an index below
// it, throws instead of reaching the premium list.
const Sprite& ClothesSpritesDatabase::GetClothes(const Entry& entry, int index) {
    if (const IndexedSprite* found = FindIndex(entry.base, index)) return found->sprite;
    // Starts at the lowest int so that a base list holding only -1 gives -1, and index 0 is then
    // premium index 0.
    int largest = INT32_MIN;
    for (const IndexedSprite& sprite : entry.base) largest = std::max(largest, sprite.index);
    // The empty test has to come first: with no base clothes, largest would still be INT32_MIN and
    // the subtraction could overflow.
    if (!entry.base.empty() && index > largest) return GetPremiumClothes(entry, index - largest - 1);
    throw SpriteNotFound("Required cloth sprite was not found!");
}

// Premium clothes have their own numbering, matched by the stored index and not by place in the
// list.
const Sprite& ClothesSpritesDatabase::GetPremiumClothes(const Entry& entry, int index) {
    if (const IndexedSprite* found = FindIndex(entry.premium, index)) return found->sprite;
    throw SpriteNotFound("Required premium cloth sprite was not found!");
}

MobileSpritesDatabase MobileSpritesDatabase::Load(const DataRecord& manifest) {
    MobileSpritesDatabase database;
    for (const DataRecord& record : Section(manifest, "mobile")) {
        // Hand, player, darlings and mother follow the order of the entry's fields, so a change to
        // that order must be made here too.
        database.entries.push_back({EnumField<Race>(record, "race"), EnumField<Sex>(record, "sex"), record.String("hand"),
                                    record.String("player"), record.Strings("darlings"), record.String("mother")});
    }
    return database;
}

const MobileSpritesDatabase::Entry& MobileSpritesDatabase::Find(Race race, Sex sex) const {
    return FindEntry(entries, race, sex, "Required mobile sprites provider was not found!");
}

FamilyDatabase FamilyDatabase::Load(const DataRecord& manifest) {
    FamilyDatabase database;
    for (const DataRecord& record : Section(manifest, "families")) {
        database.entries.push_back(
            {EnumField<Race>(record, "race"), EnumField<Sex>(record, "sex"), IndexedSprites(record, "sprites")});
    }
    return database;
}

const FamilyDatabase::Entry& FamilyDatabase::Find(Race race, Sex sex) const {
    return FindEntry(entries, race, sex, "Required families sprites provider was not found!");
}

// Remembers the index of the family last found, which CharacterAppearanceProvider::FamilyIndex
// reports. It is set only after the lookup succeeds, so a failed one leaves the earlier index
// standing.
const Sprite& FamilyDatabase::GetFamily(const Entry& entry, int index) {
    const IndexedSprite* found = FindIndex(entry.families, index);
    if (found == nullptr) throw SpriteNotFound("Required family sprite was not found!");
    FamilyIndex = index;
    return found->sprite;
}

// The message is the object's own, as victory and bankrupt share this lookup.
const SingleSpriteDatabase::Entry& SingleSpriteDatabase::Find(Race race, Sex sex) const {
    return FindEntry(entries, race, sex, notFound_);
}

// Serves both single-picture databases, with field naming the section to read. A section the
// manifest lacks gives no entries, so loading passes and Find throws later.
std::vector<SingleSpriteDatabase::Entry> SingleSpriteDatabase::LoadEntries(const DataRecord& manifest, const std::string& field) {
    std::vector<Entry> entries;
    for (const DataRecord& record : Section(manifest, field)) {
        entries.push_back({EnumField<Race>(record, "race"), EnumField<Sex>(record, "sex"), record.String("picture")});
    }
    return entries;
}

VictorySpritesDatabase VictorySpritesDatabase::Load(const DataRecord& manifest) {
    return VictorySpritesDatabase(LoadEntries(manifest, "victory"));
}

BankruptSpritesDatabase BankruptSpritesDatabase::Load(const DataRecord& manifest) {
    return BankruptSpritesDatabase(LoadEntries(manifest, "bankrupt"));
}

WorkSpritesDatabase WorkSpritesDatabase::Load(const DataRecord& manifest) {
    WorkSpritesDatabase database;
    for (const DataRecord& record : Section(manifest, "work")) {
        Entry entry{EnumField<Race>(record, "race"), EnumField<Sex>(record, "sex"), {}};
        for (const DataRecord& work : record.Objects("sprites"))
            entry.works.push_back({work.String("key"), work.String("picture")});
        database.entries.push_back(std::move(entry));
    }
    return database;
}

const WorkSpritesDatabase::Entry& WorkSpritesDatabase::Find(Race race, Sex sex) const {
    return FindEntry(entries, race, sex, "Required work sprite provider was not found!");
}

// Compares the whole key, case included, and takes the first match. A job without a picture in the
// manifest is noticed only here, not while loading.
const Sprite& WorkSpritesDatabase::GetWork(const Entry& entry, const std::string& key) {
    for (const Work& work : entry.works) {
        if (work.key == key) return work.sprite;
    }
    throw SpriteNotFound("Required work sprite was not found!");
}

}  // namespace ll

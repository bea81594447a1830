/*
 * Finds catalogue records by common key and picks the possession list of a category. ListOf maps a
 * category to a member pointer, which ItemsOf applies to read a list and the loader applies to
 * fill one, so the mapping stands in one place. The four finders share FindIn, which answers null
 * for an absent key.
 */
#include "catalogue/Catalogue.h"

namespace ll {
namespace {

template <class T>
T* FindIn(const std::map<std::string, T*>& records, const std::string& key) {
    const auto it = records.find(key);
    return it == records.end() ? nullptr : it->second;
}

}  // namespace

std::vector<Item*> CatalogueLists::*CatalogueLists::ListOf(ItemType type) {
    switch (type) {
        case ItemType::Cloth: return &CatalogueLists::Clothes;
        case ItemType::Car: return &CatalogueLists::Cars;
        case ItemType::Home: return &CatalogueLists::Homes;
        case ItemType::Food: return &CatalogueLists::Foods;
        case ItemType::Family: return &CatalogueLists::Families;
        case ItemType::Cat: return &CatalogueLists::Cats;
        case ItemType::Dog: return &CatalogueLists::Dogs;
        case ItemType::Parrot: return &CatalogueLists::Parrots;
        default: return nullptr;
    }
}

// A category without a list gets a shared static empty vector, since the function returns a
// reference that must outlive the call.
const std::vector<Item*>& CatalogueLists::ItemsOf(ItemType type) const {
    static const std::vector<Item*> none;
    const auto list = ListOf(type);
    return list != nullptr ? this->*list : none;
}

Item* Catalogue::FindItem(const std::string& commonKey) const { return FindIn(itemsByKey_, commonKey); }
Work* Catalogue::FindWork(const std::string& commonKey) const { return FindIn(worksByKey_, commonKey); }
Study* Catalogue::FindStudy(const std::string& commonKey) const { return FindIn(studiesByKey_, commonKey); }
Quick* Catalogue::FindQuick(const std::string& commonKey) const { return FindIn(quicksByKey_, commonKey); }

}  // namespace ll

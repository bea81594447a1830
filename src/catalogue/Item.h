#pragma once
#include <string>

#include "foundation/CatalogueTypes.h"

namespace ll {

struct ProductData;

// A possession of one of the eight categories, bought, rented, granted as an offer or earned by ads.
struct Item {
    ItemType itemType = ItemType::Cloth;
    std::string key;  // two digits for regular items, one for premium ones
    int index = -1;   // the picture position within the category; -1 for the base picture
    bool isPremium = false;
    std::string picture;  // a drawing backend name, "emoji:<utf8>"
    float cost = 0.0F;    // one-time price, used truncated
    int costMonth = 0;    // upkeep, or the rent of an item that has no price
    float power = 0.0F;   // rank in the category; the boost level 0, 1 or 2 of a cat or dog
    bool hasGetKey = false;
    bool hasSpecialGetKey = false;
    std::string specialGetKey;
    bool ByAds = false;
    const ProductData* productData = nullptr;
    bool isReached = false;  // has been current at least once in this life

    int Cost() const { return static_cast<int>(cost); }

    std::string CommonKey() const;
    std::string NameKey() const { return CommonKey() + "Name"; }
    std::string DescriptionKey() const { return CommonKey() + "Description"; }
    std::string GetKey() const { return hasSpecialGetKey ? specialGetKey : "TextGet" + CommonKey(); }

    // item1 > item2 with none on either side: none is beaten by anything and beats nothing.
    static bool Greater(const Item* item1, const Item* item2);
};

// A higher power in the same category; items of different categories raise "ItemTypes are not the same!".
bool operator>(const Item& item1, const Item& item2);
inline bool operator<(const Item& item1, const Item& item2) { return item2.power > item1.power; }

}  // namespace ll

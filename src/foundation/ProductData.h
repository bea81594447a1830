/*
 * Plain data for one offer: its text keys, then four pairs of a flag and an amount; a
 * default-built record has every flag false and every amount zero.
 */
#pragma once
#include <string>

namespace ll {

// The designer record of one premium offer.
struct ProductData {
    std::string localName;
    std::string Key;
    std::string ValueKey;
    std::string NameKey;
    std::string DescriptionKey;
    std::string Sprite;
    bool IsMoney = false;
    int MoneyValue = 0;
    bool IsSalary = false;
    int SalaryTime = 0;
    bool IsHeal = false;
    int HealTime = 0;
    bool IsAge = false;
    int AgeBonus = 0;

    const std::string& LocalName() const { return localName; }
};

}  // namespace ll

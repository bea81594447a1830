#pragma once
#include <string>

namespace ll {

struct ProductData;

// A course: a fee each month until its months of study are done, or a premium offer taken at once.
struct Study {
    static constexpr int EXP_MAX = 999;  // the experience of a finished course

    std::string key;
    bool isPremium = false;
    std::string sprite;  // a drawing backend name, "emoji:<utf8>"
    int power = 0;
    int index = 0;  // position in the study list
    int costMonth = 0;
    int startMonth = 0;  // months of study to finish
    bool hasGetKey = false;
    Study* neededStudy = nullptr;
    const ProductData* productData = nullptr;  // the offer of the premium course
    int exp = -1;                              // months studied; -1 never started, EXP_MAX finished

    bool IsComplited() const { return exp >= startMonth; }
    std::string CommonKey() const { return std::string("Study") + (isPremium ? "Premium" : "") + key; }
    std::string NameKey() const { return CommonKey() + "Name"; }
    std::string DescriptionKey() const { return CommonKey() + "Description"; }
    std::string GetKey() const { return "TextGet" + CommonKey(); }
};

}  // namespace ll

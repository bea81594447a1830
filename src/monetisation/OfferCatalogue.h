#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ProductData.h"

namespace ll {

// The premium offers of data/offers.json, in the catalogue order in which a grant announces them.
struct OfferCatalogue {
    std::vector<const ProductData*> ClothDatas;
    std::vector<const ProductData*> CarDatas;
    std::vector<const ProductData*> FamilyDatas;
    const ProductData* StudyData = nullptr;
    const ProductData* RevivalData = nullptr;
    std::vector<const ProductData*> MoneyDatas;
    std::vector<const ProductData*> SalaryDatas;
    std::vector<const ProductData*> AgeDatas;
    std::vector<const ProductData*> HealDatas;
    std::vector<const ProductData*> SpecialDatas;
    std::vector<const ProductData*> BundleDatas;

    // The record of an asset name; none when there is no such record.
    const ProductData* Find(const std::string& name) const;

    // Reads and checks data/offers.json under the assets folder; bad data raises DataError.
    static std::shared_ptr<const OfferCatalogue> Load();
    // The offers as loaded once for the whole run.
    static std::shared_ptr<const OfferCatalogue> Shared();

private:
    std::deque<ProductData> records_;
    std::map<std::string, const ProductData*> byName_;
};

}  // namespace ll

/*
 * Grants an offer by raising OnPurchaseCompleted for the catalogue records that share its key;
 * what the offer changes is left to the listeners. The manager holds a share of the common
 * catalogue from its construction on.
 */
#include "monetisation/PurchaseManager.h"

namespace ll {
namespace {

// Raises the catalogue's own record, not the product passed in, so a key found nowhere announces
// nothing.
void AnnounceMatches(const std::vector<const ProductData*>& list, const ProductData& product) {
    for (const ProductData* record : list) {
        if (record->Key == product.Key) PurchaseManager::OnPurchaseCompleted.Raise(*record);
    }
}

}  // namespace

PurchaseManager::PurchaseManager() : offers_(OfferCatalogue::Shared()) {}

void PurchaseManager::Purchase(const ProductData& product) {
    const OfferCatalogue& c = *offers_;
    AnnounceMatches(c.ClothDatas, product);
    AnnounceMatches(c.CarDatas, product);
    AnnounceMatches(c.FamilyDatas, product);
    if (c.StudyData->Key == product.Key) {
        OnPurchaseCompleted.Raise(*c.StudyData);
    } else if (c.RevivalData->Key == product.Key) {
        OnPurchaseCompleted.Raise(*c.RevivalData);
    }
    for (const auto* list : {&c.MoneyDatas, &c.SalaryDatas, &c.AgeDatas, &c.HealDatas, &c.SpecialDatas, &c.BundleDatas}) {
        AnnounceMatches(*list, product);
    }
}

void PurchaseManager::PurchaseRevival() { Purchase(*offers_->RevivalData); }

}  // namespace ll

/*
 * Loads the offers in two passes. The first stores each record in records_ and indexes it by name;
 * the second resolves the names in the catalogue lists to pointers into records_, so it can only
 * run once all records are read. A copied catalogue would still point into the records of the one
 * it was copied from, which is why callers share one through a shared_ptr.
 */
#include "monetisation/OfferCatalogue.h"

#include "engine/data/DesignerData.h"

namespace ll {
namespace {

ProductData ReadProduct(const DataRecord& record, const std::string& name) {
    ProductData product;
    product.localName = record.String("localName", "");
    // A missing and an empty localName are treated alike: the record's name stands in.
    if (product.localName.empty()) product.localName = name;
    product.Key = record.String("Key");
    product.ValueKey = record.String("ValueKey");
    product.NameKey = record.String("NameKey");
    product.DescriptionKey = record.String("DescriptionKey");
    product.Sprite = record.String("Sprite");
    // Each effect is a flag with its own amount, read independently. An effect the record leaves
    // out is off with amount 0.
    product.IsMoney = record.Bool("IsMoney", false);
    product.MoneyValue = record.Int("MoneyValue", 0);
    product.IsSalary = record.Bool("IsSalary", false);
    product.SalaryTime = record.Int("SalaryTime", 0);
    product.IsHeal = record.Bool("IsHeal", false);
    product.HealTime = record.Int("HealTime", 0);
    product.IsAge = record.Bool("IsAge", false);
    product.AgeBonus = record.Int("AgeBonus", 0);
    return product;
}

}  // namespace

const ProductData* OfferCatalogue::Find(const std::string& name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

std::shared_ptr<const OfferCatalogue> OfferCatalogue::Load() {
    const DataRecord file = DataRecord::LoadFile("data/offers.json");
    auto offers = std::make_shared<OfferCatalogue>();
    const auto& records = file.Json().find("records");
    // The end test comes first, because the iterator may only be dereferenced when the key exists.
    // The code below relies on Fail not returning.
    if (records == file.Json().end() || !records->is_array()) file.Fail("records", "must be a list of offers");
    for (size_t i = 0; i < records->size(); ++i) {
        const auto& element = (*records)[i];
        if (!element.is_object()) file.Fail("records[" + std::to_string(i) + "]", "must be an object");
        // The name is not known yet, so errors up to here go by position: a third element without
        // a name is records[2]. The second DataRecord wraps the same element under its name for
        // the errors after that.
        const DataRecord named(element, file.File(), "records[" + std::to_string(i) + "]");
        const std::string name = named.String("name");
        const DataRecord record(element, file.File(), name);
        if (offers->byName_.count(name) != 0) record.Fail("name", "repeats the offer '" + name + "'");
        offers->records_.push_back(ReadProduct(record, name));
        // Appending to a deque leaves its earlier elements in place, so these pointers stay valid
        // as records are added. A vector could move them.
        offers->byName_[name] = &offers->records_.back();
    }

    const DataRecord lists = file.Object("catalogue");
    const auto find = [&](const std::string& field, const std::string& name) {
        const ProductData* product = offers->Find(name);
        // Stops the load, so no null pointer enters the catalogue; PurchaseManager reads the
        // entries without testing them.
        if (product == nullptr) lists.Fail(field, "names the unknown offer '" + name + "'");
        return product;
    };
    const auto list = [&](const std::string& field, std::vector<const ProductData*>& target) {
        // Keeps the order of the file, and an offer named twice is listed twice.
        for (const std::string& name : lists.Strings(field)) target.push_back(find(field, name));
    };
    list("ClothDatas", offers->ClothDatas);
    list("CarDatas", offers->CarDatas);
    list("FamilyDatas", offers->FamilyDatas);
    offers->StudyData = find("StudyData", lists.String("StudyData"));
    offers->RevivalData = find("RevivalData", lists.String("RevivalData"));
    list("MoneyDatas", offers->MoneyDatas);
    list("SalaryDatas", offers->SalaryDatas);
    list("AgeDatas", offers->AgeDatas);
    list("HealDatas", offers->HealDatas);
    list("SpecialDatas", offers->SpecialDatas);
    list("BundleDatas", offers->BundleDatas);
    return offers;
}

std::shared_ptr<const OfferCatalogue> OfferCatalogue::Shared() {
    // Loaded on the first call. If Load throws, nothing is kept and the next call tries again.
    static const std::shared_ptr<const OfferCatalogue> shared = Load();
    return shared;
}

}  // namespace ll

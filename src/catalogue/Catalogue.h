#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/Item.h"
#include "catalogue/Quick.h"
#include "catalogue/Study.h"
#include "catalogue/Work.h"

namespace ll {

struct OfferCatalogue;

// The designer lists of the catalogue, weakest first.
struct CatalogueLists {
    std::vector<Item*> Clothes, Cars, Homes, Foods, Families, Cats, Dogs, Parrots;
    std::vector<Work*> Works, WorksAdditional;
    std::vector<Study*> Studies;  // element 0 is the course that cars require
    Study* StudyPremium = nullptr;
    std::vector<Quick*> Healths, Moods;

    // The possession list of a category; empty for NoAds and Bundle.
    const std::vector<Item*>& ItemsOf(ItemType type) const;
    // The member that holds a category's list; none for NoAds and Bundle.
    static std::vector<Item*> CatalogueLists::*ListOf(ItemType type);
};

// Every record of the catalogue of one game scene: the lists and the records they point to.
// Records refer to each other by pointer, so the storage never moves.
class Catalogue : public CatalogueLists {
public:
    // Records by common key ("Cloth03", "Work501", "Study01", "Health02"); none when absent.
    Item* FindItem(const std::string& commonKey) const;
    Work* FindWork(const std::string& commonKey) const;
    Study* FindStudy(const std::string& commonKey) const;
    Quick* FindQuick(const std::string& commonKey) const;

    const OfferCatalogue& Offers() const { return *offers_; }

private:
    friend class CatalogueLoader;
    std::shared_ptr<const OfferCatalogue> offers_;
    std::deque<Item> items_;
    std::deque<Work> works_;
    std::deque<Study> studies_;
    std::deque<Quick> quicks_;
    std::map<std::string, Item*> itemsByKey_;
    std::map<std::string, Work*> worksByKey_;
    std::map<std::string, Study*> studiesByKey_;
    std::map<std::string, Quick*> quicksByKey_;
};

}  // namespace ll

#pragma once
#include <memory>
#include <string>

#include "catalogue/Catalogue.h"
#include "engine/data/DesignerData.h"

namespace ll {

// Reads the catalogue's designer files under data/catalogue/ and checks them: every field present and
// of its type, every common key once, every reference naming a record that exists. A fault raises
// DataError naming the file, the record and the field.
class CatalogueLoader {
public:
    static constexpr int MainJobCount = 45;  // the section ranges of the main job list need this many

    static std::unique_ptr<Catalogue> Load(std::shared_ptr<const OfferCatalogue> offers);

    // A requirement object as the catalogue writes it, for any designer file whose records have
    // prerequisites: {"cloth": "Cloth03", "study": "Study02", "work": "Work104", "workExp": 6,
    // "health": 40, ...}; every member is optional.
    static Requirement ReadRequirement(const DataRecord& record, const Catalogue& catalogue);

    // The section that owns a position of the main job list; s0 outside the ranges.
    static WorkSection SectionOfPosition(int position);

private:
    // One designer file each, in this order: the courses and jobs name possessions, and the jobs
    // courses too.
    static void LoadItems(Catalogue& c);
    static void LoadStudies(Catalogue& c);
    static void LoadWorks(Catalogue& c);
    static void LoadQuicks(Catalogue& c);
};

}  // namespace ll

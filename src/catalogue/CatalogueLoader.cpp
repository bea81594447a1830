/*
 * Builds a Catalogue from the four designer files under data/catalogue/ and stops at the first
 * fault by raising DataError. Each loader appends a record to one of the catalogue's deques, fills
 * it, indexes it by common key and puts its pointer in a designer list. A deque keeps its elements
 * in place while it grows at the end, so those pointers stay valid. References are looked up
 * through the key maps, so their targets must be registered first: jobs load after possessions and
 * courses, and references among courses or among jobs wait for a second pass.
 */
#include "catalogue/CatalogueLoader.h"

#include <array>

#include "monetisation/OfferCatalogue.h"

namespace ll {
namespace {

// The first position of each section s1 … s7 in the main job list, and the end of the last.
constexpr std::array<int, 8> kSectionStarts{0, 6, 11, 16, 24, 32, 36, 45};

// The array `field` of `file`, each element as a record named by `name(element record, i)`.
template <class Name>
std::vector<DataRecord> Elements(const DataRecord& file, const std::string& field, Name name) {
    // The records are returned by value, so a caller may keep them after its first loop, as
    // LoadStudies does to resolve references later.
    std::vector<DataRecord> records;
    for (const DataRecord& element : file.Objects(field)) {
        records.emplace_back(element.Json(), file.File(), name(element));
    }
    return records;
}

// Names a record by the common key it will have, so that a message points at one record.
std::string NameByKey(const std::string& prefix, const DataRecord& element) {
    // This runs before the fields are checked, so a missing or non-string key must not raise here.
    // The element then keeps its own name, and the loader's String("key") reports the fault. With
    // prefix "Cloth" and key "03" the name is "Cloth03".
    const auto key = element.Json().find("key");
    return key != element.Json().end() && key->is_string() ? prefix + key->get<std::string>() : element.Name();
}

// Indexes a record by its common key. Call it once the fields that form the key are set, and only
// with a record that already lies in the catalogue's deque, because the map keeps its address. A
// taken key leaves the map as it was and fails on the second record.
template <class T>
void Register(std::map<std::string, T*>& byKey, T& record, const DataRecord& data) {
    const std::string commonKey = record.CommonKey();
    if (!byKey.emplace(commonKey, &record).second) data.Fail("key", "repeats the common key '" + commonKey + "'");
}

// Passes a lookup result through, turning null into a fault on the referring record. Callers test
// optional fields with Has first, so an absent reference stays null while a misspelt one fails.
template <class T>
T* Resolve(T* found, const DataRecord& record, const std::string& field, const std::string& kind) {
    if (found == nullptr) record.Fail(field, "names no " + kind + " '" + record.String(field) + "'");
    return found;
}

// Null means that the record names no offer; an unknown offer name fails instead. Whether an offer
// is required is left to the caller, which checks it for premium records.
const ProductData* ReadProduct(const DataRecord& record, const OfferCatalogue& offers) {
    if (!record.Has("product")) return nullptr;
    const ProductData* product = offers.Find(record.String("product"));
    if (product == nullptr) record.Fail("product", "names no offer '" + record.String("product") + "' of data/offers.json");
    return product;
}

}  // namespace

// Each range includes its start and excludes its end: position 5 is in the first range and
// position 6 in the second. Position 17 lies between 16 and 24, so the loop stops at s = 3. The
// cast takes that number as the enum value, so the order of WorkSection and of the table must
// agree.
WorkSection CatalogueLoader::SectionOfPosition(int position) {
    for (size_t s = 0; s + 1 < kSectionStarts.size(); ++s) {
        if (position >= kSectionStarts[s] && position < kSectionStarts[s + 1]) return static_cast<WorkSection>(s);
    }
    return WorkSection::s0;
}

// Resolves every name against the given catalogue, so its possessions, courses and jobs must be
// registered by then. An absent reference stays null and an absent number becomes -1, but
// hasRequirement is true even for an empty object.
Requirement CatalogueLoader::ReadRequirement(const DataRecord& record, const Catalogue& catalogue) {
    Requirement requirement;
    requirement.hasRequirement = true;
    const auto item = [&](const char* field, ItemType type) -> Item* {
        if (!record.Has(field)) return nullptr;
        Item* found = Resolve(catalogue.FindItem(record.String(field)), record, field, "possession");
        // One map holds the possessions of all categories, so a lookup alone would accept "Car02"
        // under "cloth". Resolve has raised on null, so found can be read here.
        if (found->itemType != type)
            record.Fail(field, "names '" + record.String(field) + "', which is no " + std::string(ToString(type)));
        return found;
    };
    requirement.neededCloth = item("cloth", ItemType::Cloth);
    requirement.neededCar = item("car", ItemType::Car);
    requirement.neededHome = item("home", ItemType::Home);
    requirement.neededFood = item("food", ItemType::Food);
    requirement.neededFamily = item("family", ItemType::Family);
    if (record.Has("study"))
        requirement.neededStudy = Resolve(catalogue.FindStudy(record.String("study")), record, "study", "course");
    if (record.Has("work")) requirement.neededWork = Resolve(catalogue.FindWork(record.String("work")), record, "work", "job");
    requirement.neededWorkExp = record.Int("workExp", -1);
    // Months are counted in one particular job, so a workExp of 0 or more without a job has
    // nothing to refer to.
    if (requirement.neededWorkExp >= 0 && requirement.neededWork == nullptr)
        record.Fail("workExp", "needs a \"work\" to count months in");
    // -1 marks a condition that is not set, which keeps it apart from a written 0.
    requirement.neededHealth = record.Int("health", -1);
    requirement.neededMood = record.Int("mood", -1);
    requirement.neededMoney = record.Int("money", -1);
    return requirement;
}

// Fills a new catalogue in dependency order. When a loader raises, the half-filled catalogue is
// destroyed with the unique_ptr and the caller gets none.
std::unique_ptr<Catalogue> CatalogueLoader::Load(std::shared_ptr<const OfferCatalogue> offers) {
    auto catalogue = std::make_unique<Catalogue>();
    // The offers must be in place before LoadItems and LoadStudies, which look products up through
    // Offers().
    catalogue->offers_ = std::move(offers);
    LoadItems(*catalogue);
    LoadStudies(*catalogue);
    LoadWorks(*catalogue);
    LoadQuicks(*catalogue);
    return catalogue;
}

void CatalogueLoader::LoadItems(Catalogue& c) {
    const DataRecord items = DataRecord::LoadFile("data/catalogue/items.json");
    for (const ItemType type : PossessionTypes) {
        const std::string typeName(ToString(type));
        // ListOf has no member for NoAds and Bundle, so the loop relies on PossessionTypes holding
        // neither.
        auto& list = c.*CatalogueLists::ListOf(type);
        for (const DataRecord& data : Elements(items, typeName, [&](const DataRecord& e) {
                 // The flag is read from the raw JSON because the name is needed before the item
                 // exists. A premium cloth with key "01" appears in messages as "ClothPremium01".
                 const bool premium = e.Json().value("isPremium", false) == true;
                 return NameByKey(typeName + (premium ? "Premium" : ""), e);
             })) {
            Item& item = c.items_.emplace_back();
            item.itemType = type;
            item.key = data.String("key");
            item.index = data.Int("index", -1);
            item.isPremium = data.Bool("isPremium", false);
            item.picture = data.String("picture");
            // Prices are paid as whole money of the int range; 2147483520 is the largest float inside it.
            item.cost = data.FloatWithin("cost", 0.0F, 2'147'483'520.0F);
            item.costMonth = data.Int("costMonth");
            item.power = data.Float("power");
            item.hasGetKey = data.Bool("hasGetKey", false);
            item.hasSpecialGetKey = data.Has("specialGetKey");
            item.specialGetKey = data.String("specialGetKey", "");
            item.ByAds = data.Bool("ByAds", false);
            item.productData = ReadProduct(data, c.Offers());
            if (item.isPremium && item.productData == nullptr) data.Fail("product", "is missing for a premium possession");
            // DebuffManager picks the pet buff by a power of exactly 1 or 2, so a value in between
            // would match no buff.
            if ((type == ItemType::Cat || type == ItemType::Dog) && item.power != 0.0F && item.power != 1.0F &&
                item.power != 2.0F) {
                data.Fail("power", "must be 0, 1 or 2 for a cat or a dog");
            }
            Register(c.itemsByKey_, item, data);
            list.push_back(&item);
        }
    }
}

// The first pass creates all courses and the second links them, so a course may need one that
// stands later in the list, or the premium course.
void CatalogueLoader::LoadStudies(Catalogue& c) {
    const DataRecord studies = DataRecord::LoadFile("data/catalogue/studies.json");
    const auto readStudy = [&](const DataRecord& data, bool premium) -> Study& {
        Study& study = c.studies_.emplace_back();
        study.key = data.String("key");
        study.isPremium = premium;
        study.sprite = data.String("picture");
        study.power = data.Int("power");
        study.costMonth = data.Int("costMonth", 0);
        study.startMonth = data.Int("startMonth");
        study.hasGetKey = data.Bool("hasGetKey", false);
        study.productData = ReadProduct(data, c.Offers());
        Register(c.studiesByKey_, study, data);
        return study;
    };
    const auto studyRecords = Elements(studies, "Studies", [](const DataRecord& e) { return NameByKey("Study", e); });
    for (const DataRecord& data : studyRecords) {
        Study& study = readStudy(data, false);
        // The size is read before the push, so index equals the course's position in Studies,
        // starting at 0. The premium course is not in that list and gets no index here.
        study.index = static_cast<int>(c.Studies.size());
        c.Studies.push_back(&study);
    }
    {
        // The object is wrapped again only to carry its common key as its name in messages.
        const DataRecord premium = studies.Object("StudyPremium");
        const DataRecord data(premium.Json(), studies.File(), NameByKey("StudyPremium", premium));
        c.StudyPremium = &readStudy(data, true);
        if (c.StudyPremium->productData == nullptr) data.Fail("product", "is missing for the premium course");
    }
    // studyRecords and c.Studies were filled in step, so i means the same course in both.
    for (size_t i = 0; i < studyRecords.size(); ++i) {
        if (studyRecords[i].Has("neededStudy")) {
            c.Studies[i]->neededStudy =
                Resolve(c.FindStudy(studyRecords[i].String("neededStudy")), studyRecords[i], "neededStudy", "course");
        }
    }
}

void CatalogueLoader::LoadWorks(Catalogue& c) {
    // Jobs refer to later jobs, so every job exists before any reference is resolved.
    const DataRecord works = DataRecord::LoadFile("data/catalogue/works.json");
    std::vector<std::pair<Work*, DataRecord>> workRecords;
    // Main and additional jobs go to separate lists but share one deque and one key map, so a
    // common key may occur only once across both.
    for (const bool additional : {false, true}) {
        const std::string field = additional ? "WorksAdditional" : "Works";
        auto& list = additional ? c.WorksAdditional : c.Works;
        for (const DataRecord& data : Elements(works, field, [](const DataRecord& e) { return NameByKey("Work", e); })) {
            Work& work = c.works_.emplace_back();
            work.key = data.String("key");
            work.isAdditional = additional;
            work.sprite = data.String("picture");
            work.Splash = data.String("splash", work.sprite);
            work.power = data.Int("power");
            work.salary = data.Int("salary");
            work.rewardAd = data.Float("rewardAd");
            work.hasGetKey = data.Bool("hasGetKey", false);
            // The section is parsed before the comparison with the position, so s0 never counts as
            // a match for a main job that lies outside the ranges.
            const auto section = ParseWorkSection(data.String("section"));
            if (!section || *section == WorkSection::s0 || *section == WorkSection::sF) {
                data.Fail("section", "must be one of s1 … s7");
            }
            work.workSection = *section;
            // The job is not in the list yet, so the list's size is its position: the ninth main
            // job has position 8, which falls in the range from 6 to 11. A job at position 45 gets
            // s0, which was refused above, so it fails too. Additional jobs may name any of the
            // seven sections.
            if (!additional && SectionOfPosition(static_cast<int>(list.size())) != work.workSection) {
                data.Fail("section", "does not match the job's position " + std::to_string(list.size()) + " (which belongs to " +
                                         std::string(ToString(SectionOfPosition(static_cast<int>(list.size())))) + ")");
            }
            Register(c.worksByKey_, work, data);
            list.push_back(&work);
            workRecords.emplace_back(&work, data);
        }
    }
    // The section check only sees jobs that are present, so a list that ends early has to be
    // caught here.
    if (c.Works.size() < static_cast<size_t>(MainJobCount)) {
        works.Fail("Works",
                   "must list at least " + std::to_string(MainJobCount) + " main jobs, not " + std::to_string(c.Works.size()));
    }
    // The second pass: "next" and "requirement" may name any job of either list, as all are
    // registered now. Both are optional.
    for (auto& [work, data] : workRecords) {
        if (data.Has("next")) work->nextWork = Resolve(c.FindWork(data.String("next")), data, "next", "job");
        if (data.Has("requirement")) {
            const DataRecord requirement = data.Object("requirement");
            work->requirement = ReadRequirement(requirement, c);
        }
    }
}

// Health and mood boosts share one deque and one key map, and isHealth tells them apart. They
// refer to no other record, so one pass is enough.
void CatalogueLoader::LoadQuicks(Catalogue& c) {
    const DataRecord quicks = DataRecord::LoadFile("data/catalogue/quicks.json");
    for (const bool health : {true, false}) {
        const std::string field = health ? "Healths" : "Moods";
        auto& list = health ? c.Healths : c.Moods;
        for (const DataRecord& data :
             Elements(quicks, field, [&](const DataRecord& e) { return NameByKey(health ? "Health" : "Mood", e); })) {
            Quick& quick = c.quicks_.emplace_back();
            quick.key = data.String("key");
            quick.isHealth = health;
            quick.sprite = data.String("picture");
            quick.cost = data.Int("cost");
            quick.cooldown = data.Int("cooldown");
            quick.minWork = data.Int("minWork");
            for (const DataRecord& level : data.Objects("effectLevels")) {
                quick.effectLevels.push_back({level.String("title"), level.Int("workPower"), level.Float("effect")});
            }
            // An empty array passes the loop above without a fault, so it needs its own check.
            if (quick.effectLevels.empty()) data.Fail("effectLevels", "must hold at least one level");
            Register(c.quicksByKey_, quick, data);
            list.push_back(&quick);
        }
    }
}

}  // namespace ll

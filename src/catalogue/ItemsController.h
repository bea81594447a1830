#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "catalogue/Availability.h"
#include "catalogue/Catalogue.h"
#include "catalogue/MonthSettlement.h"
#include "core/PetPowers.h"
#include "engine/Event.h"
#include "engine/Singleton.h"
#include "foundation/CatalogueTypes.h"

namespace ll {

struct ProductData;

// Owns what the character has, works at and studies, and settles each month. The only place where a
// current choice changes; every change is written to the save slot at once and announced.
class ItemsController : public Singleton<ItemsController>, public CatalogueLists, public PetPowerSource {
public:
    static constexpr const char* TypeName = "ItemsController";
    // The device-wide highest main-job position ever reached, across lives.
    static constexpr const char* KEY_HighestJob = "HIGHEST_JOB";

    ItemsController();

    static inline Event<> ClothChanged;
    static inline Event<> CarChanged;
    static inline Event<> HomeChanged;
    static inline Event<> FoodChanged;
    static inline Event<> FamilyChanged;
    static inline Event<> CatChanged;
    static inline Event<> DogChanged;
    static inline Event<> ParrotChanged;
    static inline Event<> WorkChanged;
    static inline Event<> StudyChanged;
    // The premium course was finished: the detail panel that offered it has done its part.
    static inline Event<> StudyPremiumFinished;
    static inline Event<> Initiated;
    // A month's basic upkeep could not be paid: courses and basic possessions are gone.
    static inline Event<> Bankrupt;
    // The month is settled: salaries in, courses, possessions, family and pets paid or let go. The
    // figures of the month are read after it, whoever else heard the month first.
    static inline Event<const MonthOutcome&> MonthSettled;

    // The highest power of any main job held in this life.
    int workMaxPower = 0;

    // The catalogue records of this scene, for lookups by common key.
    const Catalogue& Records() const { return *catalogue_; }

    // Possessions ---------------------------------------------------------------------
    static Item* CurrentCloth() { return CurrentItem(ItemType::Cloth); }
    static Item* CurrentCar() { return CurrentItem(ItemType::Car); }
    static Item* CurrentHome() { return CurrentItem(ItemType::Home); }
    static Item* CurrentFood() { return CurrentItem(ItemType::Food); }
    static Item* CurrentFamily() { return CurrentItem(ItemType::Family); }
    static Item* CurrentCat() { return CurrentItem(ItemType::Cat); }
    static Item* CurrentDog() { return CurrentItem(ItemType::Dog); }
    static Item* CurrentParrot() { return CurrentItem(ItemType::Parrot); }
    static Item* GetCurrentItemByType(ItemType type) { return CurrentItem(type); }

    static void SetItem(Item* item, bool needAction);
    // What a purchase did. It asks Availability::Of as the card and the panel do, so a console or
    // driver call cannot buy what the card greys.
    struct PurchaseOutcome {
        enum class Result {
            Bought,   // `paid` was taken, then the item became current (a replaced car sold back)
            Offered,  // a premium item: its offer went to the store
            TooDear,  // `missing` more money is needed; nothing changed
            Refused,  // `refusal` says what stands in the way; nothing changed
            Nothing,  // no item, or no catalogue in the scene to buy from; nothing changed
        };
        Result result = Result::Nothing;
        int64_t paid = 0;
        int64_t missing = 0;
        Availability refusal;
    };
    // Buys or rents for money, or asks for the premium offer of a premium item. The money is taken
    // before the item is announced, so whoever hears of it sees what is left.
    static PurchaseOutcome TryBuyItem(Item* item);
    // The power of the current cat or dog: 0 without one, else 1 or 2.
    static int GetPetPower(ItemType type);
    // The cat's power for health, the dog's for mood.
    int PetPower(Stat stat) const override;
    // The highest position of the category whose possession was ever current; -1 for none.
    // Raises std::out_of_range naming "itemType" for NoAds and Bundle.
    int GetLastReachedItemIndex(ItemType itemType) const;
    // The upkeep charged each month; premium clothes and cars cost what the current job asks for.
    static int CostMonth(const Item* item);
    static int CostMonth(const Study* study);
    static bool CheckItem(const Item* item, bool orBetter);
    static bool CheckStudy(const Study* study, bool onlyCompleted);
    static bool CheckWork(const Work* work, bool orBetter);
    static bool CheckRequirement(const Requirement& requirement, bool orBetter, bool needCheckStats);
    // Every needed cloth, car, home, food and family is current (or, with orBetter, beaten by the current one).
    static bool CheckNeededItems(const Requirement& requirement, bool orBetter);
    // The name key of a category's list position, where only saved positions are known.
    static std::string GetNameKey(const std::string& type, int index);

    // Jobs ----------------------------------------------------------------------------
    static Work* CurrentWork() { return Exists() ? At(TryInstance()->Works, TryInstance()->workIndex_) : nullptr; }
    static Work* CurrentWorkAdditional() {
        return Exists() ? At(TryInstance()->WorksAdditional, TryInstance()->workAdditionalIndex_) : nullptr;
    }
    static Work* GetCurrentWork(bool isAdditional) { return isAdditional ? CurrentWorkAdditional() : CurrentWork(); }
    static WorkSection GetWorkSection(const Work* work) { return work != nullptr ? work->workSection : WorkSection::s0; }
    static WorkSection CurrentWorkSection() { return GetWorkSection(CurrentWork()); }
    static WorkSection CurrentWorkAdditionalSection() { return GetWorkSection(CurrentWorkAdditional()); }
    static WorkSection BestCurrentWorkSection();
    static int CurrentWorkSalary() { return CurrentWork() != nullptr ? CurrentWork()->salary : 0; }
    static int CurrentWorkAdditionalSalary() { return CurrentWorkAdditional() != nullptr ? CurrentWorkAdditional()->salary : 0; }
    static int SumSalary() { return CurrentWorkSalary() + CurrentWorkAdditionalSalary(); }
    // 2 while the work-time boost doubles the job's salary, else 1: the side job is always doubled,
    // the main job only while there is no side job.
    static int SalaryFactor(bool isAdditional);
    // The reward money of ads, revivals and daily rewards: the best salaries times the job's factor, in hundreds.
    static int64_t BonusMoney();
    int GetLastReachedWorkIndex(bool isAdditional) const;
    // After a revival: the best basic possessions and jobs ever reached come back, quietly.
    void ReinstallBestReached();
    Work* GetMaximumWorkOfSectionWithExp(WorkSection section) const;
    static void SetWork(Work* work, bool needAction);

    // Courses -------------------------------------------------------------------------
    static Study* CurrentStudy1() { return Exists() ? At(TryInstance()->Studies, TryInstance()->study1Index_) : nullptr; }
    static Study* CurrentStudy2() { return Exists() ? At(TryInstance()->Studies, TryInstance()->study2Index_) : nullptr; }
    static void SetStudy(Study* study, bool needAction);
    static void CompleteStudy(Study* study);
    // A rewarded ad watched on a course's card counts as a month of it.
    static void StudyMonthByAd(Study* study);
    // A rewarded ad watched on the detail panel counts as a month in the job another job asks for.
    static void WorkMonthByAd(Work* work);

    // Quick boosts --------------------------------------------------------------------
    // The current main job is good enough for the boost.
    static bool QuickJobConditionMet(const Quick& quick);
    static bool IsQuickReady(const Quick& quick);
    // Uses the boost when job, money and cooldown allow; false when nothing was used.
    static bool UseQuick(Quick& quick);

    // Writes every current choice to the save slot, for choices made without actions (a revival's re-install).
    void SaveCurrentIndexes() const;

    // The monthly settlement.
    static void MonthTick();
    // A granted offer: its premium possession, or the premium course, becomes current.
    void OnProductGranted(const ProductData& product);

protected:
    void OnEnabled() override;
    void Start() override;

private:
    template <class T>
    static T* At(const std::vector<T*>& list, int index) {
        return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
    }
    static Item* CurrentItem(ItemType type);
    int& ItemIndex(ItemType type) { return itemIndexes_.at(static_cast<size_t>(type)); }
    void AssignItem(ItemType type, Item* item);
    void AfterItemBecameCurrent(Item* item);
    void AssignWork(Work* work);
    void AssignWorkAdditional(Work* work);
    void TakeJob(Work* work);
    void AssignStudySlot(int& slot, const char* name, Study* study);
    void SettleJob(Work* work, bool isAdditional);
    static MonthBill::Possession BillLine(ItemType type);
    // What the month charges, read from the life once the salaries are in.
    static MonthBill Bill();
    // Carries out what the settlement decided: takes the money, hands out finished courses, lets go
    // of what was not paid.
    void Apply(const MonthOutcome& outcome);
    void ApplyCourseLine(const MonthOutcome::Line& line);
    void LoadFromSave();
    int64_t MaxSumSalary() const;

    std::unique_ptr<Catalogue> catalogue_;
    std::array<int, 8> itemIndexes_{-1, -1, -1, -1, -1, -1, -1, -1};
    int workIndex_ = -1;
    int workAdditionalIndex_ = -1;
    int study1Index_ = -1;
    int study2Index_ = -1;
    // While false, assigning a current choice only changes the index: no saving, messages or events.
    bool needActions_ = true;
    PetPowers::Lease petPowers_;  // the character's maximums follow the pets while the catalogue exists
};

}  // namespace ll

#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "catalogue/Catalogue.h"
#include "catalogue/Holdings.h"
#include "catalogue/MonthSettlement.h"
#include "catalogue/PurchaseOutcome.h"
#include "catalogue/QuickBoosts.h"
#include "catalogue/Standing.h"
#include "core/PetPowers.h"
#include "core/Player.h"
#include "engine/Event.h"
#include "engine/Singleton.h"
#include "foundation/CatalogueTypes.h"

namespace ll {

struct ProductData;

// The game scene's owner of what the character has, works at and studies. The choices themselves
// are plain objects (Holdings) that decide; this component is the only place where one changes,
// and it writes every change to the save slot at once and announces it.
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
    int WorkMaxPower() const { return holdings_.jobs.MaxPower(); }

    // The catalogue records of this scene, for lookups by common key.
    const Catalogue& Records() const { return *catalogue_; }
    // The current choices of the scene's controller; with none, a life that holds nothing.
    static const Holdings& Now() {
        const auto* self = TryInstance();
        return self != nullptr ? self->holdings_ : Holdings::None();
    }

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

    static void SetItem(Item* item, bool needAction) {
        if (auto* self = TryInstance(); self != nullptr && item != nullptr) self->Possess(*item, needAction);
    }
    using PurchaseOutcome = ll::PurchaseOutcome;
    // Buys or rents for money, or asks for the premium offer of a premium item, on the terms of
    // PurchaseOutcome::For: what the card greys is refused with the card's reason. The money is
    // taken before the item is announced, so whoever hears of it sees what is left.
    static PurchaseOutcome TryBuyItem(Item* item);
    // The power of the current cat or dog: 0 without one, else 1 or 2.
    static int GetPetPower(ItemType type) { return HeldNow().PetPower(type); }
    // The cat's power for health, the dog's for mood.
    int PetPower(Stat stat) const override { return GetPetPower(stat == Stat::Health ? ItemType::Cat : ItemType::Dog); }
    // The highest position of the category whose possession was ever current; -1 for none.
    // Raises std::out_of_range naming "itemType" for NoAds and Bundle.
    int GetLastReachedItemIndex(ItemType itemType) const { return holdings_.possessions.LastReachedIndex(itemType); }
    // The upkeep charged each month; premium clothes and cars cost what the current job asks for.
    static int CostMonth(const Item* item) { return Possessions::MonthlyCost(item, JobsNow()); }
    static int CostMonth(const Study* study) { return study == nullptr || study->isPremium ? 0 : study->costMonth; }
    static bool CheckItem(const Item* item, bool orBetter) { return HeldNow().Check(item, orBetter); }
    static bool CheckStudy(const Study* study, bool onlyCompleted) { return CoursesNow().Check(study, onlyCompleted); }
    static bool CheckWork(const Work* work, bool orBetter) { return JobsNow().Check(work, orBetter); }
    static bool CheckRequirement(const Requirement& requirement, bool orBetter, bool needCheckStats) {
        return needCheckStats ? Standing::Now().Meets(requirement, orBetter) : Now().Meets(requirement, orBetter);
    }
    // Every needed cloth, car, home, food and family is current (or, with orBetter, beaten by the current one).
    static bool CheckNeededItems(const Requirement& requirement, bool orBetter) {
        return HeldNow().CheckNeeded(requirement, orBetter);
    }
    static std::string GetNameKey(const std::string& type, int index) { return Possessions::NameKeyAt(type, index); }

    // Jobs ----------------------------------------------------------------------------
    static Work* CurrentWork() { return JobsNow().Current(false); }
    static Work* CurrentWorkAdditional() { return JobsNow().Current(true); }
    static Work* GetCurrentWork(bool isAdditional) { return isAdditional ? CurrentWorkAdditional() : CurrentWork(); }
    static WorkSection GetWorkSection(const Work* work) { return work != nullptr ? work->workSection : WorkSection::s0; }
    static WorkSection CurrentWorkSection() { return GetWorkSection(CurrentWork()); }
    static WorkSection CurrentWorkAdditionalSection() { return GetWorkSection(CurrentWorkAdditional()); }
    static WorkSection BestCurrentWorkSection() { return JobsNow().BestSection(); }
    static int CurrentWorkSalary() { return CurrentWork() != nullptr ? CurrentWork()->salary : 0; }
    static int CurrentWorkAdditionalSalary() { return CurrentWorkAdditional() != nullptr ? CurrentWorkAdditional()->salary : 0; }
    static int SumSalary() { return CurrentWorkSalary() + CurrentWorkAdditionalSalary(); }
    // 2 while the work-time boost doubles the job's salary, else 1: the side job is always doubled,
    // the main job only while there is no side job.
    static int SalaryFactor(bool isAdditional) { return JobsNow().SalaryFactor(isAdditional, Player::IsWorkTime()); }
    // The reward money of ads, revivals and daily rewards: the best salaries times the job's factor, in hundreds.
    static int64_t BonusMoney() { return JobsNow().BonusMoney(); }
    int GetLastReachedWorkIndex(bool isAdditional) const { return holdings_.jobs.LastReachedIndex(isAdditional); }
    // After a revival: the best basic possessions and jobs ever reached come back, quietly.
    void ReinstallBestReached();
    Work* GetMaximumWorkOfSectionWithExp(WorkSection section) const { return holdings_.jobs.BestOfSectionWithExp(section); }
    static void SetWork(Work* work, bool needAction);

    // Courses -------------------------------------------------------------------------
    static Study* CurrentStudy1() { return CoursesNow().Current(0); }
    static Study* CurrentStudy2() { return CoursesNow().Current(1); }
    static void SetStudy(Study* study, bool needAction);
    static void CompleteStudy(Study* study);
    // A rewarded ad watched on a course's card counts as a month of it.
    static void StudyMonthByAd(Study* study);
    // A rewarded ad watched on the detail panel counts as a month in the job another job asks for.
    static void WorkMonthByAd(Work* work);

    // Quick boosts --------------------------------------------------------------------
    static bool QuickJobConditionMet(const Quick& quick) { return QuickBoosts::JobAllows(quick, JobsNow()); }
    static bool IsQuickReady(const Quick& quick) { return QuickBoosts::Ready(quick, Player::DateCurrent()); }
    static bool UseQuick(Quick& quick) { return QuickBoosts::Use(quick, JobsNow()); }

    // Writes every current choice to the save slot, for choices made without actions (a revival's re-install).
    void SaveCurrentIndexes() const;

    // The money's part of the month: salaries in, then the bill settled (MonthEnd), then MonthSettled.
    static void MonthTick();
    // What the month lets go, with the usual saving and announcing: an unpaid possession, a job
    // whose requirement is no longer met, an unpaid course; at a bankruptcy every course and basic
    // possession at once, then Bankrupt.
    static void LoseItem(ItemType type);
    static void LoseWork(bool isAdditional);
    static void LeaveCourse(int slot);
    static void GoBankrupt();
    // A granted offer: its premium possession, or the premium course, becomes current.
    void OnProductGranted(const ProductData& product);

protected:
    void OnEnabled() override;
    void Start() override;

private:
    static const Possessions& HeldNow() { return Now().possessions; }
    static const Jobs& JobsNow() { return Now().jobs; }
    static const Courses& CoursesNow() { return Now().courses; }
    static Item* CurrentItem(ItemType type) { return HeldNow().Current(type); }
    // Makes a possession (or none) current, with its actions; answers the half price of a replaced car.
    int64_t AssignItem(ItemType type, Item* item);
    int64_t Possess(Item& item, bool needAction);
    void AfterItemBecameCurrent(Item* item);
    void AssignWork(const Jobs::Move& move);
    void TakeJob(Work* work);
    void AssignStudySlot(int slot, Study* study);
    void LoadFromSave();

    std::unique_ptr<Catalogue> catalogue_;
    Holdings holdings_;
    // While false, assigning a current choice only changes the index: no saving, messages or events.
    bool needActions_ = true;
    PetPowers::Lease petPowers_;  // the character's maximums follow the pets while the catalogue exists
};

}  // namespace ll

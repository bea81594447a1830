#include "catalogue/ItemsController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "catalogue/CatalogueLoader.h"
#include "catalogue/DebuffManager.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/Log.h"
#include "foundation/LocalizationController.h"
#include "foundation/Notices.h"
#include "foundation/ProductData.h"
#include "foundation/RunSwitches.h"
#include "foundation/SaveManager.h"
#include "foundation/Sounds.h"
#include "monetisation/AdsController.h"
#include "monetisation/OfferCatalogue.h"
#include "monetisation/PurchaseManager.h"
#include "platform/PreferencesStore.h"
#include "publisher/AnalyticsAdapter.h"

namespace ll {
namespace {

Event<>& ChangedEvent(ItemType type) {
    switch (type) {
        case ItemType::Cloth: return ItemsController::ClothChanged;
        case ItemType::Car: return ItemsController::CarChanged;
        case ItemType::Home: return ItemsController::HomeChanged;
        case ItemType::Food: return ItemsController::FoodChanged;
        case ItemType::Family: return ItemsController::FamilyChanged;
        case ItemType::Cat: return ItemsController::CatChanged;
        case ItemType::Dog: return ItemsController::DogChanged;
        default: return ItemsController::ParrotChanged;
    }
}

template <class T>
int IndexOf(const std::vector<T*>& list, const T* record) {
    if (record == nullptr) return -1;
    const auto it = std::find(list.begin(), list.end(), record);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void ShowText(const std::string& key) { Notices::Show(LocalizationController::GetText(key), false); }

}  // namespace

// Loading -------------------------------------------------------------------------------

// The catalogue is read while the scene is built, so that a scene built only to check its data reads it too.
ItemsController::ItemsController() : catalogue_(CatalogueLoader::Load(OfferCatalogue::Shared())) {
    static_cast<CatalogueLists&>(*this) = *catalogue_;
}

void ItemsController::LoadFromSave() {
    for (const ItemType type : PossessionTypes) {
        for (Item* item : ItemsOf(type)) item->isReached = SaveManager::LoadIsReachedItem(item->CommonKey());
    }
    for (Study* study : Studies) study->exp = SaveManager::LoadExperience(study->CommonKey());
    StudyPremium->exp = SaveManager::LoadExperience(StudyPremium->CommonKey());
    workMaxPower = 0;
    for (Work* work : Works) {
        work->exp = SaveManager::LoadExperience(work->CommonKey());
        if (work->exp >= 0) workMaxPower = work->power;
    }
    for (Work* work : WorksAdditional) work->exp = SaveManager::LoadExperience(work->CommonKey());
    for (Quick* quick : Healths) quick->dateLastUse = SaveManager::LoadQuickDate(quick->CommonKey());
    for (Quick* quick : Moods) quick->dateLastUse = SaveManager::LoadQuickDate(quick->CommonKey());
    // A stored position that no longer fits its list counts as none.
    const auto load = [](const std::string& name, size_t size) {
        const int index = SaveManager::LoadCurrentIndex(name);
        return index >= 0 && index < static_cast<int>(size) ? index : -1;
    };
    for (const ItemType type : PossessionTypes) ItemIndex(type) = load(std::string(ToString(type)), ItemsOf(type).size());
    workIndex_ = load(SaveManager::KEYWork, Works.size());
    workAdditionalIndex_ = load(SaveManager::KEYWorkAdditional, WorksAdditional.size());
    study1Index_ = load(SaveManager::KEYStudy1, Studies.size());
    study2Index_ = load(SaveManager::KEYStudy2, Studies.size());
}

void ItemsController::SaveCurrentIndexes() const {
    for (const ItemType type : PossessionTypes) {
        SaveManager::SaveCurrentIndex(std::string(ToString(type)), itemIndexes_.at(static_cast<size_t>(type)));
    }
    SaveManager::SaveCurrentIndex(SaveManager::KEYWork, workIndex_);
    SaveManager::SaveCurrentIndex(SaveManager::KEYWorkAdditional, workAdditionalIndex_);
    SaveManager::SaveCurrentIndex(SaveManager::KEYStudy1, study1Index_);
    SaveManager::SaveCurrentIndex(SaveManager::KEYStudy2, study2Index_);
}

void ItemsController::OnEnabled() {
    petPowers_ = PetPowers::Lend(*this);
    LoadFromSave();
    Listen(TimeController::MonthChanged, [] { MonthTick(); });
    Listen(PurchaseManager::OnPurchaseCompleted, [this](const ProductData& product) { OnProductGranted(product); });
    Listen(AdsController::OnAdCompleted, [](AdSource source) {
        if (source == AdSource::Study) StudyMonthByAd(AdsController::Buffered().study);
        if (source == AdSource::WorkExperience) WorkMonthByAd(AdsController::Buffered().work);
    });
}

void ItemsController::Start() { Initiated.Raise(); }

// Possessions ---------------------------------------------------------------------------

Item* ItemsController::CurrentItem(ItemType type) {
    auto* self = TryInstance();
    if (self == nullptr || type == ItemType::NoAds || type == ItemType::Bundle) return nullptr;
    return At(self->ItemsOf(type), self->ItemIndex(type));
}

void ItemsController::AssignItem(ItemType type, Item* item) {
    const int index = IndexOf(ItemsOf(type), item);
    // Selling the old car back for half its price happens on every kind of loss or replacement.
    if (type == ItemType::Car && index != ItemIndex(type)) {
        if (const Item* old = CurrentCar()) Player::AddMoney(old->Cost() / 2);
    }
    ItemIndex(type) = index;
    if (!needActions_) return;
    SaveManager::SaveCurrentIndex(std::string(ToString(type)), index);
    AfterItemBecameCurrent(CurrentItem(type));
    ChangedEvent(type).Raise();
}

void ItemsController::AfterItemBecameCurrent(Item* item) {
    if (item == nullptr) return;
    if (item->hasGetKey) ShowText(item->GetKey());
    if (!item->isReached) {
        item->isReached = true;
        SaveManager::SaveIsReachedItem(item->CommonKey(), true);
    }
    // Only a warning: the job is lost at the next month if it still lacks what it needs then.
    if (const Work* work = CurrentWork(); work != nullptr && !CheckRequirement(work->requirement, true, false)) {
        ShowText("WorkNoReq2");
    } else if (const Work* side = CurrentWorkAdditional(); side != nullptr && !CheckRequirement(side->requirement, true, false)) {
        ShowText("WorkAdditionalNoReq2");
    }
}

void ItemsController::SetItem(Item* item, bool needAction) {
    auto* self = TryInstance();
    if (self == nullptr || item == nullptr) return;
    if (!needAction) self->needActions_ = false;
    switch (item->itemType) {
        case ItemType::Cloth:
        case ItemType::Car:
        case ItemType::Home:
        case ItemType::Food:
        case ItemType::Parrot: self->AssignItem(item->itemType, item); break;
        case ItemType::Family:
            self->AssignItem(ItemType::Family, item);
            if (needAction) Sounds::ApplauseSound();
            break;
        case ItemType::Cat:
            self->AssignItem(ItemType::Cat, item);
            Player::SetHealth(Player::Health());  // clamps to the new maximum
            break;
        case ItemType::Dog:
            self->AssignItem(ItemType::Dog, item);
            Player::SetMood(Player::Mood());
            break;
        default: break;
    }
    self->needActions_ = true;
}

ItemsController::PurchaseOutcome ItemsController::TryBuyItem(Item* item) {
    using Result = PurchaseOutcome::Result;
    if (item == nullptr) return {};
    if (TryInstance() == nullptr) {
        Log::Error("nothing bought: no catalogue in the scene");
        return {};
    }
    if (const Availability answer = Availability::Of(*item); !answer.Usable()) {
        if (answer.why == Availability::Why::Money) return {.result = Result::TooDear, .missing = answer.amount};
        return {.result = Result::Refused, .refusal = answer};
    }
    if (item->isPremium) {
        if (item->productData != nullptr) PurchaseManager::Instance().Purchase(*item->productData);
        return {.result = Result::Offered};
    }
    const int64_t price = item->Cost();
    Player::AddMoney(-price);
    SetItem(item, true);
    Sounds::MoneySpendSound();
    return {.result = Result::Bought, .paid = price};
}

int ItemsController::PetPower(Stat stat) const { return GetPetPower(stat == Stat::Health ? ItemType::Cat : ItemType::Dog); }

int ItemsController::GetPetPower(ItemType type) {
    if (type != ItemType::Cat && type != ItemType::Dog) return 0;
    const Item* pet = CurrentItem(type);
    return pet != nullptr ? static_cast<int>(pet->power) : 0;
}

int ItemsController::GetLastReachedItemIndex(ItemType itemType) const {
    if (itemType == ItemType::NoAds || itemType == ItemType::Bundle) {
        throw std::out_of_range("itemType: " + std::string(ToString(itemType)) + " has no possessions");
    }
    const auto& list = ItemsOf(itemType);
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        if (list[static_cast<size_t>(i)]->isReached) return i;
    }
    return -1;
}

int ItemsController::CostMonth(const Item* item) {
    if (item == nullptr) return 0;
    if (!item->isPremium) return item->costMonth;
    if (item->itemType != ItemType::Cloth && item->itemType != ItemType::Car) return item->costMonth;
    // A premium cloth or car costs what the cloth or car that the job asks for would cost.
    for (const Work* work : {CurrentWorkAdditional(), CurrentWork()}) {
        if (work == nullptr || !work->requirement.hasRequirement) continue;
        if (const Item* needed = work->requirement.NeededItem(item->itemType)) return needed->costMonth;
    }
    return 0;
}

int ItemsController::CostMonth(const Study* study) { return study == nullptr || study->isPremium ? 0 : study->costMonth; }

bool ItemsController::CheckItem(const Item* item, bool orBetter) {
    if (item == nullptr) return false;
    const Item* current = CurrentItem(item->itemType);
    if (current == item) return true;
    return orBetter && Item::Greater(current, item);
}

bool ItemsController::CheckStudy(const Study* study, bool onlyCompleted) {
    if (study == nullptr) return false;
    const bool current = study == CurrentStudy1() || study == CurrentStudy2();
    if (onlyCompleted || !current) return study->IsComplited();
    return true;
}

WorkSection ItemsController::BestCurrentWorkSection() { return std::max(CurrentWorkSection(), CurrentWorkAdditionalSection()); }

bool ItemsController::CheckWork(const Work* work, bool orBetter) {
    if (work == nullptr) return false;
    const WorkSection best = BestCurrentWorkSection();
    if (work->workSection > best) return false;
    if (work->workSection < best) return orBetter;
    const Work* current = GetCurrentWork(work->isAdditional);
    if (!orBetter) return current == work;
    return (current != nullptr ? current->power : 0) >= work->power;
}

bool ItemsController::CheckRequirement(const Requirement& requirement, bool orBetter, bool needCheckStats) {
    if (!requirement.hasRequirement) return true;
    if (!CheckNeededItems(requirement, orBetter)) return false;
    if (requirement.neededStudy != nullptr && !CheckStudy(requirement.neededStudy, true)) return false;
    if (requirement.neededWork != nullptr) {
        if (requirement.neededWorkExp == -1) {
            if (!CheckWork(requirement.neededWork, orBetter)) return false;
        } else if (requirement.neededWork->exp < requirement.neededWorkExp) {
            return false;
        }
    }
    if (!needCheckStats) return true;
    return Player::Health() >= static_cast<float>(requirement.neededHealth) &&
           Player::Mood() >= static_cast<float>(requirement.neededMood) && Player::Money() >= requirement.neededMoney;
}

bool ItemsController::CheckNeededItems(const Requirement& requirement, bool orBetter) {
    for (const ItemType type : Requirement::ItemTypes) {
        if (const Item* needed = requirement.NeededItem(type); needed != nullptr && !CheckItem(needed, orBetter)) {
            return false;
        }
    }
    return true;
}

std::string ItemsController::GetNameKey(const std::string& type, int index) {
    const int n = index + 1;
    const std::string digits = std::to_string(n / 10) + std::to_string(n % 10);
    if (type == "Cloth" && (index == 11 || index == 12)) return "ClothPremium" + std::to_string(index - 10) + "Name";
    if (type == "Car" && (index == 16 || index == 17)) return "CarPremium" + std::to_string(index - 15) + "Name";
    if (type == "Parrot") return "Parrot";
    if ((type == "Cat" || type == "Dog") && index == 0) return type + "1Name";
    if ((type == "Cat" || type == "Dog") && index == 1) return type + "Premium1Name";
    return type + digits + "Name";
}

void ItemsController::OnProductGranted(const ProductData& product) {
    for (const ItemType type : {ItemType::Cloth, ItemType::Car, ItemType::Cat, ItemType::Dog}) {
        for (Item* item : ItemsOf(type)) {
            if (item->productData != &product) continue;
            Log::Info("Will set item by product: " + product.Key);
            SetItem(item, true);
            return;
        }
    }
    if (StudyPremium != nullptr && StudyPremium->productData == &product) {
        Log::Info("Will set item by product: " + product.Key);
        SetStudy(StudyPremium, true);
    }
}

// Jobs ----------------------------------------------------------------------------------

void ItemsController::AssignWork(Work* work) {
    if (work != nullptr && work->power > workMaxPower) workMaxPower = work->power;
    const int index = IndexOf(Works, work);
    workIndex_ = index;
    if (!needActions_) return;
    SaveManager::SaveCurrentIndex(SaveManager::KEYWork, index);
    TakeJob(CurrentWork());
    WorkChanged.Raise();
    if (index >= Prefs::GetInt(KEY_HighestJob, 0)) {
        Prefs::SetInt(KEY_HighestJob, index);
        AnalyticsAdapter::LogHighestJob(index + 1);
    }
}

void ItemsController::AssignWorkAdditional(Work* work) {
    const int index = IndexOf(WorksAdditional, work);
    workAdditionalIndex_ = index;
    if (!needActions_) return;
    SaveManager::SaveCurrentIndex(SaveManager::KEYWorkAdditional, index);
    TakeJob(CurrentWorkAdditional());
    WorkChanged.Raise();
}

void ItemsController::TakeJob(Work* work) {
    if (work == nullptr) return;
    if (work->hasGetKey) ShowText(work->GetKey());
    if (work->exp < 0) {
        Sounds::ApplauseSound();
        work->exp = 0;
        SaveManager::SaveExperience(work->CommonKey(), 0);
    }
}

int ItemsController::GetLastReachedWorkIndex(bool isAdditional) const {
    const auto& list = isAdditional ? WorksAdditional : Works;
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        if (list[static_cast<size_t>(i)]->exp >= 0) return i;
    }
    return -1;
}

void ItemsController::ReinstallBestReached() {
    std::array<int, BasicPossessionTypes.size()> reached{};
    for (size_t i = 0; i < reached.size(); ++i) reached[i] = GetLastReachedItemIndex(BasicPossessionTypes[i]);
    const int work = GetLastReachedWorkIndex(false);
    const int workAdditional = GetLastReachedWorkIndex(true);
    for (size_t i = 0; i < reached.size(); ++i) {
        if (reached[i] >= 0) SetItem(ItemsOf(BasicPossessionTypes[i])[static_cast<size_t>(reached[i])], false);
    }
    if (workAdditional >= 0) SetWork(WorksAdditional[static_cast<size_t>(workAdditional)], false);
    if (work >= 0) SetWork(Works[static_cast<size_t>(work)], false);
    // The re-install goes round the usual saving: a life reloaded after its revival keeps what came back.
    SaveCurrentIndexes();
    Initiated.Raise();
}

Work* ItemsController::GetMaximumWorkOfSectionWithExp(WorkSection section) const {
    if (section < WorkSection::s1 || section > WorkSection::s7) return nullptr;
    for (int i = std::min(static_cast<int>(Works.size()), CatalogueLoader::MainJobCount) - 1; i >= 0; --i) {
        Work* work = Works[static_cast<size_t>(i)];
        if (CatalogueLoader::SectionOfPosition(i) == section && work->exp >= 0) return work;
    }
    return nullptr;
}

void ItemsController::SetWork(Work* work, bool needAction) {
    auto* self = TryInstance();
    if (self == nullptr || work == nullptr) return;
    if (!needAction) self->needActions_ = false;
    if (work->isAdditional) {
        const WorkSection mainSection = CurrentWorkSection();
        self->AssignWorkAdditional(work);
        if (mainSection != work->workSection) {
            self->AssignWork(self->GetMaximumWorkOfSectionWithExp(work->workSection));
        }
    } else {
        const WorkSection sideSection = CurrentWorkAdditionalSection();
        self->AssignWork(work);
        if (sideSection != work->workSection) self->AssignWorkAdditional(nullptr);
    }
    self->needActions_ = true;
}

int64_t ItemsController::MaxSumSalary() const {
    const Work* main = At(Works, GetLastReachedWorkIndex(false));
    const Work* side = At(WorksAdditional, GetLastReachedWorkIndex(true));
    return int64_t{main != nullptr ? main->salary : 0} + (side != nullptr ? side->salary : 0);
}

int64_t ItemsController::BonusMoney() {
    const auto* self = TryInstance();
    const int64_t best = self != nullptr ? self->MaxSumSalary() : 0;
    const Work* work = CurrentWork();
    const float factor = work != nullptr ? work->rewardAd : 1.0F;
    const float hundreds = factor * static_cast<float>(best) / 100.0F;
    // Halves go to the even neighbour.
    // Held far inside the money range (2^50 hundreds), so that no factor a designer gives can overflow it.
    constexpr float kMostHundreds = 1'125'899'906'842'624.0F;
    const int64_t money = static_cast<int64_t>(std::clamp(std::nearbyint(hundreds), -kMostHundreds, kMostHundreds)) * 100;
    return std::max<int64_t>(money, 500);
}

// Courses -------------------------------------------------------------------------------

void ItemsController::AssignStudySlot(int& slot, const char* name, Study* study) {
    slot = IndexOf(Studies, study);
    if (!needActions_) return;
    SaveManager::SaveCurrentIndex(name, slot);
    if (study != nullptr && study->exp == -1) {
        study->exp = 0;
        SaveManager::SaveExperience(study->CommonKey(), 0);
    }
    StudyChanged.Raise();
}

void ItemsController::SetStudy(Study* study, bool needAction) {
    auto* self = TryInstance();
    if (self == nullptr || study == nullptr) return;
    if (study->isPremium) {
        study->exp = Study::EXP_MAX;
        Sounds::ApplauseSound();
        SaveManager::SaveExperience(study->CommonKey(), Study::EXP_MAX);
        StudyPremiumFinished.Raise();
        return;
    }
    // A course already in one slot is not put into the other: it would be charged twice a month.
    if (study == CurrentStudy1() || study == CurrentStudy2()) return;
    if (!needAction) self->needActions_ = false;
    if (self->study1Index_ == -1) {
        self->AssignStudySlot(self->study1Index_, SaveManager::KEYStudy1, study);
    } else if (self->study2Index_ == -1) {
        self->AssignStudySlot(self->study2Index_, SaveManager::KEYStudy2, study);
    }
    self->needActions_ = true;
}

void ItemsController::CompleteStudy(Study* study) {
    auto* self = TryInstance();
    if (self == nullptr || study == nullptr) return;
    if (study->hasGetKey) ShowText(study->GetKey());
    study->exp = Study::EXP_MAX;
    SaveManager::SaveExperience(study->CommonKey(), Study::EXP_MAX);
    Sounds::ApplauseSound();
    if (study == CurrentStudy1()) {
        self->AssignStudySlot(self->study1Index_, SaveManager::KEYStudy1, nullptr);
    } else if (study == CurrentStudy2()) {
        self->AssignStudySlot(self->study2Index_, SaveManager::KEYStudy2, nullptr);
    }
}

void ItemsController::StudyMonthByAd(Study* study) {
    if (!Exists() || study == nullptr || study->IsComplited()) return;
    study->exp = RunSwitches::IsCheat ? study->startMonth : std::max(study->exp, 0) + 1;
    SaveManager::SaveExperience(study->CommonKey(), study->exp);
    if (study->IsComplited()) {
        CompleteStudy(study);
    } else {
        StudyChanged.Raise();
    }
}

void ItemsController::WorkMonthByAd(Work* work) {
    if (!Exists() || work == nullptr) return;
    work->exp = std::max(work->exp, 0) + 1;
    SaveManager::SaveExperience(work->CommonKey(), work->exp);
}

// Quick boosts --------------------------------------------------------------------------

bool ItemsController::QuickJobConditionMet(const Quick& quick) {
    if (quick.minWork <= 0) return true;
    const Work* work = CurrentWork();
    return work != nullptr && work->power >= quick.minWork;
}

bool ItemsController::IsQuickReady(const Quick& quick) {
    return Player::DateCurrent() >= quick.dateLastUse.AddDays(quick.cooldown);
}

bool ItemsController::UseQuick(Quick& quick) {
    if (!QuickJobConditionMet(quick) || Player::Money() < quick.cost || !IsQuickReady(quick)) return false;
    Sounds::MoneySpendSound();
    const float effect = quick.GetEffectValue();
    if (quick.isHealth) {
        Player::SetHealth(Player::Health() + effect);
    } else {
        Player::SetMood(Player::Mood() + effect);
    }
    Player::AddMoney(-int64_t{quick.cost});
    quick.dateLastUse = Player::DateCurrent();
    SaveManager::SaveQuickDate(quick.CommonKey(), quick.dateLastUse);
    return true;
}

// The month -----------------------------------------------------------------------------

int ItemsController::SalaryFactor(bool isAdditional) {
    const bool doubled = Player::IsWorkTime() && (isAdditional || CurrentWorkAdditional() == nullptr);
    return doubled ? 2 : 1;
}

void ItemsController::SettleJob(Work* work, bool isAdditional) {
    Player::AddMoney(static_cast<int64_t>(work->salary) * SalaryFactor(isAdditional));
    work->exp += RunSwitches::IsCheat ? 11 : 1;
    SaveManager::SaveExperience(work->CommonKey(), work->exp);
    if (!CheckRequirement(work->requirement, true, false)) {
        if (isAdditional) {
            AssignWorkAdditional(nullptr);
        } else {
            AssignWork(nullptr);
        }
        // Losing a job is told by the job screens; the bubble stays quiet.
    }
}

MonthBill::Possession ItemsController::BillLine(ItemType type) {
    const Item* item = CurrentItem(type);
    if (item == nullptr) return {.type = type};
    const int64_t refund = type == ItemType::Car ? item->Cost() / 2 : 0;
    return {type, item, item->costMonth, CostMonth(item), refund};
}

MonthBill ItemsController::Bill() {
    MonthBill bill;
    bill.money = Player::Money();
    const std::array<const Study*, 2> slots{CurrentStudy1(), CurrentStudy2()};
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        if (const Study* study = slots[slot]) bill.courses[slot] = {study, study->costMonth, study->IsComplited()};
    }
    for (size_t i = 0; i < BasicPossessionTypes.size(); ++i) bill.basics[i] = BillLine(BasicPossessionTypes[i]);
    const std::array<ItemType, 3> kept{ItemType::Family, ItemType::Cat, ItemType::Dog};
    for (size_t i = 0; i < kept.size(); ++i) bill.kept[i] = BillLine(kept[i]);
    return bill;
}

void ItemsController::ApplyCourseLine(const MonthOutcome::Line& line) {
    int& slot = line.course == 0 ? study1Index_ : study2Index_;
    const char* name = line.course == 0 ? SaveManager::KEYStudy1 : SaveManager::KEYStudy2;
    Study* study = At(Studies, slot);
    switch (line.why) {
        case MonthOutcome::Why::Finished: CompleteStudy(study); break;
        case MonthOutcome::Why::TooDear: AssignStudySlot(slot, name, nullptr); break;
        case MonthOutcome::Why::Paid:
            study->exp = RunSwitches::IsCheat ? Study::EXP_MAX : study->exp + 1;
            SaveManager::SaveExperience(study->CommonKey(), study->exp);
            Player::AddMoney(-line.paid);
            if (study->IsComplited()) CompleteStudy(study);
            break;
        default: break;
    }
}

void ItemsController::Apply(const MonthOutcome& outcome) {
    if (outcome.bankrupt) {
        AssignStudySlot(study1Index_, SaveManager::KEYStudy1, nullptr);
        AssignStudySlot(study2Index_, SaveManager::KEYStudy2, nullptr);
        for (const ItemType type : BasicPossessionTypes) AssignItem(type, nullptr);
        Bankrupt.Raise();
    }
    for (const MonthOutcome::Line& line : outcome.lines) {
        if (line.why == MonthOutcome::Why::Bankrupt) continue;  // gone above, all at once
        if (line.course >= 0) {
            ApplyCourseLine(line);
        } else if (line.why == MonthOutcome::Why::Paid) {
            Player::AddMoney(-line.paid);
        } else if (line.why == MonthOutcome::Why::TooDear) {
            AssignItem(line.type, nullptr);
        }
    }
}

void ItemsController::MonthTick() {
    auto* self = TryInstance();
    if (self == nullptr) return;
    if (Work* work = CurrentWork()) self->SettleJob(work, false);
    if (Work* side = CurrentWorkAdditional()) self->SettleJob(side, true);

    const MonthOutcome outcome = SettleMonth(Bill());
    self->Apply(outcome);
    // Family and pets stay when unpaid; the debuffs hear about it instead.
    if (DebuffManager* debuffs = DebuffManager::TryInstance()) debuffs->SetFamilyNoMoneyDebaff(outcome.keptUnpaid);

    constexpr double kDaysBeforeWorkIsExpected = 1000.0;
    // The line speaks of the couch: it is for a grown-up without any job, never for one at work.
    const bool noJob = CurrentWork() == nullptr && CurrentWorkAdditional() == nullptr;
    const TimeSpan sinceAdult = Player::DateCurrent() - Player::DateBirth().AddYears(18);
    if (noJob && sinceAdult.TotalDays() > kDaysBeforeWorkIsExpected) ShowText("Need work");
    MonthSettled.Raise(outcome);
}

}  // namespace ll

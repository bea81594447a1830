/*
 * Carries each change to the character's possessions, jobs and courses from request to save slot,
 * messages and events. Public entry points settle what should change, and the Assign methods apply
 * it to holdings_, then save and announce it unless needActions_ is false. Purchases, granted
 * offers, rewarded ads and the month's losses all end in those same methods. The flag is shared by
 * all of them, so whoever lowers it must raise it again before returning. Loading a save goes
 * round them and restores the choices directly.
 */
#include "catalogue/ItemsController.h"

#include <algorithm>
#include <array>

#include "catalogue/CatalogueLoader.h"
#include "catalogue/CatalogueProgress.h"
#include "catalogue/ListPositions.h"
#include "catalogue/MonthEnd.h"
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
    // Indexed by the numeric value of ItemType, so the entries must stand in the order of the
    // enum; at() raises std::out_of_range for a value past the table.
    static const std::array<Event<>*, PossessionTypes.size()> events{
        &ItemsController::ClothChanged, &ItemsController::CarChanged,    &ItemsController::HomeChanged,
        &ItemsController::FoodChanged,  &ItemsController::FamilyChanged, &ItemsController::CatChanged,
        &ItemsController::DogChanged,   &ItemsController::ParrotChanged};
    return *events.at(static_cast<size_t>(type));
}

// The name the save slot keeps a course slot's choice under.
const char* SlotKey(int slot) { return slot == 0 ? SaveManager::KEYStudy1 : SaveManager::KEYStudy2; }

// A course is finished, however it got there: the premium one at once, any other by its months.
void Finish(Study& study) {
    // The record and the save slot are set together, so a reload finds the course finished as
    // well.
    study.exp = Study::EXP_MAX;
    SaveManager::SaveExperience(study.CommonKey(), Study::EXP_MAX);
    Sounds::ApplauseSound();
}

void ShowText(const std::string& key) { Notices::Show(LocalizationController::GetText(key), false); }

// The first time a job is taken or a course begun, its months start counting from 0.
template <class Record>
bool Begin(Record& record) {
    // A negative count means never begun. A job taken again after 5 months keeps its 5, and the
    // false answer spares it a second applause.
    if (record.exp >= 0) return false;
    record.exp = 0;
    SaveManager::SaveExperience(record.CommonKey(), 0);
    return true;
}

}  // namespace

// Loading -------------------------------------------------------------------------------

// The catalogue is read while the scene is built, so that a scene built only to check its data reads it too.
ItemsController::ItemsController() : catalogue_(CatalogueLoader::Load(OfferCatalogue::Shared())), holdings_(*catalogue_) {
    static_cast<CatalogueLists&>(*this) = *catalogue_;
}

void ItemsController::LoadFromSave() {
    // Progress comes first because it yields the highest job power, which restoring the jobs needs
    // below.
    const int maxPower = CatalogueProgress::Load(*this);
    for (const ItemType type : PossessionTypes) {
        holdings_.possessions.Restore(type, SaveManager::LoadCurrentIndex(std::string(ToString(type))));
    }
    holdings_.jobs.Restore(SaveManager::LoadCurrentIndex(SaveManager::KEYWork),
                           SaveManager::LoadCurrentIndex(SaveManager::KEYWorkAdditional), maxPower);
    for (int slot = 0; slot < Courses::SlotCount; ++slot) {
        holdings_.courses.Restore(slot, SaveManager::LoadCurrentIndex(SlotKey(slot)));
    }
}

void ItemsController::SaveCurrentIndexes() const {
    for (const ItemType type : PossessionTypes) {
        SaveManager::SaveCurrentIndex(std::string(ToString(type)), holdings_.possessions.Index(type));
    }
    SaveManager::SaveCurrentIndex(SaveManager::KEYWork, holdings_.jobs.Index(false));
    SaveManager::SaveCurrentIndex(SaveManager::KEYWorkAdditional, holdings_.jobs.Index(true));
    for (int slot = 0; slot < Courses::SlotCount; ++slot) {
        SaveManager::SaveCurrentIndex(SlotKey(slot), holdings_.courses.Index(slot));
    }
}

void ItemsController::OnEnabled() {
    petPowers_ = PetPowers::Lend(*this);
    LoadFromSave();
    // The whole month has one owner: the vitals fall first, then the money is settled, so a life that
    // ends at the month ends with the money it had, whichever listener joined the month first.
    Listen(TimeController::MonthChanged, [] {
        Player::Instance().MonthTick();
        MonthTick();
    });
    Listen(PurchaseManager::OnPurchaseCompleted, [this](const ProductData& product) { OnProductGranted(product); });
    // The event tells just the kind of ad; the course or job it was watched for is read from the
    // buffered request.
    Listen(AdsController::OnAdCompleted, [](AdSource source) {
        if (source == AdSource::Study) StudyMonthByAd(AdsController::Buffered().study);
        if (source == AdSource::WorkExperience) WorkMonthByAd(AdsController::Buffered().work);
    });
}

// Also raised after a revival's re-install, so a listener must bear hearing it more than once in a
// scene.
void ItemsController::Start() { Initiated.Raise(); }

// Possessions ---------------------------------------------------------------------------

int64_t ItemsController::AssignItem(ItemType type, Item* item) {
    const std::optional<int64_t> soldBack = holdings_.possessions.Assign(type, item);
    // The money for a replaced possession is paid even in a quiet assignment; needActions_ holds
    // back just the saving, messages and events below.
    if (soldBack) Player::AddMoney(*soldBack);
    if (needActions_) {
        // Saved before the event, so a listener that reads the save slot finds the new choice.
        SaveManager::SaveCurrentIndex(std::string(ToString(type)), holdings_.possessions.Index(type));
        AfterItemBecameCurrent(holdings_.possessions.Current(type));
        ChangedEvent(type).Raise();
    }
    return soldBack.value_or(0);
}

void ItemsController::AfterItemBecameCurrent(Item* item) {
    // A possession that was lost leaves none current, and then there is nothing to show or mark.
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
        // The side job is looked at only when the main job raised no warning, so one change shows
        // at most one of the two.
        ShowText("WorkAdditionalNoReq2");
    }
}

int64_t ItemsController::Possess(Item& item, bool needAction) {
    // These two types have no current choice to fill, so they stop here, before the event table is
    // reached.
    if (item.itemType == ItemType::NoAds || item.itemType == ItemType::Bundle) return 0;
    // AssignItem learns from this flag whether to be quiet. It is true again right after the call,
    // because LoseItem calls AssignItem directly and counts on it.
    needActions_ = needAction;
    const int64_t soldBack = AssignItem(item.itemType, &item);
    needActions_ = true;
    // A pet changes the maximum of its vital: the value is clamped to it at once.
    if (item.itemType == ItemType::Cat) Player::SetHealth(Player::Health());
    if (item.itemType == ItemType::Dog) Player::SetMood(Player::Mood());
    if (item.itemType == ItemType::Family && needAction) Sounds::ApplauseSound();
    return soldBack;
}

PurchaseOutcome ItemsController::TryBuyItem(Item* item) {
    if (item == nullptr) return {};
    auto* self = TryInstance();
    if (self == nullptr) {
        Log::Error("nothing bought: no catalogue in the scene");
        return {};
    }
    // Settled before anything changes, so a refusal leaves both money and possessions as they
    // were.
    PurchaseOutcome outcome = PurchaseOutcome::For(*item, Standing::Now());
    if (outcome.result == PurchaseOutcome::Result::Offered && item->productData != nullptr) {
        // This only opens the purchase. No game money is taken, and the item becomes current
        // later, through OnProductGranted.
        PurchaseManager::Instance().Purchase(*item->productData);
    }
    if (outcome.result != PurchaseOutcome::Result::Bought) return outcome;
    // The price and the sale of the old possession are booked apart: with 500 paid and 200 sold
    // back, the balance falls by 500 here and rises by 200 inside Possess.
    Player::AddMoney(-outcome.paid);
    outcome.soldBack = self->Possess(*item, true);
    Sounds::MoneySpendSound();
    return outcome;
}

void ItemsController::OnProductGranted(const ProductData& product) {
    Item* item = holdings_.possessions.GrantedBy(product);
    // The course is matched by the address of its product record, so the event must carry the
    // catalogue's own record, not a copy.
    Study* study = StudyPremium != nullptr && StudyPremium->productData == &product ? StudyPremium : nullptr;
    // A product that belongs to neither a possession nor the course is left to other listeners.
    if (item == nullptr && study == nullptr) return;
    Log::Info("Will set item by product: " + product.Key);
    if (item != nullptr) {
        SetItem(item, true);
    } else {
        SetStudy(study, true);
    }
}

// Jobs ----------------------------------------------------------------------------------

void ItemsController::AssignWork(const Jobs::Move& move) {
    holdings_.jobs.Assign(move);
    if (!needActions_) return;
    const int index = holdings_.jobs.Index(move.isAdditional);
    SaveManager::SaveCurrentIndex(move.isAdditional ? SaveManager::KEYWorkAdditional : SaveManager::KEYWork, index);
    TakeJob(holdings_.jobs.Current(move.isAdditional));
    WorkChanged.Raise();
    // An equal position counts too, or a first job at position 0 would never pass the default of
    // 0. Positions start at 0 but are logged from 1, so position 4 is logged as 5.
    if (!move.isAdditional && index >= Prefs::GetInt(KEY_HighestJob, 0)) {
        Prefs::SetInt(KEY_HighestJob, index);
        AnalyticsAdapter::LogHighestJob(index + 1);
    }
}

void ItemsController::TakeJob(Work* work) {
    if (work == nullptr) return;
    if (work->hasGetKey) ShowText(work->GetKey());
    if (Begin(*work)) Sounds::ApplauseSound();
}

void ItemsController::ReinstallBestReached() {
    // Collected in full before the first assignment. Kinds never held come back as null, which
    // SetItem and SetWork ignore.
    const Holdings::Reached best = holdings_.BestReached();
    for (Item* item : best.basics) SetItem(item, false);
    SetWork(best.side, false);
    SetWork(best.main, false);
    // The re-install goes round the usual saving: a life reloaded after its revival keeps what came back.
    SaveCurrentIndexes();
    // The quiet assignments announced nothing, so this one event stands in for all of them.
    Initiated.Raise();
}

void ItemsController::SetWork(Work* work, bool needAction) {
    auto* self = TryInstance();
    if (self == nullptr || work == nullptr) return;
    // One request can take two moves. Both are worked out before the first is applied, and with
    // actions on each is saved and announced by itself.
    const Jobs::Moves moves = self->holdings_.jobs.MovesFor(*work);
    if (!needAction) self->needActions_ = false;
    self->AssignWork(moves.first);
    if (moves.then) self->AssignWork(*moves.then);
    self->needActions_ = true;
}

// Courses -------------------------------------------------------------------------------

void ItemsController::AssignStudySlot(int slot, Study* study) {
    // A null study empties the slot.
    holdings_.courses.Assign(slot, study);
    if (!needActions_) return;
    SaveManager::SaveCurrentIndex(SlotKey(slot), holdings_.courses.Index(slot));
    if (study != nullptr) Begin(*study);
    StudyChanged.Raise();
}

void ItemsController::SetStudy(Study* study, bool needAction) {
    auto* self = TryInstance();
    if (self == nullptr || study == nullptr) return;
    // The premium course takes no slot and no months: it is finished at once and announced by its
    // own event.
    if (study->isPremium) {
        Finish(*study);
        StudyPremiumFinished.Raise();
        return;
    }
    const int slot = self->holdings_.courses.SlotFor(*study);
    // With no slot to offer, the request is dropped and nothing changes.
    if (slot < 0) return;
    if (!needAction) self->needActions_ = false;
    self->AssignStudySlot(slot, study);
    self->needActions_ = true;
}

void ItemsController::CompleteStudy(Study* study) {
    auto* self = TryInstance();
    if (self == nullptr || study == nullptr) return;
    if (study->hasGetKey) ShowText(study->GetKey());
    // Finished before its slot is emptied, so listeners to StudyChanged already see the course as
    // complete.
    Finish(*study);
    if (const int slot = self->holdings_.courses.SlotOf(study); slot >= 0) self->AssignStudySlot(slot, nullptr);
}

void ItemsController::StudyMonthByAd(Study* study) {
    if (!Exists() || study == nullptr || study->IsComplited()) return;
    // A course never begun counts from 0, so -1 becomes 1 and 3 becomes 4. With the cheat switch
    // on, the count is set to startMonth instead.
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
    // The job need not be the current one. A job never taken goes from -1 to 1, and Begin keeps
    // that month when the job is taken later.
    work->exp = std::max(work->exp, 0) + 1;
    SaveManager::SaveExperience(work->CommonKey(), work->exp);
}

// The month -----------------------------------------------------------------------------

void ItemsController::LoseItem(ItemType type) {
    if (auto* self = TryInstance()) self->AssignItem(type, nullptr);
}

void ItemsController::LoseWork(bool isAdditional) {
    if (auto* self = TryInstance()) self->AssignWork({isAdditional, nullptr});
}

void ItemsController::LeaveCourse(int slot) {
    if (auto* self = TryInstance()) self->AssignStudySlot(slot, nullptr);
}

// Jobs are not touched here. Each loss is saved and announced by itself, and Bankrupt comes last,
// when the courses and basic possessions are already gone.
void ItemsController::GoBankrupt() {
    for (int slot = 0; slot < Courses::SlotCount; ++slot) LeaveCourse(slot);
    for (const ItemType type : BasicPossessionTypes) LoseItem(type);
    Bankrupt.Raise();
}

void ItemsController::MonthTick() {
    // MonthEnd gets the holdings as const, so what the month lets go has to come back through
    // LoseItem, LoseWork, LeaveCourse or GoBankrupt. MonthSettled is raised once Run has returned,
    // with its outcome.
    if (const auto* self = TryInstance()) MonthSettled.Raise(MonthEnd::Run(self->holdings_));
}

}  // namespace ll

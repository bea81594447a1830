/*
 * Decides which debuffs are active and derives the player's monthly health and mood factors from
 * them. Construction reads the records from data/debuffs.json against the ItemsController's
 * catalogue, so that controller must exist first. CheckAllDebaffs then runs on each day change and
 * whenever the family money flag is set: it finds the newest due debuff of each list, lets
 * Evaluate test its requirement, and works out the factors and trends. The isActive flags carry
 * over between runs, which lets a message appear only when a debuff begins.
 */
#include "catalogue/DebuffManager.h"

#include <algorithm>

#include "catalogue/CatalogueLoader.h"
#include "catalogue/ItemsController.h"
#include "catalogue/Work.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/StringFormat.h"
#include "engine/data/DesignerData.h"
#include "foundation/F.h"
#include "foundation/LocalizationController.h"
#include "foundation/Notices.h"
#include "foundation/TutorialState.h"

namespace ll {
namespace {

// The newest due debuff of a list: scanning from the end, the first that the test lets through.
template <class Due>
int LastDue(std::vector<Debaff>& list, Due due) {
    // The lists are in ascending month order, so the first hit from the end is the newest. With
    // months 0, 12 and 24, month 15 gives index 1. The test may also change the entries it passes
    // over, as the one for work does.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        if (due(list[static_cast<size_t>(i)])) return i;
    }
    return -1;
}

// Clears the debuffs that a newer one has replaced, so at most one of them counts. The entry at
// index itself keeps the state Evaluate gave it.
void DeactivateBefore(std::vector<Debaff>& list, int index) {
    for (int i = 0; i < index; ++i) list[static_cast<size_t>(i)].isActive = false;
}

// Only nameKey is required. A record without a requirement keeps the default Requirement, and
// minWorkToActivate stays null for ReadList to fill.
Debaff ReadDebaff(const DataRecord& record, const Catalogue& catalogue) {
    Debaff debaff;
    debaff.nameKey = record.String("nameKey");
    debaff.messageKey = record.String("messageKey", "");
    debaff.month = record.Int("month", 0);
    debaff.forHealth = record.Bool("forHealth", false);
    if (record.Has("requirement")) debaff.requirement = CatalogueLoader::ReadRequirement(record.Object("requirement"), catalogue);
    return debaff;
}

// With needsWork each record must name an existing job, as the home debuffs do.
std::vector<Debaff> ReadList(const DataRecord& data, const std::string& field, const Catalogue& catalogue, bool needsWork) {
    std::vector<Debaff> list;
    for (const DataRecord& record : data.Objects(field)) {
        Debaff debaff = ReadDebaff(record, catalogue);
        if (needsWork) {
            const std::string key = record.String("minWorkToActivate");
            debaff.minWorkToActivate = catalogue.FindWork(key);
            if (debaff.minWorkToActivate == nullptr) record.Fail("minWorkToActivate", "names no job: '" + key + "'");
        }
        // LastDue relies on this order. Equal months are allowed, and the later entry then wins.
        if (!list.empty() && debaff.month < list.back().month) record.Fail("month", "must not be below the month before it");
        list.push_back(std::move(debaff));
    }
    return list;
}

}  // namespace

// Replaces all records and with them their isActive flags. The catalogue must be fully loaded, as
// requirements and jobs are resolved to pointers into it.
void DebuffManager::Load(const DataRecord& data, const Catalogue& catalogue) {
    const DataRecord buffs = data.Object("buffs");
    BuffLifePotion = ReadDebaff(buffs.Object("BuffLifePotion"), catalogue);
    BuffCatHomeless = ReadDebaff(buffs.Object("BuffCatHomeless"), catalogue);
    BuffCatPremium = ReadDebaff(buffs.Object("BuffCatPremium"), catalogue);
    BuffDogHomeless = ReadDebaff(buffs.Object("BuffDogHomeless"), catalogue);
    BuffDogPremium = ReadDebaff(buffs.Object("BuffDogPremium"), catalogue);
    FamilyMoneyDebuff = ReadDebaff(data.Object("FamilyMoneyDebuff"), catalogue);
    FoodDebuff = ReadDebaff(data.Object("FoodDebuff"), catalogue);
    HomeDebaffs = ReadList(data, "HomeDebaffs", catalogue, true);
    FamilyDebaffs = ReadList(data, "FamilyDebaffs", catalogue, false);
    WorkDebaffs = ReadList(data, "WorkDebaffs", catalogue, false);
}

// The name of what would end a debuff, for its message's "{0}": the record's own name, so the message
// and the card it points at say the same.
std::string DebuffManager::NeededName(const Requirement& requirement) {
    // The first needed possession in the order of ItemTypes wins, and a job is named only when no
    // possession is needed. Other conditions, such as a course or money, give an empty name.
    for (const ItemType type : Requirement::ItemTypes) {
        if (const Item* item = requirement.NeededItem(type)) return LocalizationController::GetText(item->NameKey());
    }
    if (requirement.neededWork != nullptr) return LocalizationController::GetText(requirement.neededWork->NameKey());
    return "";
}

std::string DebuffManager::Message(const Debaff& debaff) {
    return Format(LocalizationController::GetText(debaff.messageKey), NeededName(debaff.requirement));
}

// Shows the message only on the change from inactive to active, so a debuff that lasts for months
// is announced once. When quiet, the flag is still set, so the message does not follow later for
// the same spell.
void DebuffManager::Evaluate(Debaff& debaff, bool quiet) {
    if (ItemsController::CheckRequirement(debaff.requirement, true, true)) {
        debaff.isActive = false;
        return;
    }
    if (!debaff.isActive && !quiet) Notices::Show(Message(debaff), false);
    debaff.isActive = true;
}

void DebuffManager::CheckAllDebaffs() {
    Player& player = Player::Instance();
    // The factors are rebuilt from 1 on each run; multiplying the old values would compound them
    // day after day.
    player.HealthPerMonthK = 1.0F;
    player.MoodPerMonthK = 1.0F;
    if (Player::IsLifePotion()) {
        player.HealthPerMonthK *= 0.25F;
        player.MoodPerMonthK *= 0.25F;
    }
    const bool quiet = TutorialState::IsActive();
    const auto months = [] { return F::GetMonths(Player::DateBirth().AddYears(18), Player::DateCurrent()); };
    bool any = false;

    // Home and family: the newest due one counts; older ones are past, later ones keep their state.
    const int home = LastDue(HomeDebaffs, [&](const Debaff& d) {
        return months() >= d.month && ItemsController::CheckWork(d.minWorkToActivate, true);
    });
    if (home >= 0) {
        Evaluate(HomeDebaffs[static_cast<size_t>(home)], quiet);
        DeactivateBefore(HomeDebaffs, home);
        any = HomeDebaffs[static_cast<size_t>(home)].isActive;
    }
    const int family = LastDue(FamilyDebaffs, [&](const Debaff& d) { return months() >= d.month; });
    if (family >= 0) {
        Evaluate(FamilyDebaffs[static_cast<size_t>(family)], quiet);
        DeactivateBefore(FamilyDebaffs, family);
        any = any || FamilyDebaffs[static_cast<size_t>(family)].isActive;
    }
    // Work: what is not due yet is not active either.
    const int work = LastDue(WorkDebaffs, [&](Debaff& d) {
        if (months() >= d.month) return true;
        d.isActive = false;
        return false;
    });
    if (work >= 0) {
        Evaluate(WorkDebaffs[static_cast<size_t>(work)], quiet);
        DeactivateBefore(WorkDebaffs, work);
        any = any || WorkDebaffs[static_cast<size_t>(work)].isActive;
    }
    // The tutorial teaches food at its own pace: until it has, food is left as it was.
    if (TutorialState::CanDebuffFood()) {
        Evaluate(FoodDebuff, quiet);
        any = any || FoodDebuff.isActive;
    }

    // The family money flag is set from outside and only read here. Several active debuffs still
    // double the mood factor just once: 1 becomes 2, and 0.25 under the life potion becomes 0.5.
    const bool worsened = any || FamilyMoneyDebuff.isActive;
    if (worsened) player.MoodPerMonthK *= 2.0F;
    player.MoodPerMonthK = std::min(player.MoodPerMonthK, 2.0F);
    const auto eased = [](float factor) { return factor < 1.0F ? RateTrend::Eased : RateTrend::Usual; };
    // A debuff outranks the potion in the mood trend: a factor of 0.5 is below 1 but is still
    // shown as worsened.
    SetTrends(eased(player.HealthPerMonthK), worsened ? RateTrend::Worsened : eased(player.MoodPerMonthK));
}

// Raises the event only on a real change, since this runs every day. Both trends are stored first,
// so a listener reads the new values.
void DebuffManager::SetTrends(RateTrend health, RateTrend mood) {
    if (health == healthTrend_ && mood == moodTrend_) return;
    healthTrend_ = health;
    moodTrend_ = mood;
    TrendsChanged.Raise();
}

// The full check follows at once so that the mood factor and trend take up the new flag without
// waiting for the next day.
void DebuffManager::SetFamilyNoMoneyDebaff(bool needActive) {
    FamilyMoneyDebuff.isActive = needActive;
    CheckAllDebaffs();
}

// The pointers refer to this manager's own records, so they must not be kept past a new Load.
// Buffs come first and only with canBuff; they are chosen from the potion and pet powers, not from
// isActive. A pet power other than 1 or 2 adds nothing.
std::vector<const Debaff*> DebuffManager::GetActiveDebuffs(bool canBuff) const {
    std::vector<const Debaff*> active;
    if (canBuff) {
        if (Player::IsLifePotion()) active.push_back(&BuffLifePotion);
        const auto pet = [&active](ItemType type, const Debaff& homeless, const Debaff& premium) {
            const int power = ItemsController::GetPetPower(type);
            if (power == 1) active.push_back(&homeless);
            if (power == 2) active.push_back(&premium);
        };
        pet(ItemType::Cat, BuffCatHomeless, BuffCatPremium);
        pet(ItemType::Dog, BuffDogHomeless, BuffDogPremium);
    }
    for (const auto* list : {&HomeDebaffs, &FamilyDebaffs, &WorkDebaffs}) {
        for (const Debaff& debaff : *list) {
            if (debaff.isActive) active.push_back(&debaff);
        }
    }
    if (FamilyMoneyDebuff.isActive) active.push_back(&FamilyMoneyDebuff);
    if (FoodDebuff.isActive) active.push_back(&FoodDebuff);
    return active;
}

// Read while the scene is built, so that a scene built only to check its data reads the debuffs too.
DebuffManager::DebuffManager() { Load(DataRecord::LoadFile("data/debuffs.json"), ItemsController::Instance().Records()); }

// Due months depend on the current date, so each new day can make another debuff due.
void DebuffManager::OnEnabled() {
    Listen(TimeController::DayChanged, [this] { CheckAllDebaffs(); });
}

}  // namespace ll

#pragma once
#include <vector>

#include "catalogue/Debaff.h"
#include "engine/Event.h"
#include "engine/Singleton.h"
#include "foundation/CharacterTypes.h"

namespace ll {

class Catalogue;
class DataRecord;

// How a vital's monthly rate stands against its usual pace: eased by a running life potion,
// worsened (mood only) by an active debuff or an unpaid family.
enum class RateTrend { Usual, Eased, Worsened };

// Re-evaluates the debuffs and buffs of the life each game day and after each monthly payment
// of the family and pets, and sets the character's rate factors. The monthly change of health
// and mood does not read the factors: they show the player how the life is going.
class DebuffManager : public Singleton<DebuffManager> {
public:
    static constexpr const char* TypeName = "DebuffManager";

    // A rate's trend changed; the screens that show the vitals ask Trend again.
    static inline Event<> TrendsChanged;

    DebuffManager();

    Debaff BuffLifePotion;
    Debaff BuffCatHomeless;
    Debaff BuffCatPremium;
    Debaff BuffDogHomeless;
    Debaff BuffDogPremium;
    Debaff FamilyMoneyDebuff;
    Debaff FoodDebuff;
    // Each list by rising month.
    std::vector<Debaff> HomeDebaffs;
    std::vector<Debaff> FamilyDebaffs;
    std::vector<Debaff> WorkDebaffs;

    // Reads data/debuffs.json; its possessions, courses and jobs are looked up in the catalogue.
    void Load(const DataRecord& data, const Catalogue& catalogue);

    void CheckAllDebaffs();
    // The monthly settlement tells whether the family, the cat or the dog went unpaid.
    void SetFamilyNoMoneyDebaff(bool needActive);
    // The active debuffs, and with canBuff the running buffs first.
    std::vector<const Debaff*> GetActiveDebuffs(bool canBuff) const;
    // A debuff's message in the current language, naming what would end it.
    static std::string Message(const Debaff& debaff);
    // Health is eased while its factor is below 1; mood is worsened by any active debuff, even
    // while the potion eases its factor, else eased below 1.
    RateTrend Trend(Stat stat) const { return stat == Stat::Mood ? moodTrend_ : healthTrend_; }

protected:
    void OnEnabled() override;

private:
    // Active unless its requirement is met; announced when it turns active outside the tutorial.
    void Evaluate(Debaff& debaff, bool quiet);
    static std::string NeededName(const Requirement& requirement);
    void SetTrends(RateTrend health, RateTrend mood);

    RateTrend healthTrend_ = RateTrend::Usual;
    RateTrend moodTrend_ = RateTrend::Usual;
};

}  // namespace ll

#pragma once
#include <vector>

#include "catalogue/Debaff.h"
#include "engine/Singleton.h"

namespace ll {

class Catalogue;
class DataRecord;

// Re-evaluates the debuffs and buffs of the life each game day and after each monthly payment
// of the family and pets, and sets the character's rate factors. The monthly change of health
// and mood does not read the factors.
class DebuffManager : public Singleton<DebuffManager> {
public:
    static constexpr const char* TypeName = "DebuffManager";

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

protected:
    void OnEnabled() override;

private:
    // Active unless its requirement is met; announced when it turns active outside the tutorial.
    void Evaluate(Debaff& debaff, bool quiet);
    static std::string NeededName(const Requirement& requirement);
};

}  // namespace ll

#pragma once
#include <array>
#include <string>
#include <vector>

#include "foundation/CatalogueTypes.h"
#include "engine/Geometry.h"
#include "engine/Singleton.h"

namespace ll {

class Image;
class Label;
class ManualCharacterController;
class Object;
struct Item;

// Keeps the main screen in step with the life: the character figures' heads and clothes,
// the pictures of what the character owns placed around it, and the status bar's monthly
// income, expenses and balance. It only listens to the change events of the character, the
// catalogue and the ads.
class UpdateManager : public Singleton<UpdateManager> {
public:
    static constexpr const char* TypeName = "UpdateManager";

    Label* incomeText = nullptr;
    Label* expensesText = nullptr;
    Label* balanceText = nullptr;
    Color colorProfitWorkTime;
    Color colorBalancePositive;
    Color colorBalanceNegative;
    Color colorNeutral;

    std::vector<ManualCharacterController*> characters;
    std::vector<Image*> heads, cars, homes, foods, families, cats, dogs;
    // Beside the cat and the dog: a premium pet brings its own, so the first is hidden and the
    // second goes for good.
    std::array<Object*, 2> catObjects{};
    std::array<Object*, 2> dogObjects{};

    // The figures of the monthly balance, as the settlement will count them.
    static int64_t MonthlyIncome();
    static int64_t MonthlyExpenses();

    void SetBalanceUI();

protected:
    void OnEnabled() override;
    void Start() override;

private:
    void OnCloth();
    void OnPossession(ItemType type, const std::vector<Image*>& images);
    void OnHome();
    void OnPet(ItemType type, const std::vector<Image*>& images, std::array<Object*, 2>& extras);
    void OnItemsInitiated();
    void OnHead();
    static void SetItemImages(const std::vector<Image*>& images, const std::string& picture);
};

}  // namespace ll

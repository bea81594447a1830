/*
 * Redraws the figures' heads and clothes, the pictures of possessions and the monthly money
 * figures whenever their events fire. The widgets come from outside through the public vectors and
 * pointers, which BuildLifeStage and BuildMoneyFigures fill. Start draws everything once, and
 * after that each handler reads the current state anew instead of keeping a copy. Every handler
 * for a possession ends in SetBalanceUI, because a changed item may change the monthly costs as
 * well as the picture.
 */
#include "views/core/UpdateManager.h"

#include "catalogue/ItemsController.h"
#include "foundation/F.h"
#include "core/Player.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/ArtController.h"
#include "foundation/CharacterAppearanceProvider.h"
#include "shell/SpriteImage.h"
#include "views/core/ManualCharacterController.h"

namespace ll {
namespace {

// Having no item gives an empty picture name, which SetItemImages passes on to each image.
std::string PictureOf(const Item* item) { return item != nullptr ? item->picture : std::string(); }

// The clothes on the figure: the premium set of a premium cloth, the base picture with none.
std::string ClothesPicture(const Item* cloth) {
    const CharacterAppearanceProvider& provider = CharacterAppearanceProvider::Instance();
    if (cloth == nullptr) return provider.GetClothesSprite(-1);
    return cloth->isPremium ? provider.GetPremiumClothesSprite(cloth->index) : provider.GetClothesSprite(cloth->index);
}

}  // namespace

// Figures ------------------------------------------------------------------------------------

int64_t UpdateManager::MonthlyIncome() {
    // Each salary is widened before it is multiplied, so the product is reckoned in 64 bits. The
    // base and the additional salary each have their own factor.
    return static_cast<int64_t>(ItemsController::CurrentWorkSalary()) * ItemsController::SalaryFactor(false) +
           static_cast<int64_t>(ItemsController::CurrentWorkAdditionalSalary()) * ItemsController::SalaryFactor(true);
}

int64_t UpdateManager::MonthlyExpenses() {
    int64_t expenses = 0;
    // A new kind of item with a monthly cost must be added to this list, or the balance will leave
    // it out. The two studies are added separately below.
    for (const ItemType type :
         {ItemType::Cloth, ItemType::Car, ItemType::Home, ItemType::Food, ItemType::Family, ItemType::Cat, ItemType::Dog}) {
        expenses += ItemsController::CostMonth(ItemsController::GetCurrentItemByType(type));
    }
    expenses += ItemsController::CostMonth(ItemsController::CurrentStudy1());
    expenses += ItemsController::CostMonth(ItemsController::CurrentStudy2());
    return expenses;
}

void UpdateManager::SetBalanceUI() {
    const int64_t income = MonthlyIncome();
    const int64_t expenses = MonthlyExpenses();
    // Expenses are kept as a plain sum and subtracted here: an income of 1,600 and expenses of
    // 2,100 give -500, shown in the negative colour. A balance of exactly 0 is neutral.
    const int64_t balance = income - expenses;
    if (incomeText != nullptr) {
        incomeText->SetText(F::GetSignedString('+', income));
        incomeText->color = Player::IsWorkTime() ? colorProfitWorkTime : colorNeutral;
    }
    if (expensesText != nullptr) expensesText->SetText(F::GetSignedString('-', expenses));
    if (balanceText != nullptr) {
        balanceText->SetText(F::GetSignedString('+', balance));
        balanceText->color = balance > 0 ? colorBalancePositive : balance < 0 ? colorBalanceNegative : colorNeutral;
    }
}

// Pictures -----------------------------------------------------------------------------------

void UpdateManager::SetItemImages(const std::vector<Image*>& images, const std::string& picture) {
    for (Image* image : images) {
        // The old name is emptied first, so ShowSprite starts with nothing left from the previous
        // item.
        image->picture.clear();
        ShowSprite(image, picture);
    }
}

void UpdateManager::OnCloth() {
    try {
        // The picture is looked up once, before the loop: if the lookup throws SpriteNotFound, no
        // figure is touched and all keep what they wore. The balance is outside the try, so it is
        // redrawn either way.
        const std::string clothes = ClothesPicture(ItemsController::CurrentCloth());
        for (ManualCharacterController* character : characters) character->SetClothes(clothes);
    } catch (const SpriteNotFound& error) {
        Log::Error(error.what());
    }
    SetBalanceUI();
}

void UpdateManager::OnPossession(ItemType type, const std::vector<Image*>& images) {
    SetItemImages(images, PictureOf(ItemsController::GetCurrentItemByType(type)));
    SetBalanceUI();
}

void UpdateManager::OnHome() {
    const Item* home = ItemsController::CurrentHome();
    const ArtController* art = ArtController::TryInstance();
    // Without a home the stage shows the art controller's Home0, and an empty picture only when
    // there is no controller either.
    SetItemImages(homes, home != nullptr ? home->picture : art != nullptr ? art->Home0 : std::string());
    SetBalanceUI();
}

// The extras come by reference, so that clearing a pointer here clears it in catObjects or
// dogObjects.
void UpdateManager::OnPet(ItemType type, const std::vector<Image*>& images, std::array<Object*, 2>& extras) {
    const Item* pet = ItemsController::GetCurrentItemByType(type);
    SetItemImages(images, PictureOf(pet));
    if (pet != nullptr && pet->isPremium) {
        if (extras[0] != nullptr) extras[0]->SetActive(false);
        if (extras[1] != nullptr) {
            extras[1]->Destroy();
            // The pointer is cleared with the object, so the next premium pet doesn't reach for a
            // destroyed one.
            extras[1] = nullptr;
        }
    }
    SetBalanceUI();
}

// Asks for the head anew each time and gives the same one to the plain images and the figures.
// Heads cost nothing monthly, so the balance is left alone.
void UpdateManager::OnHead() {
    const std::string head = Player::GetHead(false);
    SetItemImages(heads, head);
    for (ManualCharacterController* character : characters) character->SetHead(head);
}

void UpdateManager::OnItemsInitiated() {
    OnCloth();
    OnPossession(ItemType::Car, cars);
    OnHome();
    OnPossession(ItemType::Food, foods);
    OnPossession(ItemType::Family, families);
    OnPet(ItemType::Cat, cats, catObjects);
    OnPet(ItemType::Dog, dogs, dogObjects);
    SetBalanceUI();
}

// Life ---------------------------------------------------------------------------------------

void UpdateManager::OnEnabled() {
    // The handlers read the vectors when the event fires, not now, so pictures added after this
    // point are still kept current.
    Listen(ItemsController::ClothChanged, [this] { OnCloth(); });
    Listen(ItemsController::CarChanged, [this] { OnPossession(ItemType::Car, cars); });
    Listen(ItemsController::HomeChanged, [this] { OnHome(); });
    Listen(ItemsController::FoodChanged, [this] { OnPossession(ItemType::Food, foods); });
    Listen(ItemsController::FamilyChanged, [this] { OnPossession(ItemType::Family, families); });
    Listen(ItemsController::CatChanged, [this] { OnPet(ItemType::Cat, cats, catObjects); });
    Listen(ItemsController::DogChanged, [this] { OnPet(ItemType::Dog, dogs, dogObjects); });
    Listen(ItemsController::StudyChanged, [this] { SetBalanceUI(); });
    Listen(ItemsController::WorkChanged, [this] { SetBalanceUI(); });
    Listen(Player::WorkTimeStatusChanged, [this] { SetBalanceUI(); });
    Listen(ItemsController::Initiated, [this] { OnItemsInitiated(); });
    // The head is asked for again on health and mood changes too, not only when the head itself
    // changes.
    for (Event<>* event : {&Player::HealthChanged, &Player::MoodChanged, &Player::HeadChanged}) {
        Listen(*event, [this] { OnHead(); });
    }
}

void UpdateManager::Start() {
    OnHead();
    OnItemsInitiated();
}

}  // namespace ll

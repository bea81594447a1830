#include "app/simulation/HintedStrategy.h"

#include <vector>

#include "app/simulation/PlayerMoves.h"
#include "app/simulation/Strategy.h"
#include "catalogue/Availability.h"
#include "catalogue/DebuffManager.h"
#include "catalogue/ItemsController.h"
#include "core/Player.h"

namespace ll {
namespace {

using Why = Availability::Why;

// The share of the top below which the boosts' lesson says to use them.
constexpr float BoostBelow = 0.75F;

class Hinted final : public Strategy {
public:
    std::string_view Name() const override { return "hinted"; }

    void Month(std::mt19937&) override {
        if (PlayerMoves::LifeEnded()) return;
        FollowTheTutorial();
        KeepUp(ItemsController::Instance().Healths, Player::MaxHealth());
        KeepUp(ItemsController::Instance().Moods, Player::MaxMood());
        HeedWarnings();
        ClimbAsTheCardsSay();
        PlayerMoves::CollectGoals();
    }

private:
    // Clothes, food and a home, the first job, then the driving course: the tutorial's own order.
    static void FollowTheTutorial() {
        ItemsController& items = ItemsController::Instance();
        for (const std::vector<Item*>* list : {&items.Clothes, &items.Foods, &items.Homes}) {
            if (!list->empty() && ItemsController::GetCurrentItemByType(list->front()->itemType) == nullptr) Get(*list->front());
        }
        if (ItemsController::CurrentWork() == nullptr && !items.Works.empty()) Take(*items.Works.front());
        if (!items.Studies.empty() && items.Studies.front()->exp < 0) Study(*items.Studies.front());
    }

    // The strongest boosts first, while the value is below three quarters of its top.
    static void KeepUp(const std::vector<Quick*>& boosts, float top) {
        for (auto it = boosts.rbegin(); it != boosts.rend(); ++it) {
            const float now = (*it)->isHealth ? Player::Health() : Player::Mood();
            if (now >= top * BoostBelow) return;
            if (Availability::Of(**it).Usable()) ItemsController::UseQuick(**it);
        }
    }

    // A warning names what would end it: get that when its card allows.
    static void HeedWarnings() {
        const DebuffManager* debuffs = DebuffManager::TryInstance();
        if (debuffs == nullptr) return;
        for (const Debaff* debuff : debuffs->GetActiveDebuffs(false)) Follow(Availability::Of(debuff->requirement));
    }

    // The next job's card says what it waits for; a job it allows is taken at once.
    static void ClimbAsTheCardsSay() {
        ItemsController& items = ItemsController::Instance();
        const Work* current = ItemsController::CurrentWork();
        Work* next = current != nullptr ? current->nextWork : (items.Works.empty() ? nullptr : items.Works.front());
        if (next == nullptr) return;
        // Each thing got may uncover the next one the card names.
        for (int step = 0; step < 8; ++step) {
            const Availability answer = Availability::Of(*next);
            if (answer.Usable()) {
                Take(*next);
                return;
            }
            if (!Follow(answer)) return;
        }
    }

    // Gets what an answer names when its own card is enabled; false when nothing was got.
    static bool Follow(const Availability& answer) {
        switch (answer.why) {
            case Why::Possession: return Get(*const_cast<Item*>(answer.item));
            case Why::Course: return Study(*const_cast<::ll::Study*>(answer.study));
            case Why::Job: return Take(*const_cast<Work*>(answer.work));
            default: return false;
        }
    }

    static bool Get(Item& item) {
        if (!Availability::Of(item).Usable()) return false;
        ItemsController::TryBuyItem(&item);
        return ItemsController::CheckItem(&item, false);
    }
    static bool Take(Work& work) {
        if (!Availability::Of(work).Usable()) return false;
        ItemsController::SetWork(&work, true);
        return true;
    }
    static bool Study(::ll::Study& study) {
        if (!Availability::Of(study).Usable()) return false;
        ItemsController::SetStudy(&study, true);
        return true;
    }
};

}  // namespace

std::unique_ptr<Strategy> MakeHintedStrategy() { return std::make_unique<Hinted>(); }

}  // namespace ll

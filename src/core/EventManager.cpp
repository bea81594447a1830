/*
 * Gathers the events of the item catalogue, the player and the clock into events of its own, so a
 * listener can subscribe here without knowing which class raises them. The links are held in
 * relays_: they are joined when the object is enabled and dropped together when it is disabled.
 */
#include "core/EventManager.h"

#include "catalogue/ItemsController.h"
#include "core/Player.h"
#include "core/TimeController.h"

namespace ll {

// The list is built on first use, so a joiner may be added during static initialisation of another
// source file, whatever order those run in.
std::vector<EventManager::RelayJoiner>& EventManager::Sources() {
    static std::vector<RelayJoiner> sources;
    return sources;
}

void EventManager::AddSource(RelayJoiner joiner) { Sources().push_back(std::move(joiner)); }

void EventManager::OnEnabled() {
    relays_ += Relay(ItemsController::ClothChanged, ClothChanged);
    relays_ += Relay(ItemsController::CarChanged, CarChanged);
    relays_ += Relay(ItemsController::HomeChanged, HomeChanged);
    relays_ += Relay(ItemsController::FoodChanged, FoodChanged);
    relays_ += Relay(ItemsController::FamilyChanged, FamilyChanged);
    relays_ += Relay(ItemsController::CatChanged, CatChanged);
    relays_ += Relay(ItemsController::DogChanged, DogChanged);
    relays_ += Relay(ItemsController::ParrotChanged, ParrotChanged);
    relays_ += Relay(ItemsController::WorkChanged, WorkChanged);
    relays_ += Relay(ItemsController::StudyChanged, StudyChanged);
    relays_ += Relay(ItemsController::Initiated, ItemsControllerInitiated);
    relays_ += Relay(Player::MoneyChanged, MoneyChanged);
    relays_ += Relay(Player::HealthChanged, HealthChanged);
    relays_ += Relay(Player::MoodChanged, MoodChanged);
    relays_ += Relay(Player::HeadChanged, HeadChanged);
    relays_ += Relay(Player::LifePotionStatusChanged, LifePotionStatusChanged);
    relays_ += Relay(Player::WorkTimeStatusChanged, WorkTimeStatusChanged);
    relays_ += Relay(TimeController::TimeChanged, TimeChanged);
    relays_ += Relay(TimeController::DayChanged, DayChanged);
    relays_ += Relay(TimeController::MonthChanged, MonthChanged);
    // A joiner added after this loop has run waits for the next enabling to take effect.
    for (const auto& joiner : Sources()) joiner(relays_);
}

void EventManager::OnDisabled() { relays_.Clear(); }

}  // namespace ll

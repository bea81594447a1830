#include "views/catalogue/CatalogueCards.h"

#include "catalogue/Item.h"
#include "catalogue/ItemsController.h"
#include "catalogue/Work.h"
#include "foundation/EventManager.h"
#include "engine/Object.h"
#include "foundation/LocalizationController.h"
#include "views/catalogue/ItemFormLittle.h"
#include "views/catalogue/QuickFormLittle.h"
#include "views/catalogue/StudyFormLittle.h"
#include "views/catalogue/WorkFormLittle.h"
#include "views/catalogue/WorkSectionController.h"

namespace ll {

void CatalogueCards::Awake() {
    for (const auto& build : builders) build(*this);
    builders.clear();
}

void CatalogueCards::OnEnable() {
    const std::array<std::pair<Event<>*, ItemType>, 8> changes{{{&EventManager::ClothChanged, ItemType::Cloth},
                                                                 {&EventManager::CarChanged, ItemType::Car},
                                                                 {&EventManager::HomeChanged, ItemType::Home},
                                                                 {&EventManager::FoodChanged, ItemType::Food},
                                                                 {&EventManager::FamilyChanged, ItemType::Family},
                                                                 {&EventManager::CatChanged, ItemType::Cat},
                                                                 {&EventManager::DogChanged, ItemType::Dog},
                                                                 {&EventManager::ParrotChanged, ItemType::Parrot}}};
    for (const auto& [event, type] : changes) {
        Listen(*event, [this, type = type] {
            RefreshItems(type);
            CheckWorks();
        });
    }
    for (Event<>* event : {&EventManager::MoneyChanged, &EventManager::HealthChanged, &EventManager::MoodChanged}) {
        Listen(*event, [this] {
            CheckItemButtons();
            CheckWorks();
            CheckStudies();
            CheckQuicks();
        });
    }
    Listen(EventManager::MonthChanged, [this] { CheckWorks(); });
    for (Event<>* event : {&EventManager::WorkChanged, &EventManager::WorkTimeStatusChanged}) {
        Listen(*event, [this] {
            RefreshWorks();
            CheckQuicks();
        });
    }
    Listen(EventManager::StudyChanged, [this] {
        CheckStudies();
        // Every car waits for the driving course.
        CheckItemButtons(ItemType::Car);
    });
    Listen(EventManager::TimeChanged, [this] { CheckQuicks(); });
    Listen(EventManager::AdCompleted, [this](AdSource) {
        for (const ItemType pet : {ItemType::Cat, ItemType::Dog, ItemType::Parrot}) CheckItemButtons(pet);
    });
    Listen(EventManager::AdAvailabilityChanged, [this] {
        for (StudyFormLittle* card : studies) card->CheckAd();
    });
    Listen(EventManager::ItemsControllerInitiated, [this] { RefreshAll(); });
    Listen(LocalizationController::LanguageChanged, [this] { RefreshSections(); });
}

void CatalogueCards::Start() { RefreshAll(); }

void CatalogueCards::RefreshAll() {
    if (!ItemsController::Exists()) return;
    for (const ItemType type : PossessionTypes) RefreshItems(type);
    RefreshWorks();
    CheckStudies();
    for (StudyFormLittle* card : studies) card->CheckAd();
    CheckQuicks();
}

void CatalogueCards::RefreshItems(ItemType type) {
    const Item* current = ItemsController::GetCurrentItemByType(type);
    for (ItemFormLittle* card : items.at(static_cast<size_t>(type))) card->SetState(current);
}

void CatalogueCards::CheckItemButtons() {
    for (const ItemType type : PossessionTypes) CheckItemButtons(type);
}

void CatalogueCards::CheckItemButtons(ItemType type) {
    for (ItemFormLittle* card : items.at(static_cast<size_t>(type))) card->CheckButton();
}

void CatalogueCards::CheckWorks() {
    for (WorkFormLittle* card : works) {
        card->CheckRequirement();
        card->CheckSlider();
    }
}

void CatalogueCards::RefreshWorks() {
    for (WorkFormLittle* card : works) {
        card->CheckState();
        card->CheckSlider();
        card->CheckBuff();
    }
    RefreshSections();
}

void CatalogueCards::CheckStudies() {
    for (StudyFormLittle* card : studies) card->CheckButton();
}

void CatalogueCards::CheckQuicks() {
    for (QuickFormLittle* card : quicks) card->Check();
}

void CatalogueCards::RefreshSections() {
    if (sections.empty()) return;
    using State = WorkSectionController::State;
    const int best = static_cast<int>(ItemsController::BestCurrentWorkSection());
    const Work* main = ItemsController::CurrentWork();
    const Work* side = ItemsController::CurrentWorkAdditional();
    for (int i = 0; i < static_cast<int>(sections.size()); ++i) {
        WorkSectionController& section = *sections[static_cast<size_t>(i)];
        const bool mainHere = main != nullptr && static_cast<int>(main->workSection) == i;
        const bool sideHere = side != nullptr && static_cast<int>(side->workSection) == i;
        section.SetDescription(mainHere ? LocalizationController::GetText(main->DescriptionKey()) : "");
        section.SetDescriptionAddition(sideHere ? LocalizationController::GetText(side->DescriptionKey()) : "");
        State state = State::Future;
        if (i < best) {
            state = State::Old;
        } else if (i == best) {
            state = sideHere ? State::CurrentAdditional : State::Current;
        } else if (i == best + 1) {
            state = State::Next;
        }
        section.SetState(state);
    }
}

float CatalogueCards::CurrentCardOffset(ItemType type) const {
    for (const ItemFormLittle* card : items.at(static_cast<size_t>(type))) {
        if (card->CurrentFormState == FormState::Active) return card->GetObject().rect.position.y;
    }
    return 0.0F;
}

}  // namespace ll

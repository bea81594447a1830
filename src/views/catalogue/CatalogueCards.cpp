/*
 * Gathers the game's change events into a set of bits and brings the affected cards up to date
 * once, at the end of the frame. Awake runs the builders that create the cards, and Start then
 * refreshes them all. Most listeners only call Mark, which adds bits to dirty_; Flush takes the
 * whole set and calls the refresh or check that belongs to each bit. Two events do not wait for
 * the frame's end: the catalogue's Initiated refreshes everything, and a language change rewrites
 * the section texts.
 */
#include "views/catalogue/CatalogueCards.h"

#include <algorithm>
#include <utility>

#include "catalogue/Item.h"
#include "catalogue/ItemsController.h"
#include "catalogue/Work.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/LocalizationController.h"
#include "monetisation/AdsController.h"
#include "shell/Theme.h"
#include "views/catalogue/ItemFormLittle.h"
#include "views/catalogue/QuickFormLittle.h"
#include "views/catalogue/StudyFormLittle.h"
#include "views/catalogue/WorkFormLittle.h"
#include "views/catalogue/WorkSectionController.h"

namespace ll {

void CatalogueCards::Awake() {
    for (const auto& build : builders) build(*this);
    // Emptied so that the cards cannot be built twice and the references held by the builders are
    // let go.
    builders.clear();
}

void CatalogueCards::OnEnable() {
    const std::array<std::pair<Event<>*, ItemType>, 8> changes{{{&ItemsController::ClothChanged, ItemType::Cloth},
                                                                {&ItemsController::CarChanged, ItemType::Car},
                                                                {&ItemsController::HomeChanged, ItemType::Home},
                                                                {&ItemsController::FoodChanged, ItemType::Food},
                                                                {&ItemsController::FamilyChanged, ItemType::Family},
                                                                {&ItemsController::CatChanged, ItemType::Cat},
                                                                {&ItemsController::DogChanged, ItemType::Dog},
                                                                {&ItemsController::ParrotChanged, ItemType::Parrot}}};
    for (const auto& [event, type] : changes) {
        // Job cards are checked along with the category, since a possession can be what a job asks
        // for. The capture copies type under its own name because older C++ standards do not let a
        // lambda capture a structured binding directly.
        Listen(*event, [this, type = type] { Mark(ItemStatesOf(type) | WorkChecks); });
    }
    for (Event<>* event : {&Player::MoneyChanged, &Player::HealthChanged, &Player::MoodChanged}) {
        Listen(*event, [this] { Mark(ItemButtons | WorkChecks | StudyChecks | QuickChecks); });
    }
    Listen(TimeController::MonthChanged, [this] { Mark(WorkChecks); });
    for (Event<>* event : {&ItemsController::WorkChanged, &Player::WorkTimeStatusChanged}) {
        Listen(*event, [this] { Mark(WorkStates | QuickChecks); });
    }
    // Every car waits for the driving course.
    Listen(ItemsController::StudyChanged, [this] { Mark(StudyChecks | CarButtons); });
    Listen(TimeController::TimeChanged, [this] { Mark(QuickChecks); });
    // The source is ignored: any finished ad has the pet cards looked at again, as pets can be
    // earned by ads.
    Listen(AdsController::OnAdCompleted, [this](AdSource) { Mark(PetButtons); });
    Listen(AdsController::AdAvailabilityChanged, [this] { Mark(StudyAds); });
    Listen(ItemsController::Initiated, [this] { RefreshAll(); });
    // A month pays, charges and moves a dozen figures one after another: the cards look once, at the frame's end.
    Listen(Engine::Get().FrameEnded, [this] { Flush(); });
    Listen(LocalizationController::LanguageChanged, [this] { RefreshSections(); });
}

// Marks still waiting are dropped, so the first Flush after enabling again works only from marks
// made since then.
void CatalogueCards::OnDisable() { dirty_ = 0; }

void CatalogueCards::Mark(unsigned parts) { dirty_ |= parts; }

void CatalogueCards::Flush() {
    if (dirty_ == 0) return;
    // The set is cleared before the work starts, so a mark made by a card during its refresh is
    // kept for the next Flush instead of being wiped at the end.
    const unsigned parts = std::exchange(dirty_, 0U);
    for (const ItemType type : PossessionTypes) {
        // Each category owns one bit: type 0 is bit 0 and type 7 is bit 7, just below ItemButtons
        // at bit 8. A ninth category would collide with it.
        if ((parts & ItemStatesOf(type)) != 0) RefreshItems(type);
    }
    if ((parts & ItemButtons) != 0) CheckItemButtons();
    // The car and pet bits are narrower forms of ItemButtons. If both are set in one frame, those
    // cards are simply checked a second time.
    if ((parts & CarButtons) != 0) CheckItemButtons(ItemType::Car);
    if ((parts & PetButtons) != 0) {
        for (const ItemType pet : {ItemType::Cat, ItemType::Dog, ItemType::Parrot}) CheckItemButtons(pet);
    }
    // States go before checks, so that the requirements are looked at on cards that already know
    // the current job.
    if ((parts & WorkStates) != 0) RefreshWorks();
    if ((parts & WorkChecks) != 0) CheckWorks();
    if ((parts & StudyChecks) != 0) CheckStudies();
    if ((parts & StudyAds) != 0) {
        for (StudyFormLittle* card : studies) card->CheckAd();
    }
    if ((parts & QuickChecks) != 0) CheckQuicks();
}

void CatalogueCards::Start() { RefreshAll(); }

void CatalogueCards::RefreshAll() {
    // Start may come before the catalogue exists. Nothing is lost then, because the Initiated
    // listener calls this again.
    if (!ItemsController::Exists()) return;
    for (const ItemType type : PossessionTypes) RefreshItems(type);
    RefreshWorks();
    CheckStudies();
    for (StudyFormLittle* card : studies) card->CheckAd();
    CheckQuicks();
}

void CatalogueCards::RefreshItems(ItemType type) {
    const Item* current = ItemsController::GetCurrentItemByType(type);
    // Every card of the category gets the same current item and works out its own state from it.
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
    // The section headings show the current jobs, so they have to follow whenever the job cards
    // do.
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
        // A section's position in the vector is compared with the WorkSection value, so the
        // sections must be added in the order of that enum.
        const bool mainHere = main != nullptr && static_cast<int>(main->workSection) == i;
        const bool sideHere = side != nullptr && static_cast<int>(side->workSection) == i;
        section.SetDescription(mainHere ? LocalizationController::GetText(main->DescriptionKey()) : "");
        section.SetDescriptionAddition(sideHere ? LocalizationController::GetText(side->DescriptionKey()) : "");
        // With best at 2, sections 0 and 1 become Old, 2 is current, 3 is Next, and those from 4
        // on stay Future.
        State state = State::Future;
        if (i < best) {
            state = State::Old;
        } else if (i == best) {
            // The additional job decides here: if both jobs lie in the best section, it still
            // shows as CurrentAdditional.
            state = sideHere ? State::CurrentAdditional : State::Current;
        } else if (i == best + 1) {
            state = State::Next;
        }
        section.SetState(state);
    }
}

float CatalogueCards::CurrentCardOffset(ItemType type) const {
    for (const ItemFormLittle* card : items.at(static_cast<size_t>(type))) {
        if (card->CurrentFormState != FormState::Active) continue;
        // A list never shown yet has not placed its cards.
        Layout::RebuildNow(*card->GetObject().Parent());
        // Stops a little short of the card to leave a gap above it: a top at 600 scrolls to 600 -
        // Space::M. A first card nearer to the top than that gap would give a negative offset,
        // hence the floor of 0.
        return std::max(0.0F, Layout::PlacedTop(card->GetObject()) - Theme::Space::M);
    }
    return 0.0F;
}

}  // namespace ll

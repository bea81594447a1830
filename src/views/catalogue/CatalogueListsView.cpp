/*
 * Creates the possession, course and boost cards inside the sub-tab panels and registers them with
 * a CatalogueCards component. BuildCatalogueLists only adds that component and queues a builder;
 * the cards are made when CatalogueCards::Awake runs it, and by then ItemsController must hold its
 * records. The callbacks keep references to the SubTab and to the cards, so both have to live as
 * long as the callbacks can be called.
 */
#include "views/catalogue/CatalogueListsView.h"

#include "catalogue/ItemsController.h"
#include "engine/Object.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "shell/SubTab.h"
#include "shell/Theme.h"
#include "views/catalogue/CatalogueCards.h"
#include "views/catalogue/ItemFormLittle.h"
#include "views/catalogue/QuickFormLittle.h"
#include "views/catalogue/StudyFormLittle.h"

namespace ll {
namespace {

// The list's content, laid out so that every card takes the list's width.
Object& ListOf(SubTab& subTab, int index) {
    ScrollView& list = *subTab.panels.at(static_cast<size_t>(index)).list;
    Object& content = *list.content;
    // The content must already carry a LayoutGroup, as the pointer is used unchecked. The pets
    // panel comes through here three times, which does no harm because the same values are set
    // again.
    auto& column = *content.GetComponent<LayoutGroup>();
    // Cards are built with a width of 0, so without these two settings they would not fill the
    // list.
    column.controlChildWidth = true;
    column.childForceExpandWidth = true;
    column.padding = Padding::Symmetric(Theme::Space::S, Theme::Space::M);
    column.spacing = Theme::Space::M;
    return content;
}

void AddItems(CatalogueCards& cards, Object& list, const std::vector<Item*>& records, ItemType type) {
    auto& forms = cards.items.at(static_cast<size_t>(type));
    for (Item* item : records) forms.push_back(&ItemFormLittle::Build(list, *item));
}

void FillLists(CatalogueCards& cards, SubTab& subTab) {
    ItemsController& catalogue = ItemsController::Instance();
    struct Category {
        int subTab;
        ItemType type;
        const std::vector<Item*>* records;
    };
    // The three kinds of pet share a panel and follow one another in this order, yet each keeps
    // its own vector in cards.items, so they are refreshed separately.
    const Category categories[] = {
        {SubTab::Clothes, ItemType::Cloth, &catalogue.Clothes},  {SubTab::Cars, ItemType::Car, &catalogue.Cars},
        {SubTab::Homes, ItemType::Home, &catalogue.Homes},       {SubTab::Food, ItemType::Food, &catalogue.Foods},
        {SubTab::Family, ItemType::Family, &catalogue.Families}, {SubTab::Pets, ItemType::Cat, &catalogue.Cats},
        {SubTab::Pets, ItemType::Dog, &catalogue.Dogs},          {SubTab::Pets, ItemType::Parrot, &catalogue.Parrots}};
    for (const Category& category : categories)
        AddItems(cards, ListOf(subTab, category.subTab), *category.records, category.type);

    Object& studies = ListOf(subTab, SubTab::Studies);
    for (Study* study : catalogue.Studies) cards.studies.push_back(&StudyFormLittle::Build(studies, *study));
    // The premium course is optional and comes after all the others in the panel.
    if (catalogue.StudyPremium != nullptr) cards.studies.push_back(&StudyFormLittle::Build(studies, *catalogue.StudyPremium));

    // Health and mood boosts share a panel; its switcher shows the ones opened.
    Object& boosts = ListOf(subTab, SubTab::HealthBoosts);
    // Health cards are built first, then mood cards. The flag passed to AddBoostCard is what lets
    // the switcher tell them apart later.
    for (const bool health : {true, false}) {
        for (Quick* quick : health ? catalogue.Healths : catalogue.Moods) {
            QuickFormLittle& card = QuickFormLittle::Build(boosts, *quick);
            cards.quicks.push_back(&card);
            subTab.AddBoostCard(card.GetObject(), health);
        }
    }
    // The position in this array is the panel's index, so it must match the SubTab constants:
    // index 1 asks for the current car. Panels from 5 on have no single current card to scroll to
    // and open at the top.
    constexpr std::array<ItemType, 5> ByPanel{ItemType::Cloth, ItemType::Car, ItemType::Home, ItemType::Food, ItemType::Family};
    subTab.currentItemOffset = [&cards, ByPanel](int index) {
        return index < static_cast<int>(ByPanel.size()) ? cards.CurrentCardOffset(ByPanel[static_cast<size_t>(index)]) : 0.0F;
    };
}

}  // namespace

CatalogueCards& BuildCatalogueLists(Object& holder, SubTab& subTab) {
    auto& cards = holder.AddComponent<CatalogueCards>();
    // Has to be queued before the component's Awake, which runs the builders once and then clears
    // them.
    cards.builders.push_back([&subTab](CatalogueCards& built) { FillLists(built, subTab); });
    return cards;
}

}  // namespace ll

#include "views/core/LifeStage.h"

#include <string>

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/CharacterFigure.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"
#include "views/catalogue/FinancesTab.h"
#include "views/core/ManualCharacterController.h"
#include "views/core/UpdateManager.h"

namespace ll {
namespace {

using namespace Theme;

// Makes an empty picture that starts hidden, so a place whose item is not yet known shows nothing.
Image& Prop(Object& parent, const std::string& name, Vec2 anchor, Vec2 offset, Vec2 size) {
    Image& image = Widgets::Picture(parent, name, "");
    image.GetObject().rect.Pin(anchor, offset, size);
    image.GetObject().SetActive(false);
    return image;
}

// A little thing a pet keeps beside it, drawn small at its side.
Object& PetThing(Image& pet, const std::string& name, const char* picture, Vec2 offset) {
    // Being a child of the pet's picture, the thing moves and hides with it; its own active flag
    // stays free for the manager.
    Object& thing = Widgets::Picture(pet.GetObject(), name, picture).GetObject();
    thing.rect.Pin({0.5F, 1}, offset, {64, 64});
    return thing;
}

}  // namespace

void BuildLifeStage(Object& page, UpdateManager& manager, Vec2 at, Vec2 size) {
    Image& stage = Widgets::Box(page, "Stage", Colors::BackgroundDeep, Radius::Large);
    Object& stageObject = stage.GetObject();
    stageObject.rect.Pin({0.5F, 0}, at, size);

    // Sky glow and the ground everything stands on.
    Image& glow = Widgets::Box(stageObject, "Glow", Colors::Accent.WithAlpha(0.28F), Radius::Pill);
    glow.GetObject().rect.Pin({0.5F, 0}, {0, 30}, {520, 520});
    Image& ground = Widgets::Box(stageObject, "Ground", Colors::Secondary.WithAlpha(0.18F), Radius::Pill);
    ground.GetObject().rect.Pin({0.5F, 1}, {0, -18}, {size.x - 80, 110});

    // Back to front: the home, the family, the character, then what stands before them.
    // Right of the stage's buttons column, behind the character.
    manager.homes.push_back(&Prop(stageObject, "Home", {0, 1}, {150, -80}, {380, 380}));

    // The meal on a bar table at the character's right hand, between it and the free-money card
    // (which would hide anything further right); the table comes and goes with the meal.
    Image& food = Prop(stageObject, "Food", {1, 1}, {-302, -262}, {92, 92});
    Image& table = Widgets::Box(food.GetObject(), "Table", Colors::Surface, Radius::Pill, true);
    table.GetObject().rect.Pin({0.5F, 1}, {0, 30}, {120, 34});
    Image& leg = Widgets::Box(food.GetObject(), "TableLeg", Colors::Outline, Radius::Small);
    leg.GetObject().rect.Pin({0.5F, 1}, {0, 206}, {16, 180});
    leg.GetObject().SetAsFirstSibling();
    manager.foods.push_back(&food);

    // Each on a spot of its own along the ground: the family before the home, left of the
    // character; the dog at its right; the car in the corner; the cat in front of the home's left.
    manager.families.push_back(&Prop(stageObject, "Family", {0.5F, 1}, {-160, -40}, {190, 190}));

    CharacterPreview preview = MakeCharacterFigure(stageObject, "Character", size.y - 80);
    Object& figure = *preview.body->GetObject().Parent();
    figure.rect.Pin({0.5F, 1}, {10, -40}, figure.rect.size);
    ManualCharacterController& character = figure.AddComponent<ManualCharacterController>();
    character.figure = preview;
    manager.characters.push_back(&character);

    manager.cars.push_back(&Prop(stageObject, "Car", {1, 1}, {-24, -24}, {210, 210}));
    Image& cat = Prop(stageObject, "Cat", {0, 1}, {150, -20}, {100, 100});
    manager.cats.push_back(&cat);
    manager.catObjects = {&PetThing(cat, "Yarn", "emoji:🧶", {-40, 0}), &PetThing(cat, "Bowl", "emoji:🐟", {45, 0})};
    Image& dog = Prop(stageObject, "Dog", {0.5F, 1}, {175, -24}, {130, 130});
    manager.dogs.push_back(&dog);
    manager.dogObjects = {&PetThing(dog, "Bone", "emoji:🦴", {70, 0}), &PetThing(dog, "Ball", "emoji:🎾", {-70, 0})};
}

void BuildMoneyFigures(Object& bar, UpdateManager& manager, Vec2 at, Vec2 size) {
    Image& back = Widgets::Box(bar, "MoneyFigures", Colors::SurfaceAlt, Radius::Pill);
    Object& row = back.GetObject();
    row.rect.Pin({0, 0}, at, size);
    row.AddComponent<Button>(&FinancesTab::Open);
    struct Figure {
        const char* name;
        const char* icon;
        const char* key;
        Label* UpdateManager::*text;
    };
    constexpr Figure figures[] = {{"Income", "emoji:📈", "StatusIncome", &UpdateManager::incomeText},
                                  {"Expenses", "emoji:📉", "StatusExpenses", &UpdateManager::expensesText},
                                  {"Balance", "emoji:⚖️", "StatusBalance", &UpdateManager::balanceText}};
    const float cell = size.x / 3.0F;
    for (size_t i = 0; i < std::size(figures); ++i) {
        const Figure& figure = figures[i];
        Object& slot = row.AddChild(figure.name);
        slot.rect.Pin({0, 0}, {cell * static_cast<float>(i), 0}, {cell, size.y});
        Widgets::Picture(slot, "Icon", figure.icon).GetObject().rect.Pin({0, 0.5F}, {Space::M, 0}, {52, 52});
        Label& caption = Widgets::KeyText(slot, "Label", figure.key, Type::Small, Colors::TextMuted, Align::Left);
        caption.GetObject().rect.Pin({0, 0}, {Space::M + 60, 2}, {cell - 96, 34});
        Label& value = Widgets::Text(slot, "Value", "0", Type::Caption, Colors::Text, Align::Left, true);
        value.GetObject().rect.Pin({0, 0}, {Space::M + 60, 36}, {cell - 96, 52});
        // The bar is one slim row: a large text size shrinks the two lines into their own halves.
        for (Label* line : {&caption, &value}) {
            line->bestFit = true;
            line->wrap = false;
        }
        manager.*figure.text = &value;
    }
}

}  // namespace ll

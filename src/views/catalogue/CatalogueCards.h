#pragma once
#include <array>
#include <functional>
#include <vector>

#include "foundation/CatalogueTypes.h"
#include "engine/Component.h"

namespace ll {

class ItemFormLittle;
class QuickFormLittle;
class StudyFormLittle;
class WorkFormLittle;
class WorkSectionController;

// Every catalogue card of the game screen, kept in step with the hub: one listener per
// event for all cards, so a month's many money changes cost one pass over the cards each.
class CatalogueCards : public Component {
public:
    std::array<std::vector<ItemFormLittle*>, 8> items;  // by ItemType, cloth to parrot
    std::vector<WorkFormLittle*> works;
    std::vector<StudyFormLittle*> studies;
    std::vector<QuickFormLittle*> quicks;
    std::vector<WorkSectionController*> sections;  // s1 onwards
    // Builds the cards once the catalogue of the scene is loaded (the scene wakes its
    // catalogue before its screens).
    std::vector<std::function<void(CatalogueCards&)>> builders;

    // Where the list of a category scrolls to show its current card; 0 with none.
    float CurrentCardOffset(ItemType type) const;
    void RefreshAll();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void RefreshItems(ItemType type);
    void CheckItemButtons();
    void CheckItemButtons(ItemType type);
    void CheckWorks();
    void RefreshWorks();
    void CheckStudies();
    void CheckQuicks();
    void RefreshSections();
};

}  // namespace ll

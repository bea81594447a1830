#pragma once
#include <array>
#include <functional>
#include <vector>

#include "foundation/CatalogueTypes.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace ll {

class ItemFormLittle;
class QuickFormLittle;
class StudyFormLittle;
class WorkFormLittle;
class WorkSectionController;

// Every catalogue card of the game screen, kept in step with the life's change events: one listener per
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
    void OnDisable() override;
    void Start() override;

private:
    // What changed since the cards last looked.
    enum Part : unsigned {
        ItemButtons = 1U << 8,  // the eight item categories' states take the bits below
        CarButtons = 1U << 9,
        PetButtons = 1U << 10,
        WorkStates = 1U << 11,
        WorkChecks = 1U << 12,
        StudyChecks = 1U << 13,
        StudyAds = 1U << 14,
        QuickChecks = 1U << 15,
    };
    static unsigned ItemStatesOf(ItemType type) { return 1U << static_cast<unsigned>(type); }
    void Mark(unsigned parts);
    void Flush();

    void RefreshItems(ItemType type);
    void CheckItemButtons();
    void CheckItemButtons(ItemType type);
    void CheckWorks();
    void RefreshWorks();
    void CheckStudies();
    void CheckQuicks();
    void RefreshSections();

    unsigned dirty_ = 0;
};

}  // namespace ll

#pragma once
#include "engine/Component.h"
#include "views/catalogue/CatalogueCard.h"
#include "views/catalogue/FormState.h"

namespace ll {

class Label;
class SliderCustom;
struct Work;

// A job's card on the work page: its salary, the months worked in it against what the next
// job asks, and whether it can be taken. A job doubled by the work-time boost shows "2x"
// and a cup.
class WorkFormLittle : public Component {
public:
    // The bar never looks empty once the job is held.
    static constexpr float MIN_ValueSlider = 0.15F;

    Work* work = nullptr;
    CatalogueCard card;
    SliderCustom* slider = nullptr;
    Object* experience = nullptr;
    Label* experienceText = nullptr;
    FormState CurrentFormState = FormState::Unknown;

    static WorkFormLittle& Build(Object& list, Work& work);

    // From the jobs held: current, behind, or ahead; the full check follows a change.
    void CheckState();
    void CheckRequirement();
    void CheckSlider();
    void CheckBuff();

    bool IsInteractable() const override { return true; }

protected:
    void OnTap() override;

private:
    void ShowState();
    int monthsShown_ = -2;
    int boostShown_ = -1;
};

}  // namespace ll

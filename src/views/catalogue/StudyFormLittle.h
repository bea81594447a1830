#pragma once
#include "engine/Component.h"
#include "views/catalogue/CatalogueCard.h"
#include "views/catalogue/FormState.h"

namespace ll {

class Image;
class Label;
struct Study;

// A course's card: its fee, the months still to study, and while an ad can be watched a
// button that finishes it sooner.
class StudyFormLittle : public Component {
public:
    // Finished courses leave the list.
    static inline bool needDisableOnComplite = false;
    static constexpr float Height = 320.0F;

    Study* study = nullptr;
    CatalogueCard card;
    Object* monthsObject = nullptr;
    Label* monthsText = nullptr;
    Object* adButton = nullptr;
    Image* bar = nullptr;
    FormState CurrentFormState = FormState::Unknown;
    // The tutorial shows the ad button whether or not an ad can be watched.
    bool forceAdButton = false;

    static StudyFormLittle& Build(Object& list, Study& study);

    void CheckButton();
    void CheckAd();
    void ClickAd();

    bool IsInteractable() const override { return true; }

protected:
    void OnTap() override;

private:
    void SetState(FormState state);
    int monthsShown_ = -1;
};

}  // namespace ll

#pragma once
#include <vector>

#include "catalogue/Requirement.h"
#include "engine/Geometry.h"
#include "engine/Singleton.h"
#include "views/catalogue/DescriptionPlaceholder.h"
#include "views/catalogue/FormState.h"

namespace ll {

class Button;
class Image;
class ItemFormLittle;
class Label;
class RequirementForm;
class StudyFormLittle;
class WorkFormLittle;
struct Item;
struct Study;
struct Work;

// The detail panel of a possession, job or course: its picture, texts and figures, each
// prerequisite with its mark, and the one action the player can take on it now.
class ItemFormBig : public Singleton<ItemFormBig> {
public:
    static constexpr const char* TypeName = "ItemFormBig";

    Item* ItemBuffer = nullptr;
    Work* WorkBuffer = nullptr;
    Study* StudyBuffer = nullptr;
    Requirement RequirementBuffer;
    // What every car asks for: the course that teaches driving.
    Requirement requirementForCar;
    std::vector<RequirementForm*> requirementForms;
    bool isShowing = false;

    // Scene references.
    Object* panel = nullptr;
    Object* content = nullptr;
    Image* background = nullptr;
    Image* splash = nullptr;
    Image* picture = nullptr;
    Label* nameText = nullptr;
    Label* descriptionText = nullptr;
    DescriptionPlaceholder hiddenDescription;
    Object* figures = nullptr;
    Object* priceObject = nullptr;
    Label* priceText = nullptr;
    Object* plus = nullptr;
    Label* monthlyText = nullptr;
    // A cost each month, or a salary.
    Image* monthlyIcon = nullptr;
    Object* ownedMark = nullptr;
    Image* getButton = nullptr;
    Button* getAction = nullptr;
    Label* getLabel = nullptr;
    Object* adButton = nullptr;
    Object* currentBadge = nullptr;
    Object* requirementsArea = nullptr;
    Object* requirementParent = nullptr;

    Color ColorNormal, ColorBad, ColorItemReached, ColorItemNotReached;
    Color BackgroundNormal, BackgroundPremium;
    Color ButtonDisabled, ButtonNormal, ButtonPremium;
    // The get button's caption: interactable, then not.
    std::vector<Color> getLabelColors;

    void Show(ItemFormLittle& card);
    void Show(WorkFormLittle& card);
    void Show(StudyFormLittle& card);
    void ClickClose();
    void CheckButton();
    void ClickGet();
    // The ad that earns a month of the experience the shown job asks for.
    void ClickAd();
    bool isActive() const;

    FormState ButtonState() const { return state_; }
    bool ButtonEnabled() const { return enabled_; }

protected:
    void Awake() override;
    void OnEnabled() override;

private:
    Sequence Opening(bool readable);
    Sequence Closing();
    void StartOpening(bool readable);
    void ShowMoney(int price, int monthly, bool showPrice, bool premium);
    void BuildRequirementLines();
    void ShowReason();
    bool CheckItemState();
    bool CheckStudyState();
    bool CheckWorkState();
    // The job whose months the shown job asks for, when they can be earned by an ad now.
    Work* ExperienceOnOffer() const;
    bool IsPremium() const;

    Subscriptions closers_;
    int opening_ = 0;
    int closing_ = 0;
    bool readable_ = false;
    FormState state_ = FormState::Unknown;
    bool enabled_ = false;
    float restY_ = 0.0F;  // where the content stands while the panel is open
};

}  // namespace ll

#pragma once
#include "engine/Component.h"
#include "views/catalogue/CatalogueCard.h"

namespace ll {

class Image;
class Label;
struct Quick;

// A quick boost's card: what it gives and costs, and while it cools down the days left.
class QuickFormLittle : public Component {
public:
    Quick* quick = nullptr;
    CatalogueCard card;
    Image* statIcon = nullptr;
    Label* strengthText = nullptr;
    Object* cooldown = nullptr;
    Image* cooldownBar = nullptr;
    Label* cooldownText = nullptr;

    static QuickFormLittle& Build(Object& list, Quick& quick);

    void Check();
    void ClickUse();

    bool IsInteractable() const override { return true; }

protected:
    void OnTap() override { ClickUse(); }

private:
    int daysShown_ = -1;
    int strengthShown_ = -1;
};

}  // namespace ll

#pragma once
#include "engine/Component.h"

namespace ll {

class Image;
class Label;
class SubTab;
class TabsController;
struct ProductData;

// The Shop tab's page: opening the tab opens the shop, and a shop opened from elsewhere brings its tab
// forward. It also carries the single-offer view.
class ShopPage : public Component {
public:
    TabsController* tabs = nullptr;
    SubTab* subTab = nullptr;
    Object* content = nullptr;  // the page that slides in
    Object* itemView = nullptr;
    Image* itemIcon = nullptr;
    Label* itemName = nullptr;
    Label* itemDescription = nullptr;
    Label* itemValue = nullptr;
    const ProductData* itemProduct = nullptr;
    Object* possessionsAt = nullptr;  // the premium possessions' cards follow this mark
    float timeShowHide = 0.2F;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FillPossessions();
    Sequence SlideIn();
    bool filled_ = false;
};

// Builds the shop into the Shop tab's page: the tab row, the offer sections and the single-offer view.
void BuildShopPage(Object& page, TabsController& tabs, SubTab& subTab);

}  // namespace ll

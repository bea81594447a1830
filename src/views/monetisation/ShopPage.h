#pragma once
#include "engine/Component.h"

namespace ll {

class Image;
class Label;
class SubTab;
class TabsController;
struct ProductData;

// The shop's screens: a shop opened from anywhere brings the Shop tab forward and slides its page in; the
// single-offer view shows above everything.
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

private:
    void FillPossessions();
    Sequence SlideIn();
    bool filled_ = false;
    bool bringingTabForward_ = false;
};

// Builds the shop into the Shop tab's page (the tab row and the offer sections) and its single-offer view
// into the overlay, which also carries the page's controller, so that the shop opens from anywhere.
void BuildShopPage(Object& overlay, Object& page, TabsController& tabs, SubTab& subTab);

}  // namespace ll

#pragma once
#include <vector>

#include "engine/Singleton.h"
#include "engine/Geometry.h"

namespace ll {

class Image;
class Label;
class Object;

// The tab bar at the bottom of the game screen. Changing tab grows the new tab's button,
// lifts its picture, swaps the labels and darkens the screen for a moment in between.
class TabsController : public Singleton<TabsController> {
public:
    static constexpr const char* TypeName = "TabsController";
    struct Tab {
        Object* button = nullptr;
        Label* label = nullptr;
        Object* image = nullptr;
        Object* notification = nullptr;
        Label* notificationText = nullptr;
        // What the tab shows while it is current.
        Object* page = nullptr;
    };

    std::vector<Tab> tabs;
    Image* blind = nullptr;
    float widthInactive = 176.0F, heightInactive = 150.0F, widthActive = 208.0F, heightActive = 176.0F;
    float timeChangeTabFull = 0.3F;
    float imageOffset = 20.0F;

    static constexpr int ShopTab = 0;
    int currentTab = 2;
    bool IsTabChanging() const { return isTabChanging_; }

    void ClickTab(int index);
    static void AddNotification(int index);

protected:
    void OnSetMeInstance() override;

private:
    Sequence Changing(int next);
    void Look(int index, float grown, float lift, float labelAlpha);

    bool isTabChanging_ = false;
};

}  // namespace ll

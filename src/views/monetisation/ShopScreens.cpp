/*
 * Gives the shop and the rate-us window a canvas each under the scene root, then has their own
 * builders fill them.
 */
#include "views/monetisation/ShopScreens.h"

#include "shell/ShellWidgets.h"
#include "views/monetisation/RateUsPrompt.h"
#include "views/monetisation/ShopPage.h"

namespace ll {

namespace {
// Above the reward panels, below the message bubbles.
constexpr int ShopSortOrder = 25;
// Higher than the shop's order, so the prompt lies above an open shop.
constexpr int RateUsSortOrder = 30;
}  // namespace

void BuildShopScreens(Object& sceneRoot, Object& shopPage, TabsController& tabs, SubTab& subTab) {
    BuildShopPage(Widgets::Screen(sceneRoot, "ShopCanvas", ShopSortOrder), shopPage, tabs, subTab);
    BuildRateUsPrompt(Widgets::Screen(sceneRoot, "RateUsCanvas", RateUsSortOrder));
}

}  // namespace ll

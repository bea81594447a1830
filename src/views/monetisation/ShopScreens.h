#pragma once

namespace ll {

class Object;
class SubTab;
class TabsController;

// The shop in the Shop tab's page, and the rate-us window over the game's pages.
void BuildShopScreens(Object& sceneRoot, Object& shopPage, TabsController& tabs, SubTab& subTab);

}  // namespace ll

#include "screens/ScreensRegistration.h"

#include "engine/Scene.h"
#include "foundation/GameSceneOrder.h"
#include "saves/WinChecker.h"
#include "screens/GameScreens.h"
#include "screens/MenuScreens.h"
#include "views/saves/Menu.h"

namespace ll {

void RegisterScreens() {
    SceneBuilders::Add("Menu", MenuSceneOrder::Screens, BuildMenuScreens);
    SceneBuilders::Add("Game", GameSceneOrder::Screens, BuildGameScreens);
    // The menu a won life returns to opens on that life's archive card.
    static const Subscription wonLifeArchive = WinChecker::LifeWon.Join([] { Menu::OpenArchiveAfterFinish(); });
}

}  // namespace ll

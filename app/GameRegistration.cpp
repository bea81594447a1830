/*
 * Runs the registration function of each subsystem in one fixed order, at most once per process.
 */
#include "app/GameRegistration.h"

#include "catalogue/CatalogueRegistration.h"
#include "chance/ChanceRegistration.h"
#include "core/CoreRegistration.h"
#include "history/HistoryRegistration.h"
#include "monetisation/MonetisationRegistration.h"
#include "monetisation/ShopRegistration.h"
#include "publisher/PublisherConsole.h"
#include "rewards/RewardsRegistration.h"
#include "saves/SavesRegistration.h"
#include "screens/ScreensRegistration.h"
#include "services/ServicesConsole.h"
#include "shell/LocalizationRegistration.h"
#include "shell/ShellRegistration.h"
#include "views/chance/ChanceScreensRegistration.h"
#include "views/phone/PhoneRegistration.h"
#include "views/publisher/AdPlaceholderRegistration.h"
#include "views/rewards/RewardsScreensRegistration.h"

namespace ll {

void RegisterGame() {
    // The flag is set before the calls, so a second call returns at once, even one made from
    // inside a registration. If a registration raises, the flag stays set: a later call returns
    // without running the ones that were left.
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterCore();
    RegisterCatalogue();
    RegisterSaves();
    RegisterPhone();
    RegisterRewards();
    RegisterMonetisation();
    RegisterShop();
    RegisterRewardsScreens();
    RegisterChance();
    RegisterChanceScreens();
    RegisterHistory();
    RegisterLocalization();
    RegisterShell();
    RegisterScreens();
    RegisterPublisherConsole();
    RegisterAdPlaceholder();
    RegisterServicesConsole();
}

}  // namespace ll

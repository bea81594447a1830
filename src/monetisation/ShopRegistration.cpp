/*
 * Registers the builder that puts the shop and rate-us controllers into the Game scene, and the
 * console commands that drive them. Each command looks up its controller's Instance inside its
 * lambda, so the controller has to exist when the command runs, not when RegisterShop does.
 * Commands that take an offer go through OfferCommand, which turns the typed name into a
 * ProductData before calling the controller.
 */
#include "monetisation/ShopRegistration.h"

#include "engine/Console.h"
#include "engine/Scene.h"
#include "foundation/GameSceneOrder.h"
#include "monetisation/PurchaseManager.h"
#include "monetisation/RateUsController.h"
#include "monetisation/ShopController.h"

namespace ll {
namespace {

void BuildGameScene(Scene& scene) {
    Object& shop = scene.Root().AddChild("Shop");
    shop.AddChild("ShopController").AddComponent<ShopController>();
    shop.AddChild("RateUsController").AddComponent<RateUsController>();
}

// Returns a reference into the purchase manager's offers, not a copy. An unknown name ends the
// command with a ConsoleError, so callers need no null check.
const ProductData& OfferOf(const std::string& name) {
    const ProductData* product = PurchaseManager::Instance().Offers().Find(name);
    if (product == nullptr) throw ConsoleError("no offer '" + name + "'");
    return *product;
}

void OfferCommand(const std::string& name, void (ShopController::*operation)(const ProductData&)) {
    // The name and the member pointer are captured by value because the lambda can run after
    // OfferCommand has returned, when a reference to its parameters would dangle.
    Console::Command(name, [name, operation](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 1, name + " OFFER");
        (ShopController::Instance().*operation)(OfferOf(args[0]));
        return std::nullopt;
    });
}

void RegisterShopConsole() {
    Console::Action("ShopController.Show", [] { ShopController::Instance().Show(); });
    Console::Action("ShopController.Hide", [] { ShopController::Instance().Hide(); });
    Console::Action("ShopController.CloseItem", [] { ShopController::Instance().CloseItem(); });
    OfferCommand("ShopController.ClickItem", &ShopController::ClickItem);
    OfferCommand("ShopController.ShowContent", &ShopController::ShowContent);
    Console::Value("ShopController.IsActive", [] { return Console::Print(ShopController::Instance().IsActive()); });
    Console::Value("ShopController.IsContentRT2Active",
                   [] { return Console::Print(ShopController::Instance().IsContentRT2Active()); });
}

void RegisterRateUsConsole() {
    Console::Action("RateUsController.Open", [] { RateUsController::Instance().Open(); });
    Console::Action("RateUsController.ClickLazy", [] { RateUsController::Instance().ClickLazy(); });
    Console::Action("RateUsController.ClickRate", [] { RateUsController::Instance().ClickRate(); });
    Console::Command("RateUsController.ClickStar", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        // The count is checked first, so that args[0] exists when it is parsed.
        Console::ExpectArgs(args, 1, "RateUsController.ClickStar 1-5");
        const int stars = Console::ParseInt(args[0]);
        // Both ends are accepted: 1 and 5 pass, while 0 and 6 are refused before the controller
        // sees them.
        if (stars < 1 || stars > 5) throw ConsoleError("stars go from 1 to 5, not " + args[0]);
        RateUsController::Instance().ClickStar(stars);
        return std::nullopt;
    });
    Console::Value("RateUsController.IsOpen", [] { return Console::Print(RateUsController::Instance().IsOpen()); });
    Console::Value("RateUsController.TryCount", [] { return Console::Print(RateUsController::Instance().TryCount()); });
}

}  // namespace

void RegisterShop() {
    SceneBuilders::Add("Game", GameSceneOrder::Monetisation, BuildGameScene);
    RegisterShopConsole();
    RegisterRateUsConsole();
}

}  // namespace ll

/*
 * Puts the ad gate into the game scene and opens it to the console. RegisterMonetisation hands
 * BuildGameScene to the scene builders and registers the console entries straight away; the
 * entries reach for the gate only when they are used. Counters can therefore be read with no gate
 * in the scene, from the save slot, while showing an ad goes through the gate's instance.
 */
#include "monetisation/MonetisationRegistration.h"

#include "foundation/GameSceneOrder.h"
#include "engine/Console.h"
#include "engine/Scene.h"
#include "engine/data/DesignerData.h"
#include "monetisation/AdsController.h"

namespace ll {
namespace {

void BuildGameScene(Scene& scene) {
    AdsController& gate = scene.Root().AddChild("AdsController").AddComponent<AdsController>();
    // The cooldown from the designer data takes the place of the default 10 minutes, which
    // WorkAdReadyAt still uses while no gate exists.
    gate.workAdCooldownMinutes = DataRecord::LoadFile("data/ads.json").Object("AdsController").Float("workAdCooldownMinutes");
}

// Compares the text with the ToString form of each value from 0 up to WorkExperience. The match is
// exact, case included, and a source placed after WorkExperience in the enum would not be found.
AdSource ParseSource(const std::string& text) {
    for (int i = 0; i <= static_cast<int>(AdSource::WorkExperience); ++i) {
        const auto source = static_cast<AdSource>(i);
        if (ToString(source) == text) return source;
    }
    throw ConsoleError("not an ad source: '" + text + "'");
}

// Both function pointers are captured by value, so the lambdas do not depend on this call's
// parameters. A null `set` leaves the setter empty, as for the cat, dog and total counts.
void CounterValue(const char* name, int (*get)(), void (*set)(int)) {
    Console::Setter setter;
    if (set != nullptr) setter = [set](const std::string& v) { set(Console::ParseInt(v)); };
    Console::Value(
        name, [get] { return Console::Print(get()); }, setter);
}

void RegisterAdsConsole() {
    Console::Value("AdsController.IsAdAvailable", [] { return Console::Print(AdsController::IsAdAvailable()); });
    Console::Value("AdsController.IsWorkAdReady", [] { return Console::Print(AdsController::IsWorkAdReady()); });
    Console::Value("AdsController.WorkAdReadyAt", [] { return Console::Print(AdsController::WorkAdReadyAt()); });
    Console::Value("AdsController.Buffered", [] { return std::string(ToString(AdsController::Buffered().source)); });
    CounterValue("AdsController.CatAds", &AdsController::CatAds, nullptr);
    CounterValue("AdsController.DogAds", &AdsController::DogAds, nullptr);
    CounterValue("AdsController.ParrotAds", &AdsController::ParrotAds, &AdsController::SetParrotAds);
    CounterValue("AdsController.ResuscitationAds", &AdsController::ResuscitationAds, &AdsController::SetResuscitationAds);
    CounterValue("AdsController.TotalAds", &AdsController::TotalAds, nullptr);
    Console::Command("AdsController.LastAdTime", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 1, "AdsController.LastAdTime SOURCE");
        return Console::Print(AdsController::LastAdTime(ParseSource(args[0])));
    });
    Console::Command("AdsController.ShowAd", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 1, "AdsController.ShowAd SOURCE");
        AdsController::ShowAd(ParseSource(args[0]));
        return std::nullopt;
    });
    Console::Action("AdsController.ShowWorkAd", &AdsController::ShowWorkAd);
    Console::Action("AdsController.CheckCurrentAvailability", [] { AdsController::Instance().CheckCurrentAvailability(true); });
}

}  // namespace

void RegisterMonetisation() {
    SceneBuilders::Add("Game", GameSceneOrder::Monetisation, BuildGameScene);
    RegisterAdsConsole();
}

}  // namespace ll

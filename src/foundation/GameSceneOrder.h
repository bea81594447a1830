#pragma once

namespace ll {

// Order of the game scene's build steps: objects enable, and so join the events
// they listen to, in this order. No result may hang on it: where one result
// depends on another, one owner computes both (the month: MonthEnd).
namespace GameSceneOrder {
constexpr int Localization = 10;
constexpr int Core = 100;
constexpr int Catalogue = 200;
constexpr int Debuffs = 250;  // after the catalogue, whose records the debuffs name
constexpr int Saves = 300;
constexpr int Phone = 400;
constexpr int Rewards = 500;
constexpr int Monetisation = 600;
constexpr int Screens = 700;
}  // namespace GameSceneOrder

}  // namespace ll

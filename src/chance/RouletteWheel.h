#pragma once
#include <array>

namespace ll {

// The single-zero wheel: 37 pockets, pocket k centred k pockets from the zero mark,
// read against the usual clockwise direction.
namespace RouletteWheel {

inline constexpr int Pockets = 37;
inline constexpr std::array<int, Pockets> numbers{0,  26, 3, 35, 12, 28, 7,  29, 18, 22, 9,  31, 14, 20, 1, 33, 16, 24, 5,
                                                  10, 23, 8, 30, 11, 36, 13, 27, 6,  34, 17, 25, 2,  21, 4, 19, 15, 32};
// One pocket and half a pocket, in degrees.
inline constexpr float angle = 9.729729F;
inline constexpr float angle2 = 4.864864F;

// Red numbers of the layout; zero is green and the rest black.
bool IsRed(int number);
// An angle brought into 0 … 360.
float Wrapped(float degrees);
// The ball's angle on the wheel: ball minus wheel, lifted into 0 … 360.
float Relative(float ball, float wheel);
// How far the ball lies past the nearest pocket centre (negative before it); 0 outside the wheel.
float OffsetFromPocket(float relative);
// The number of the pocket the ball lies in; the last half pocket below 360 is the zero's.
int NumberAt(float relative);

}  // namespace RouletteWheel
}  // namespace ll

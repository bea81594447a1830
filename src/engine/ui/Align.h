#pragma once

namespace ll {

// One of nine places inside a box: how text sits in a label and children in a layout.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The place as fractions of the box: (0,0) top left, (1,1) bottom right.
constexpr float AlignX(Align align) { return static_cast<float>(static_cast<int>(align) % 3) * 0.5F; }
constexpr float AlignY(Align align) { return static_cast<float>(static_cast<int>(align) / 3) * 0.5F; }

}  // namespace ll

#pragma once

namespace ll {

// How lucky a spin or a bet was; picks the result sound.
enum class LuckyType { No = 0, Small = 1, Medium = 2, Big = 3 };

}  // namespace ll

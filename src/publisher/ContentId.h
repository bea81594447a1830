#pragma once
#include <array>
#include <string_view>

namespace ll {

// The screens whose opening the game reports; the names are sent as text.
enum class ContentId { Shop = 0, Roulette = 1, Slots = 2, NoAdsDiscountOffer = 3, WelcomePackDiscountOffer = 4 };

inline std::string_view ToString(ContentId value) {
    static constexpr std::array<std::string_view, 5> kNames{"Shop", "Roulette", "Slots", "NoAdsDiscountOffer",
                                                            "WelcomePackDiscountOffer"};
    return kNames.at(static_cast<size_t>(value));
}

}  // namespace ll

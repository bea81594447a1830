#pragma once
#include <string>

namespace ll {

// What the game learns about an opened ad.
struct AdInfo {
    std::string Network;
    double Revenue = 0.0;
    std::string Placement;
    std::string Unit;
};

}  // namespace ll

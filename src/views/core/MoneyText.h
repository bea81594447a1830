#pragma once
#include <cstdint>
#include <string>

namespace ll {

// An amount as the status bar and the finances write it: the sign in front only when the
// amount is above 0 ("+1.6K", "-500"); 0 and negative amounts are written as they are.
std::string SignedMoneyText(char sign, int64_t amount);

}  // namespace ll

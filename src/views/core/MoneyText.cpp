/*
 * Formats the amount through F, then puts the sign before positive amounts only.
 */
#include "views/core/MoneyText.h"

#include "core/F.h"

namespace ll {

std::string SignedMoneyText(char sign, int64_t amount) {
    std::string text = F::GetString(amount);
    return amount > 0 ? sign + text : text;
}

}  // namespace ll

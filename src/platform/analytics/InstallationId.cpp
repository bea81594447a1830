/*
 * Builds a random identifier of 32 lowercase hexadecimal digits, with hyphens before digits 8, 12,
 * 16 and 20, giving 36 characters.
 */
#include "platform/analytics/InstallationId.h"

#include <random>

namespace ll {

std::string NewInstallationId() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
        id += kDigits[digit(device)];
    }
    return id;
}

}  // namespace ll

// The game's JSON reader against the reference parser: on any bytes both accept or both refuse,
// and what both accept reads as the same document, value kinds included.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "support/JsonAgreement.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ll::testing::BothReadings readings(text);
    if (!readings.Agree()) {
        std::fprintf(stderr, "the readers disagree: reference %s, ours %s\n", readings.reference ? "accepts" : "refuses",
                     readings.ours ? "accepts" : readings.ourError.c_str());
        std::abort();
    }
    return 0;
}

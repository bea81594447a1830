// A phone contact's stored record: parsed, loaded into a contact with two events and saved back.
#include <cstdint>
#include <string>

#include "foundation/SaveManager.h"
#include "phone/MobileUserSave.h"
#include "platform/DeviceClock.h"
#include "platform/MemoryPreferences.h"
#include "support/ContactRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ll;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Prefs::Install(std::make_unique<MemoryPreferences>());
    Clock::Install(std::make_unique<ManualClock>(DateTime::Make(2026, 3, 10, 10)));
    SaveManager::SetCurrentSaveIndex(0);
    std::string error;
    record::Parse<MobileUserSave>(text, error);
    RoundTripContact(text);
    return 0;
}

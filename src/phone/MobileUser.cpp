#include "phone/MobileUser.h"

#include "engine/Log.h"
#include "engine/StringFormat.h"
#include "foundation/SaveManager.h"
#include "phone/MobileUserSave.h"

namespace ll {

void MobileUser::Save() const { SaveManager::SaveMobileUser(saveKey, record::Text(MobileUserSave(*this).ToJson())); }

void MobileUser::LoadFromSave() {
    const std::string text = SaveManager::LoadMobileUser(saveKey, "");
    if (text.empty()) return;
    const std::string recordName = SaveManager::KEY_MobileUser + saveKey;
    std::string error;
    const auto record = record::Parse<MobileUserSave>(text, error);
    if (!record) {
        Log::Warning(
            Format("Stored contact \"{0}\" not read, the contact keeps its designer state: {1}", recordName, error));
        return;
    }
    record->RestoreInto(*this, recordName);
}

}  // namespace ll

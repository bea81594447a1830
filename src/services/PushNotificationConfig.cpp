/*
 * Reads the reminder title and channel settings from a data file. The first getter called loads
 * and checks the whole record, and later calls read the same stored values.
 */
#include "services/PushNotificationConfig.h"

#include "engine/data/DesignerData.h"

namespace ll {
namespace {
// Names must match exactly, so "high" is refused though "High" gives High. Fail must not return to
// this function, as no value follows it.
Importance ReadImportance(const DataRecord& record) {
    const std::string name = record.String("_channelImportance");
    if (name == "None") return Importance::None;
    if (name == "Low") return Importance::Low;
    if (name == "Default") return Importance::Default;
    if (name == "High") return Importance::High;
    record.Fail("_channelImportance", "must be None, Low, Default or High");
}
}  // namespace

const PushNotificationConfig::Values& PushNotificationConfig::Loaded() {
    // Built once; if loading throws, nothing is kept and the next getter loads the file again.
    static const Values values = [] {
        const DataRecord record = DataRecord::LoadFile(AssetFile);
        Values read;
        read._gameTitle = record.String("_gameTitle");
        read._channelId = record.String("_channelId");
        read._channelName = record.String("_channelName");
        read._channelDescription = record.String("_channelDescription");
        read._channelImportance = ReadImportance(record);
        if (read._channelId.empty()) record.Fail("_channelId", "must not be empty");
        return read;
    }();
    return values;
}

const std::string& PushNotificationConfig::GameTitle() { return Loaded()._gameTitle; }
const std::string& PushNotificationConfig::ChannelId() { return Loaded()._channelId; }
const std::string& PushNotificationConfig::ChannelName() { return Loaded()._channelName; }
const std::string& PushNotificationConfig::ChannelDescription() { return Loaded()._channelDescription; }
Importance PushNotificationConfig::ChannelImportance() { return Loaded()._channelImportance; }

}  // namespace ll

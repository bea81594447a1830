#pragma once
#include <string>

namespace ll {

// Channel importance levels of the platform.
enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

// The designer asset "PushNotificationConfig": the title of every reminder and
// the one channel they are posted on. Loaded on first use and kept.
class PushNotificationConfig {
public:
    static constexpr const char* AssetFile = "data/PushNotificationConfig.json";

    static const std::string& GameTitle();
    static const std::string& ChannelId();
    static const std::string& ChannelName();
    static const std::string& ChannelDescription();
    static Importance ChannelImportance();

private:
    struct Values {
        std::string _gameTitle;
        std::string _channelId;
        std::string _channelName;
        std::string _channelDescription;
        Importance _channelImportance = Importance::Default;
    };
    static const Values& Loaded();
};

}  // namespace ll

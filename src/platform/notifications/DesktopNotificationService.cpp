/*
 * Keeps notification channels and a schedule in memory and mirrors them to a JSON file. The
 * constructor loads the file once; after that, changes to either list rewrite the whole file
 * through Save. Nothing here watches the clock, so a caller has to poll TakeDue with the current
 * time to get notifications out. The permission lives in memory only, and Send does not consult
 * it.
 */
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/notifications/LocalNotificationService.h"

namespace ll {

DesktopNotificationService::DesktopNotificationService(std::string file) : file_(std::move(file)) { Load(); }

void DesktopNotificationService::Load() {
    std::ifstream in(file_);
    // A file that cannot be opened, as on a first run, leaves the defaults: no channels, an empty
    // schedule and ids from 1.
    if (!in) return;
    try {
        const auto json = nlohmann::json::parse(in);
        // at() throws for a missing key and get for a wrong type, so an incomplete file ends in
        // the catch below just as unparsable text does.
        nextId_ = json.at("nextId").get<int>();
        for (const auto& channel : json.at("channels")) {
            channels_.push_back({channel.at("id"), channel.at("name"), channel.at("description"), channel.at("importance")});
        }
        for (const auto& item : json.at("scheduled")) {
            LocalNotification notification;
            notification.id = item.at("id");
            notification.channelId = item.at("channelId");
            notification.title = item.at("title");
            notification.text = item.at("text");
            notification.smallIcon = item.at("smallIcon");
            notification.largeIcon = item.at("largeIcon");
            notification.bigTextStyle = item.at("bigTextStyle");
            notification.fireTime = DateTime::FromTicks(item.at("fireTime").get<int64_t>());
            scheduled_.push_back(std::move(notification));
        }
    } catch (const nlohmann::json::exception& error) {
        loadProblem_ = file_ + ": the notification schedule is damaged (" + error.what() + ")";
        // Reading may have stopped halfway with some entries already taken in, so all of it is
        // reset.
        channels_.clear();
        scheduled_.clear();
        nextId_ = 1;
        std::error_code ignored;
        // The next Save would overwrite the damaged file, so it is moved aside first. If that
        // fails, the service still starts with an empty schedule.
        std::filesystem::rename(file_, file_ + ".damaged", ignored);
    }
}

void DesktopNotificationService::Save() const {
    nlohmann::json json;
    json["nextId"] = nextId_;
    json["channels"] = nlohmann::json::array();
    for (const auto& channel : channels_) {
        json["channels"].push_back({{"id", channel.id},
                                    {"name", channel.name},
                                    {"description", channel.description},
                                    {"importance", channel.importance}});
    }
    json["scheduled"] = nlohmann::json::array();
    for (const auto& n : scheduled_) {
        // Load takes the time from the ticks in fireTime; it does not read fireTimeText, so
        // editing that text changes nothing.
        json["scheduled"].push_back({{"id", n.id},
                                     {"channelId", n.channelId},
                                     {"title", n.title},
                                     {"text", n.text},
                                     {"smallIcon", n.smallIcon},
                                     {"largeIcon", n.largeIcon},
                                     {"bigTextStyle", n.bigTextStyle},
                                     {"fireTime", n.fireTime.Ticks()},
                                     {"fireTimeText", n.fireTime.ToString()}});
    }
    const std::filesystem::path path(file_);
    std::error_code ignored;
    // Errors are dropped here because a folder that is really missing makes the write below fail
    // and throw.
    std::filesystem::create_directories(path.parent_path(), ignored);
    // Written aside and moved over, so a killed process never leaves half a schedule.
    const std::string temporary = file_ + ".tmp";
    {
        // The inner scope closes the stream, flushing what it still buffers, before the rename.
        std::ofstream out(temporary, std::ios::trunc);
        out << json.dump(2) << '\n';
        if (!out) throw std::runtime_error(temporary + ": the notification schedule cannot be written");
    }
    std::filesystem::rename(temporary, path);
}

void DesktopNotificationService::RequestPermission() {
    // A desktop asks nobody: the request is granted as soon as it is made.
    permission_ = NotificationPermission::Granted;
}

void DesktopNotificationService::RegisterChannel(const NotificationChannel& channel) {
    // Registering a known id replaces its channel, so GetChannel cannot find the outdated one.
    std::erase_if(channels_, [&](const NotificationChannel& known) { return known.id == channel.id; });
    channels_.push_back(channel);
    Save();
}

std::optional<NotificationChannel> DesktopNotificationService::GetChannel(const std::string& id) const {
    for (const auto& channel : channels_) {
        if (channel.id == id) return channel;
    }
    return std::nullopt;
}

int DesktopNotificationService::Send(LocalNotification notification) {
    // An id set by the caller is overwritten. With nextId_ at 7 this answers 7 and saves 8, so a
    // restart does not hand out 7 again, even if it was cancelled.
    notification.id = nextId_++;
    scheduled_.push_back(notification);
    Save();
    return notification.id;
}

void DesktopNotificationService::Cancel(int id) {
    std::erase_if(scheduled_, [id](const LocalNotification& n) { return n.id == id; });
    Save();
}

void DesktopNotificationService::CancelAll() {
    scheduled_.clear();
    Save();
}

std::vector<LocalNotification> DesktopNotificationService::TakeDue(const DateTime& now) {
    std::vector<LocalNotification> due;
    // The predicate also collects: it runs once for each entry, so a due one is copied out and
    // dropped in one pass. A fire time equal to now is due, and the result keeps schedule order,
    // not time order.
    std::erase_if(scheduled_, [&](const LocalNotification& n) {
        if (n.fireTime > now) return false;
        due.push_back(n);
        return true;
    });
    // Polling with nothing due does not touch the disk.
    if (!due.empty()) Save();
    return due;
}

}  // namespace ll

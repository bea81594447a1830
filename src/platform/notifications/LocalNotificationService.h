#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace ll {

enum class NotificationPermission { NotAsked, Pending, Granted, Denied };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct LocalNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    bool bigTextStyle = false;
    DateTime fireTime;
};

// The platform's local notification service, in the shape a phone offers it.
class LocalNotificationService {
public:
    virtual ~LocalNotificationService() = default;
    virtual void RequestPermission() = 0;
    virtual NotificationPermission Permission() const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual std::optional<NotificationChannel> GetChannel(const std::string& id) const = 0;
    // Schedules a notification; answers its identifier.
    virtual int Send(LocalNotification notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual std::vector<LocalNotification> Scheduled() const = 0;
    // Takes the notifications due at `now` off the schedule and answers them.
    virtual std::vector<LocalNotification> TakeDue(const DateTime& now) = 0;
};

// Shows one notification on the desktop; false when no notification service is there to show it.
using NotificationDisplay = std::function<bool(const LocalNotification&)>;

// The desktop's version: the schedule and channels live in a JSON file under the
// data folder, so they survive a restart as they would on a phone. The schedule
// is only read or written here; a damaged file is set aside and started afresh.
class DesktopNotificationService final : public LocalNotificationService {
public:
    explicit DesktopNotificationService(std::string file);

    void RequestPermission() override;
    NotificationPermission Permission() const override { return permission_; }
    void RegisterChannel(const NotificationChannel& channel) override;
    std::optional<NotificationChannel> GetChannel(const std::string& id) const override;
    int Send(LocalNotification notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    std::vector<LocalNotification> Scheduled() const override { return scheduled_; }
    std::vector<LocalNotification> TakeDue(const DateTime& now) override;

    // Why the file could not be read, when it was damaged.
    const std::optional<std::string>& LoadProblem() const { return loadProblem_; }

private:
    void Load();
    void Save() const;

    std::string file_;
    NotificationPermission permission_ = NotificationPermission::NotAsked;
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> scheduled_;
    int nextId_ = 1;
    std::optional<std::string> loadProblem_;
};

// Hands a notification to the desktop's notification service (notify-send) when
// a session bus is there to carry it, or in the browser to its notifications when the
// player allowed them; false when there is none.
bool ShowDesktopNotification(const LocalNotification& notification);

}  // namespace ll

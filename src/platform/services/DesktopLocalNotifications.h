#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "platform/services/LocalNotifications.h"

namespace platform {

// Local notifications on a desktop: channels and scheduled notifications are kept in a JSON file in the
// persistent data folder, so they outlive the run as a device's would; when one falls due it is
// written to the log and dropped. While any is scheduled, due ones are looked for once a second of the
// host's clock, and at the first use in a run (those that fell due while the game was closed).
class DesktopLocalNotifications : public ILocalNotifications {
public:
    // Seconds since 1970-01-01 UTC.
    using Clock = std::function<int64_t()>;

    // An empty clock means the system clock.
    explicit DesktopLocalNotifications(Clock clock = {});
    ~DesktopLocalNotifications() override;
    DesktopLocalNotifications(const DesktopLocalNotifications&) = delete;
    DesktopLocalNotifications& operator=(const DesktopLocalNotifications&) = delete;

    void RegisterChannel(const NotificationChannel& channel) override;
    Result<int32_t> Schedule(const std::string& channelId, const LocalNotification& notification) override;
    void Cancel(int32_t id) override;
    void CancelAllDisplayed() override;

    // Logs and drops every scheduled notification whose time has come.
    void DeliverDue();
    std::size_t ScheduledCount();

    static constexpr const char* FileName = "notifications.json";

private:
    struct Entry {
        int32_t Id = 0;
        std::string Channel;
        std::string Title;
        std::string Text;
        int64_t Due = 0;
        bool ShowInForeground = false;
    };
    static engine::Task<void> Watch(DesktopLocalNotifications* self);
    void LoadOnce();
    void Save() const;
    void WatchWhileScheduled();
    bool HasChannel(const std::string& id) const;

    Clock clock;
    bool loaded = false;
    int32_t nextId = 1;
    std::vector<NotificationChannel> channels;
    std::vector<Entry> scheduled;
    engine::TaskHandle watch;
};

}  // namespace platform

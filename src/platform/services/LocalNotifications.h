#pragma once

#include <cstdint>
#include <string>

#include "platform/Result.h"

namespace platform {

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int32_t Importance = 3;  // the platform's default importance
};

struct LocalNotification {
    std::string Title;
    std::string Text;
    int64_t DelaySeconds = 0;  // from now
    bool ShowInForeground = false;
};

// Notifications that the device shows at a time, even while the game is closed.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The id of the scheduled notification; an error for a channel never registered.
    virtual Result<int32_t> Schedule(const std::string& channelId, const LocalNotification& notification) = 0;
    // Cancels a scheduled notification; an unknown id is ignored.
    virtual void Cancel(int32_t id) = 0;
    // Removes the game's notifications that are on display.
    virtual void CancelAllDisplayed() = 0;
};

}  // namespace platform

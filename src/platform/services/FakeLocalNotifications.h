#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/services/LocalNotifications.h"

namespace platform {

// A test double of local notifications: it keeps what is registered and scheduled, and ids count up
// from 1 as a device's do.
class FakeLocalNotifications : public ILocalNotifications {
public:
    struct Scheduled {
        std::string Channel;
        LocalNotification Notification;
    };

    void RegisterChannel(const NotificationChannel& channel) override { Channels.push_back(channel); }
    Result<int32_t> Schedule(const std::string& channelId, const LocalNotification& notification) override {
        if (FailSchedules) return Error{"scheduling is set to fail"};
        int32_t id = nextId++;
        Pending[id] = {channelId, notification};
        return id;
    }
    void Cancel(int32_t id) override {
        Cancelled.push_back(id);
        Pending.erase(id);
    }
    void CancelAllDisplayed() override { ++CancelAllDisplayedCount; }

    bool FailSchedules = false;
    std::vector<NotificationChannel> Channels;
    std::map<int32_t, Scheduled> Pending;
    std::vector<int32_t> Cancelled;
    int CancelAllDisplayedCount = 0;

private:
    int32_t nextId = 1;
};

}  // namespace platform

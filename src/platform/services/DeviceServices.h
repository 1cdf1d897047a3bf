#pragma once

#include <memory>

namespace platform {

class IAdService;
class IAnalyticsService;
class IEventService;
class IPushMessaging;
class ILocalNotifications;
class IGamesService;
class IHaptics;
class IShareSheet;
class IClipboard;
class IPermissions;
class INetworkReachability;

// The current implementation of each device service. Each is made on first use (the desktop one here);
// tests put a test double in its place with the setter. Main thread only.
class DeviceServices {
public:
    static IAdService& Ads();
    static IAnalyticsService& Analytics();
    static IEventService& Events();
    static IPushMessaging& Push();
    static ILocalNotifications& Notifications();
    static IGamesService& Games();
    static IHaptics& Haptics();
    static IShareSheet& Share();
    static IClipboard& Clipboard();
    static IPermissions& Permissions();
    static INetworkReachability& Network();

    // Replaces the implementation; an empty pointer returns to the default at the next use.
    static void SetAds(std::shared_ptr<IAdService> service);
    static void SetAnalytics(std::shared_ptr<IAnalyticsService> service);
    static void SetEvents(std::shared_ptr<IEventService> service);
    static void SetPush(std::shared_ptr<IPushMessaging> service);
    static void SetNotifications(std::shared_ptr<ILocalNotifications> service);
    static void SetGames(std::shared_ptr<IGamesService> service);
    static void SetHaptics(std::shared_ptr<IHaptics> service);
    static void SetShare(std::shared_ptr<IShareSheet> service);
    static void SetClipboard(std::shared_ptr<IClipboard> service);
    static void SetPermissions(std::shared_ptr<IPermissions> service);
    static void SetNetwork(std::shared_ptr<INetworkReachability> service);

    // Drops every implementation.
    static void Reset();
};

}  // namespace platform

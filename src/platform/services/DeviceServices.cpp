/*
 * Holds one process-wide slot per device service. A getter goes through All() to its slot, whose
 * Get() builds the desktop implementation when it finds the slot empty and returns a reference to
 * what the slot holds. A setter swaps the pointer in the slot, and Reset() empties the slots, so a
 * later getter call builds a fresh default.
 */
#include "platform/services/DeviceServices.h"

#include "platform/services/DesktopAdService.h"
#include "platform/services/DesktopAnalyticsService.h"
#include "platform/services/DesktopClipboard.h"
#include "platform/services/DesktopEventService.h"
#include "platform/services/DesktopGamesService.h"
#include "platform/services/DesktopHaptics.h"
#include "platform/services/DesktopLocalNotifications.h"
#include "platform/services/DesktopNetworkReachability.h"
#include "platform/services/DesktopPermissions.h"
#include "platform/services/DesktopPushMessaging.h"
#include "platform/services/DesktopShareSheet.h"

namespace platform {

namespace {

// One slot per service: the implementation in use, made from `Default` when empty.
template <class Interface, class Default>
struct Slot {
    // Ownership is shared, so a test that keeps its own pointer can still inspect its double after
    // the slot has been replaced or reset.
    std::shared_ptr<Interface> current;
    Interface& Get() {
        // Default must be constructible without arguments; DesktopShareSheet, for instance, gets
        // an empty folder this way and so saves to PicturesFolder().
        if (!current) current = std::make_shared<Default>();
        // The reference does not keep the service alive: it dangles once a setter or Reset() drops
        // the last pointer, so fetch it again rather than store it.
        return *current;
    }
};

struct Slots {
    Slot<IAdService, DesktopAdService> ads;
    Slot<IAnalyticsService, DesktopAnalyticsService> analytics;
    Slot<IEventService, DesktopEventService> events;
    Slot<IPushMessaging, DesktopPushMessaging> push;
    Slot<ILocalNotifications, DesktopLocalNotifications> notifications;
    Slot<IGamesService, DesktopGamesService> games;
    Slot<IHaptics, DesktopHaptics> haptics;
    Slot<IShareSheet, DesktopShareSheet> share;
    Slot<IClipboard, DesktopClipboard> clipboard;
    Slot<IPermissions, DesktopPermissions> permissions;
    Slot<INetworkReachability, DesktopNetworkReachability> network;
};

// Never destroyed: a service may hold tasks of the engine's scheduler, which can be gone by the time
// statics are destroyed at exit. Reset() empties the slots where an orderly end is needed.
Slots& All() {
    // Built at the first call, so code that runs during static initialisation elsewhere can use
    // the slots too.
    static Slots* slots = new Slots;
    return *slots;
}

}  // namespace

IAdService& DeviceServices::Ads() { return All().ads.Get(); }
IAnalyticsService& DeviceServices::Analytics() { return All().analytics.Get(); }
IEventService& DeviceServices::Events() { return All().events.Get(); }
IPushMessaging& DeviceServices::Push() { return All().push.Get(); }
ILocalNotifications& DeviceServices::Notifications() { return All().notifications.Get(); }
IGamesService& DeviceServices::Games() { return All().games.Get(); }
IHaptics& DeviceServices::Haptics() { return All().haptics.Get(); }
IShareSheet& DeviceServices::Share() { return All().share.Get(); }
IClipboard& DeviceServices::Clipboard() { return All().clipboard.Get(); }
IPermissions& DeviceServices::Permissions() { return All().permissions.Get(); }
INetworkReachability& DeviceServices::Network() { return All().network.Get(); }

void DeviceServices::SetAds(std::shared_ptr<IAdService> service) { All().ads.current = std::move(service); }
void DeviceServices::SetAnalytics(std::shared_ptr<IAnalyticsService> service) { All().analytics.current = std::move(service); }
void DeviceServices::SetEvents(std::shared_ptr<IEventService> service) { All().events.current = std::move(service); }
// The token and message handlers live in the service object, so they do not carry over to the new
// one and must be set again.
void DeviceServices::SetPush(std::shared_ptr<IPushMessaging> service) { All().push.current = std::move(service); }
void DeviceServices::SetNotifications(std::shared_ptr<ILocalNotifications> service) {
    All().notifications.current = std::move(service);
}
void DeviceServices::SetGames(std::shared_ptr<IGamesService> service) { All().games.current = std::move(service); }
void DeviceServices::SetHaptics(std::shared_ptr<IHaptics> service) { All().haptics.current = std::move(service); }
void DeviceServices::SetShare(std::shared_ptr<IShareSheet> service) { All().share.current = std::move(service); }
void DeviceServices::SetClipboard(std::shared_ptr<IClipboard> service) { All().clipboard.current = std::move(service); }
void DeviceServices::SetPermissions(std::shared_ptr<IPermissions> service) { All().permissions.current = std::move(service); }
void DeviceServices::SetNetwork(std::shared_ptr<INetworkReachability> service) { All().network.current = std::move(service); }

// Empties the slots one after another, ads first and network last. A service whose pointer is also
// held elsewhere lives on. A destructor that calls the getter of a slot emptied earlier would fill
// that slot again with a default.
void DeviceServices::Reset() {
    All().ads.current.reset();
    All().analytics.current.reset();
    All().events.current.reset();
    All().push.current.reset();
    All().notifications.current.reset();
    All().games.current.reset();
    All().haptics.current.reset();
    All().share.current.reset();
    All().clipboard.current.reset();
    All().permissions.current.reset();
    All().network.current.reset();
}

}  // namespace platform

#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/services/AmplitudeEvent.h"

namespace Tonvale {

// The event-and-user-property analytics service. Events wait in a queue that every Send empties, so
// the queued ones go out before the event that is sent. Main thread only.
class AmplitudeManager {
public:
    // Throws InvalidOperationException when already initialised.
    static void Init();
    // The signed-in user's nickname when `logined`, otherwise "offline", with the device's properties.
    // Throws before Init.
    static void SetUser(bool logined);
    // "Cellular", "LAN" or "Unknown".
    static std::string GetNetworkEnvironment();

    // Queues the event and sends the queue. Throws unless Init and SetUser have run.
    static void Send(std::shared_ptr<const AmplitudeEvent> event);
    template <class E>
    requires std::derived_from<E, AmplitudeEvent>
    static void Send(E event) {
        Send(std::shared_ptr<const AmplitudeEvent>(std::make_shared<const E>(std::move(event))));
    }
    // Sends the queue in order, leaving out the excepted events, and empties it.
    static void Send();
    // Queues the event only.
    static void SendLazy(std::shared_ptr<const AmplitudeEvent> event);
    template <class E>
    requires std::derived_from<E, AmplitudeEvent>
    static void SendLazy(E event) {
        SendLazy(std::shared_ptr<const AmplitudeEvent>(std::make_shared<const E>(std::move(event))));
    }
    // A scene view of an excepted scene or a popup view of an excepted popup; false for no event.
    static bool CheckIsException(const AmplitudeEvent* event);

    static inline bool isAmplitudeInitiated = false;
    static inline bool isAmplitudeUserSetted = false;
    static inline std::vector<std::shared_ptr<const AmplitudeEvent>> lazys;
    static const std::vector<std::string> PopupLoggingExceptionList;
    static const std::vector<std::string> SceneLoggingExceptionList;

    static void Reset();
};

}  // namespace Tonvale

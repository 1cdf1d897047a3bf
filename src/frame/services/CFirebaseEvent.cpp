#include "frame/services/CFirebaseEvent.h"

#include "engine/core/Logger.h"
#include "frame/util/Util.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/EventService.h"

namespace Tonvale {

void CFirebaseEvent::Send() {
    if (Util::IsStagingOrQA()) return;
    platform::IEventService& service = platform::DeviceServices::Events();
    // The answer touches only its own copy of the key and the service.
    service.CheckDependencies([&service, key = eventKey](platform::DependencyStatus status) {
        if (status == platform::DependencyStatus::Available)
            service.LogEvent(key);
        else
            engine::Logger::Error("event " + key + " not logged: dependency status " +
                                  std::to_string(static_cast<int>(status)));
    });
}

}  // namespace Tonvale

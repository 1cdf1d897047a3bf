/*
 * Answers the dependency check with Available before CheckDependencies returns, even though
 * Token() stays empty on a desktop.
 */
#include "platform/services/DesktopPushMessaging.h"

#include "engine/core/Logger.h"

namespace platform {

void DesktopPushMessaging::CheckDependencies(std::function<void(DependencyStatus)> done) {
    engine::Logger::Trace("push messaging: no push service on this desktop; no token or messages will arrive");
    if (done) done(DependencyStatus::Available);
}

}  // namespace platform

/*
 * Answers a permission request with true inside the call itself, so `done` runs before Request
 * returns.
 */
#include "platform/services/DesktopPermissions.h"

#include "engine/core/Logger.h"

namespace platform {

void DesktopPermissions::Request(const std::string& permission, std::function<void(bool granted)> done) {
    engine::Logger::Trace("permissions: " + permission + " granted (desktop)");
    if (done) done(true);
}

}  // namespace platform

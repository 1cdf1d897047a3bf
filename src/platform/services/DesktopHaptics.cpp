/*
 * Traces haptic requests to the log instead of driving a motor.
 */
#include "platform/services/DesktopHaptics.h"

#include <string>

#include "engine/core/Logger.h"

namespace platform {

void DesktopHaptics::Vibrate(int64_t milliseconds) {
    engine::Logger::Trace("haptics: vibrate " + std::to_string(milliseconds) + " ms");
}

void DesktopHaptics::Impact(HapticImpact strength) {
    // Whatever is neither Light nor Medium is logged as heavy, including a strength added to the
    // enum later.
    const char* name = strength == HapticImpact::Light ? "light" : strength == HapticImpact::Medium ? "medium" : "heavy";
    engine::Logger::Trace(std::string("haptics: ") + name + " impact");
}

void DesktopHaptics::Cancel() { engine::Logger::Trace("haptics: cancel"); }

}  // namespace platform

#pragma once

#include "platform/services/Haptics.h"

namespace platform {

// Haptics on a desktop: no motor; each call writes a log line, so the timing can still be followed.
class DesktopHaptics : public IHaptics {
public:
    bool HasVibrator() const override { return false; }
    void Vibrate(int64_t milliseconds) override;
    void Impact(HapticImpact strength) override;
    void Cancel() override;
};

}  // namespace platform

/*
 * Sets the vibration interface that DeviceServices hands out: timed vibrations in milliseconds, or
 * impacts in one of three strengths.
 */
#pragma once

#include <cstdint>

namespace platform {

enum class HapticImpact { Light, Medium, Heavy };

// The device's vibration motor.
class IHaptics {
public:
    virtual ~IHaptics() = default;

    virtual bool HasVibrator() const = 0;
    virtual void Vibrate(int64_t milliseconds) = 0;
    virtual void Impact(HapticImpact strength) = 0;
    virtual void Cancel() = 0;
};

}  // namespace platform

#pragma once

#include <vector>

#include "platform/services/Haptics.h"

namespace platform {

// A test double of haptics that keeps every request.
class FakeHaptics : public IHaptics {
public:
    bool HasVibrator() const override { return Vibrator; }
    void Vibrate(int64_t milliseconds) override { Vibrations.push_back(milliseconds); }
    void Impact(HapticImpact strength) override { Impacts.push_back(strength); }
    void Cancel() override { ++CancelCount; }

    bool Vibrator = true;
    std::vector<int64_t> Vibrations;
    std::vector<HapticImpact> Impacts;
    int CancelCount = 0;
};

}  // namespace platform

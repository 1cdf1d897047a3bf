#pragma once

#include <cstdint>

namespace Tonvale {

// Haptic feedback for notes in a play and for story scripts, through the device's haptics service:
// a vibration of the strength-scaled length on Android, a light or medium impact on iOS, nothing
// elsewhere. Short and long vibrations share one rate limit.
class Vibrator {
public:
    static constexpr int64_t MinIntervalTime = 20;

    static inline float VibrateStrength = 0.0f;
    static inline float VibrateStrengthLong = 0.0f;
    static inline bool initiated = false;
    static inline int64_t lastMillSecond = 0;

    // Reads both strengths from the settings.
    static void Init();
    static void InitTimer() { lastMillSecond = 0; }
    // Ignored within 20 time units of the last rate-limited call.
    static void Vibrate(int64_t milliseconds, int32_t currentTime);
    // Not rate limited; initialises on first use.
    static void Vibrate(int64_t milliseconds);
    static void VibrateLong(int64_t milliseconds, int32_t currentTime);
    static void Cancel();
    static bool HasVibrator();

    static void Reset();

private:
    static void VibrateWithStrength(int64_t milliseconds, float strength);
    // False when the call comes too soon after the last one; the time is taken either way.
    static bool PassRateLimit(int32_t currentTime);
};

}  // namespace Tonvale

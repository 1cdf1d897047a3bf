/*
 * Sends vibration requests to the device's haptics service, scaled by two strengths cached from
 * the settings. The calls that take a time pass the shared rate limit first, then every request
 * ends in VibrateWithStrength, which chooses by platform. Init must run before the timed calls, as
 * the strengths are zero until then and nothing would vibrate.
 */
#include "ui/kit/widgets/Vibrator.h"

#include "engine/base/MathUtil.h"
#include "engine/core/Application.h"
#include "frame/settings/UserConfigs.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/Haptics.h"

namespace Tonvale {

namespace {

bool IsAndroid() { return engine::Application::Platform() == "Android"; }
bool IsIOS() { return engine::Application::Platform() == "IPhonePlayer"; }

}  // namespace

void Vibrator::Init() {
    VibrateStrength = UserConfigs::Vibrate.Value();
    VibrateStrengthLong = UserConfigs::VibrateLong.Value();
    initiated = true;
    lastMillSecond = 0;
}

bool Vibrator::PassRateLimit(int32_t currentTime) {
    // Only an accepted call stores its time, so refused ones do not lengthen the wait: after 100,
    // a call at 115 is refused and one at 120 passes.
    if (currentTime - lastMillSecond < MinIntervalTime) return false;
    lastMillSecond = currentTime;
    return true;
}

void Vibrator::Vibrate(int64_t milliseconds, int32_t currentTime) {
    if (PassRateLimit(currentTime)) VibrateWithStrength(milliseconds, VibrateStrength);
}

void Vibrator::VibrateLong(int64_t milliseconds, int32_t currentTime) {
    if (PassRateLimit(currentTime)) VibrateWithStrength(milliseconds, VibrateStrengthLong);
}

void Vibrator::Vibrate(int64_t milliseconds) {
    if (!initiated) Init();
    VibrateWithStrength(milliseconds, VibrateStrength);
}

void Vibrator::VibrateWithStrength(int64_t milliseconds, float strength) {
    // Written as a negation so that NaN is turned away along with zero and negative strengths.
    if (!(strength > 0.0f)) return;
    if (IsIOS()) {
        // The length is not used here; strength alone decides, with 0.5 already giving Medium.
        platform::DeviceServices::Haptics().Impact(strength < 0.5f ? platform::HapticImpact::Light
                                                                   : platform::HapticImpact::Medium);
    } else if (IsAndroid()) {
        // Strength scales the duration: 0.5 with 30 milliseconds asks for 15.
        platform::DeviceServices::Haptics().Vibrate(
            engine::MathUtil::TruncateToInt64(strength * static_cast<float>(milliseconds)));
    }
}

void Vibrator::Cancel() {
    if (IsAndroid()) platform::DeviceServices::Haptics().Cancel();
}

bool Vibrator::HasVibrator() {
    if (IsAndroid() || IsIOS()) return platform::DeviceServices::Haptics().HasVibrator();
    return false;
}

void Vibrator::Reset() {
    VibrateStrength = 0.0f;
    VibrateStrengthLong = 0.0f;
    initiated = false;
    lastMillSecond = 0;
}

}  // namespace Tonvale

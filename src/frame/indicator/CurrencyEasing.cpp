/*
 * Counts a displayed amount toward a held amount frame by frame, and works out and formats the
 * wait for the next regenerated unit. LastItemAmount keeps the value the count began from until
 * EasingItemAmount passes the target, and only then do both settle on it.
 */
#include "frame/indicator/CurrencyEasing.h"

#include <cstdio>
#include <utility>

#include "frame/util/Global.h"
#include "net/User.h"

namespace Tonvale::UI {

CurrencyEasing::CurrencyEasing(std::string itemKey) : itemKey(std::move(itemKey)) {}

void CurrencyEasing::ResetEasing(std::string key) {
    itemKey = std::move(key);
    LastItemAmount = 0;
    EasingItemAmount = 0;
    AmountNormalize = 0.0f;
}

int64_t CurrencyEasing::UserItemAmount() const {
    auto user = Global::User();
    return user ? user->GetItemAmount(itemKey) : 0;
}

bool CurrencyEasing::Advance(int64_t target, float frameSeconds) {
    if (LastItemAmount == target) return false;
    AmountNormalize += frameSeconds;
    // The whole gap is scaled by the time built up so far, so the steps grow: from 0 to 100 in
    // frames of 0.25 s the amount goes 25, 75, then 150, which is past the target and becomes 100.
    const float step = AmountNormalize * static_cast<float>(target - LastItemAmount);
    EasingItemAmount += static_cast<int64_t>(step);
    const bool rising = LastItemAmount < target;
    if ((rising && EasingItemAmount > target) || (!rising && EasingItemAmount < target)) {
        AmountNormalize = 0.0f;
        LastItemAmount = target;
        EasingItemAmount = target;
    }
    return true;
}

std::optional<int64_t> VeziraDovovaRemainingSeconds(int64_t held, int64_t maxCount, int64_t renewedSeconds,
                                                    int64_t regenSeconds, int32_t nowSeconds) {
    if (held >= maxCount || regenSeconds <= 0) return std::nullopt;
    // With a period of 300, renewed at 1000 and now at 1700, 700 % 300 = 100 has passed and 200
    // remain; on an exact multiple the full 300 is returned, not 0.
    return regenSeconds - (static_cast<int64_t>(nowSeconds) - renewedSeconds) % regenSeconds;
}

std::string VeziraDovovaCountdownText(int64_t remainingSeconds) {
    const int64_t minutes = remainingSeconds / 60 % 60;
    const int64_t seconds = remainingSeconds % 60;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(minutes < 0 ? -minutes : minutes),
                  static_cast<long long>(seconds < 0 ? -seconds : seconds));
    return text;
}

}  // namespace Tonvale::UI

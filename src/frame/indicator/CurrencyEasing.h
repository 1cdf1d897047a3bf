#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/kit/text/TextFromValue.h"

namespace Tonvale::UI {

// The displayed amount of one item, counting toward the current user's holding over a few frames.
class CurrencyEasing {
public:
    explicit CurrencyEasing(std::string itemKey);
    // Back to 0 for another item: the next draws count up from 0 again.
    void ResetEasing(std::string itemKey);

    // The current user's holding of the item, 0 without a user.
    int64_t UserItemAmount() const;

    // One frame of easing toward `target` after `frameSeconds`; false when nothing moved (the icon does
    // not bounce).
    bool Advance(int64_t target, float frameSeconds);

    // The eased amount as last written into its text.
    TextFromValue<int64_t> shown;
    int64_t LastItemAmount = 0;
    int64_t EasingItemAmount = 0;
    float AmountNormalize = 0.0f;
    std::string itemKey;
};

// Seconds to the next unit of play energy, or none when the count is at or above its maximum or the
// regeneration period is not positive.
std::optional<int64_t> VeziraDovovaRemainingSeconds(int64_t held, int64_t maxCount, int64_t renewedSeconds,
                                                    int64_t regenSeconds, int32_t nowSeconds);
// "mm:ss" of a time span; whole hours are dropped.
std::string VeziraDovovaCountdownText(int64_t remainingSeconds);

}  // namespace Tonvale::UI

#pragma once

#include <cstdint>
#include <functional>

namespace Tonvale {

enum class RewardedAdType : int32_t { ADPLAY = 0, ADPLAY_RECORD = 1 };

enum class InterstitialAdType : int32_t { GUEST_PLAY_RESULT = 0 };

// How a rewarded request ended for the screen that asked.
enum class RewardedAdDisplayResultState : int32_t { AD_NOT_READY = 0, AD_FAIL = 1, AD_SUCCESS = 2 };

using ActionAdDisplayed = std::function<void(RewardedAdDisplayResultState)>;
using ActionAdRewardReceived = std::function<void()>;

}  // namespace Tonvale

#pragma once

#include "engine/core/Component.h"
#include "frame/services/AdTypes.h"

namespace Tonvale {

// A provider of ads that AdManager forwards to.
class AdBase : public engine::Component {
public:
    virtual void Init() = 0;
    virtual bool IsRewardedAdIsReady(RewardedAdType rewardedAdType) const = 0;
    virtual bool IsInterstitialReady(InterstitialAdType interstitialAdType) const = 0;
    // Calls `actionAdDisplayed` once with the display result, and `actionAdRewardReceived` only when
    // the reward was earned.
    virtual void ShowRewardAd(RewardedAdType rewardedAdType, ActionAdDisplayed actionAdDisplayed,
                              ActionAdRewardReceived actionAdRewardReceived) = 0;
    virtual void ShowInterstitialAd(InterstitialAdType interstitialAdType) = 0;
};

}  // namespace Tonvale

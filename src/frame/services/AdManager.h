#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frame/services/AdBase.h"

namespace Tonvale {

// The game's one entry point for ads: it forwards to the first provider that has an ad ready.
class AdManager : public engine::Component {
public:
    static inline engine::Ref<AdManager> Instance;

    // Initialises every provider of AdBaseList, in order; the start-up scene calls it once.
    void Init();
    // The first ready provider of RewardAdList takes the whole request; with none, `actionAdDisplayed`
    // hears AD_NOT_READY.
    void ShowRewardAd(RewardedAdType rewardedAdType, ActionAdDisplayed actionAdDisplayed,
                      ActionAdRewardReceived actionAdRewardReceived);
    // The first ready provider of InterstitialAdList shows it; with none nothing happens.
    void ShowInterstitialAd(InterstitialAdType interstitialAdType);

    std::vector<engine::Ref<AdBase>> AdBaseList;
    std::vector<engine::Ref<AdBase>> RewardAdList;
    std::vector<engine::Ref<AdBase>> InterstitialAdList;

    static void Reset() { Instance = {}; }

protected:
    void Awake() override { Instance = this; }
};

}  // namespace Tonvale

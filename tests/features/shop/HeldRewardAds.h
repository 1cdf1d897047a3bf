#pragma once

#include <utility>
#include <vector>

#include "frame/services/AdBase.h"

namespace shoptest {

// An ad provider that keeps the callbacks of the last request until the test answers it.
class HeldRewardAds : public Tonvale::AdBase {
public:
    void Init() override {}
    bool IsRewardedAdIsReady(Tonvale::RewardedAdType) const override { return true; }
    bool IsInterstitialReady(Tonvale::InterstitialAdType) const override { return true; }
    void ShowRewardAd(Tonvale::RewardedAdType type, Tonvale::ActionAdDisplayed shown, Tonvale::ActionAdRewardReceived rewarded) override {
        requests.push_back(type);
        displayed = std::move(shown);
        reward = std::move(rewarded);
    }
    void ShowInterstitialAd(Tonvale::InterstitialAdType) override {}

    std::vector<Tonvale::RewardedAdType> requests;
    Tonvale::ActionAdDisplayed displayed;
    Tonvale::ActionAdRewardReceived reward;
};

}  // namespace shoptest

#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Task.h"
#include "frame/services/AdBase.h"

namespace platform {
struct AdEvent;
}

namespace Tonvale {

// The adapter to the device's ad network: it keeps one ad of every unit loaded, loading again after
// each show and retrying a failed load after 2, 4, ... 64 seconds, and turns the network's events into
// one display result for the screen that asked.
class MaxMediationManager : public AdBase {
public:
    // The mediation account's settings, from the build's service-account settings.
    MaxMediationManager();

    void Init() override;
    bool IsRewardedAdIsReady(RewardedAdType rewardedAdType) const override;
    bool IsInterstitialReady(InterstitialAdType interstitialAdType) const override;
    // Replaces the callbacks of an earlier request.
    void ShowRewardAd(RewardedAdType rewardedAdType, ActionAdDisplayed actionAdDisplayed,
                      ActionAdRewardReceived actionAdRewardReceived) override;
    void ShowInterstitialAd(InterstitialAdType interstitialAdType) override;

    void LoadRewardedAd(RewardedAdType rewardedAdType);
    void LoadInterstitialAd(InterstitialAdType interstitialAdType);
    void LoadRewardedAd(const std::string& adUnitId);
    void LoadInterstitialAd(const std::string& adUnitId);
    // Load after `delay` seconds of game time.
    engine::Task<void> LoadRewardedAd(std::string adUnitId, double delay);
    engine::Task<void> LoadInterstitialAd(std::string adUnitId, double delay);

    // The seconds before the retry of the n-th failed load in a row (n from 1).
    static double RetryDelaySeconds(int32_t retryAttempt);

    std::string MaxSDKKey;
    std::string UnitId_RewardAd_adplay;
    std::string UnitId_RewardAd_adplayRecord;
    std::string UnitId_InterstitialAd_guestPlayResult;
    std::map<RewardedAdType, std::string> AdUnitIDs;
    std::map<InterstitialAdType, std::string> InterUnitIDs;
    int32_t rewardedRetryAttempt = 0;
    int32_t interstitialRetryAttempt = 0;

protected:
    void OnDestroy() override;

private:
    std::string GetAdStringByRewardedAdType(RewardedAdType rewardedAdType) const;
    std::string GetAdStringByInterstitialAdType(InterstitialAdType interstitialAdType) const;
    void OnSdkInitialized();
    void InitializeRewardedAds();
    void InitializeInterstitialAds();
    void OnAdEvent(const platform::AdEvent& event);
    void OnRewardedAdEvent(const platform::AdEvent& event);
    void OnInterstitialAdEvent(const platform::AdEvent& event);
    void InvokeActionAdDisplayed(RewardedAdDisplayResultState state);
    void InvokeActionAdRewardReceived();

    ActionAdDisplayed actionAdDisplayed;
    ActionAdRewardReceived actionAdRewardReceived;
    bool listening = false;
};

}  // namespace Tonvale

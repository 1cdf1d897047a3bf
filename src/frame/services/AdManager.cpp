/*
 * Chooses an ad provider by list order: rewarded and interstitial requests each scan their own
 * list, skip null entries and stop at the first ready one.
 */
#include "frame/services/AdManager.h"

#include <utility>

namespace Tonvale {

void AdManager::Init() {
    for (const auto& provider : AdBaseList)
        if (provider) provider->Init();
}

void AdManager::ShowRewardAd(RewardedAdType rewardedAdType, ActionAdDisplayed actionAdDisplayed,
                             ActionAdRewardReceived actionAdRewardReceived) {
    for (const auto& provider : RewardAdList) {
        if (!provider || !provider->IsRewardedAdIsReady(rewardedAdType)) continue;
        // Moving the callbacks inside the loop works because the return follows at once; a request
        // that no provider takes still has them intact below.
        provider->ShowRewardAd(rewardedAdType, std::move(actionAdDisplayed), std::move(actionAdRewardReceived));
        return;
    }
    if (actionAdDisplayed) actionAdDisplayed(RewardedAdDisplayResultState::AD_NOT_READY);
}

void AdManager::ShowInterstitialAd(InterstitialAdType interstitialAdType) {
    for (const auto& provider : InterstitialAdList) {
        if (!provider || !provider->IsInterstitialReady(interstitialAdType)) continue;
        provider->ShowInterstitialAd(interstitialAdType);
        return;
    }
}

}  // namespace Tonvale

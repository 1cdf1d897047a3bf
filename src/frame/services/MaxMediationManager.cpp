/*
 * Drives the ad network through a cycle of load, show and load again, for rewarded and
 * interstitial ads. Init fills the maps from ad type to unit id and starts the network; its answer
 * registers one event handler and loads every mapped unit. From then on the network's events steer
 * the work: a closed or failed show loads the unit again, and a failed load is retried after a
 * growing delay. The callbacks of a rewarded request are held as members until an event uses them
 * up, each at most once per request.
 */
#include "frame/services/MaxMediationManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Ref.h"
#include "frame/services/ServiceAccounts.h"
#include "frame/tasks/LoomTask.h"
#include "platform/services/AdService.h"
#include "platform/services/DeviceServices.h"

namespace Tonvale {

namespace {

platform::IAdService& AdNetwork() { return platform::DeviceServices::Ads(); }

}  // namespace

MaxMediationManager::MaxMediationManager()
    : MaxSDKKey(TONVALE_AD_SDK_KEY),
      UnitId_RewardAd_adplay(TONVALE_AD_UNIT_ADPLAY),
      UnitId_RewardAd_adplayRecord(TONVALE_AD_UNIT_ADPLAY_RECORD),
      UnitId_InterstitialAd_guestPlayResult(TONVALE_AD_UNIT_GUEST_PLAY_RESULT) {}

void MaxMediationManager::Init() {
    // Both maps are filled before Initialize, because its callback walks them to decide which
    // units to load.
    AdUnitIDs = {{RewardedAdType::ADPLAY, UnitId_RewardAd_adplay},
                 {RewardedAdType::ADPLAY_RECORD, UnitId_RewardAd_adplayRecord}};
    InterUnitIDs = {{InterstitialAdType::GUEST_PLAY_RESULT, UnitId_InterstitialAd_guestPlayResult}};
    // The network may answer after this component is gone, so the callback holds a Ref and tests
    // it instead of capturing this.
    engine::Ref<MaxMediationManager> self(this);
    AdNetwork().SetDebuggerEnabled(false);
    AdNetwork().Initialize([self] {
        if (self) self->OnSdkInitialized();
    });
}

void MaxMediationManager::OnSdkInitialized() {
    InitializeRewardedAds();
    InitializeInterstitialAds();
}

void MaxMediationManager::InitializeRewardedAds() {
    // The handler is registered once and before the first Load, so that the results of these loads
    // reach OnAdEvent.
    if (!listening) {
        engine::Ref<MaxMediationManager> self(this);
        AdNetwork().SetEventHandler([self](const platform::AdEvent& event) {
            if (self) self->OnAdEvent(event);
        });
        listening = true;
    }
    for (const auto& [type, unitId] : AdUnitIDs) LoadRewardedAd(unitId);
}

void MaxMediationManager::InitializeInterstitialAds() {
    for (const auto& [type, unitId] : InterUnitIDs) LoadInterstitialAd(unitId);
}

void MaxMediationManager::OnDestroy() {
    // Only an adapter that registered a handler removes it, so one destroyed before the network
    // answered leaves the network's handler alone.
    if (listening) AdNetwork().SetEventHandler(nullptr);
    listening = false;
}

// A type missing from the map, which includes every type before Init, gives the empty text; the
// readiness checks take that as not ready and do not ask the network.
std::string MaxMediationManager::GetAdStringByRewardedAdType(RewardedAdType rewardedAdType) const {
    const auto found = AdUnitIDs.find(rewardedAdType);
    return found == AdUnitIDs.end() ? std::string() : found->second;
}

std::string MaxMediationManager::GetAdStringByInterstitialAdType(InterstitialAdType interstitialAdType) const {
    const auto found = InterUnitIDs.find(interstitialAdType);
    return found == InterUnitIDs.end() ? std::string() : found->second;
}

bool MaxMediationManager::IsRewardedAdIsReady(RewardedAdType rewardedAdType) const {
    const std::string unitId = GetAdStringByRewardedAdType(rewardedAdType);
    return !unitId.empty() && AdNetwork().IsReady(platform::AdFormat::Rewarded, unitId);
}

bool MaxMediationManager::IsInterstitialReady(InterstitialAdType interstitialAdType) const {
    const std::string unitId = GetAdStringByInterstitialAdType(interstitialAdType);
    return !unitId.empty() && AdNetwork().IsReady(platform::AdFormat::Interstitial, unitId);
}

void MaxMediationManager::ShowRewardAd(RewardedAdType rewardedAdType, ActionAdDisplayed displayed,
                                       ActionAdRewardReceived rewardReceived) {
    // The callbacks are stored before Show, so an event raised during that call already finds
    // them.
    actionAdDisplayed = std::move(displayed);
    actionAdRewardReceived = std::move(rewardReceived);
    if (IsRewardedAdIsReady(rewardedAdType))
        AdNetwork().Show(platform::AdFormat::Rewarded, GetAdStringByRewardedAdType(rewardedAdType));
    else
        InvokeActionAdDisplayed(RewardedAdDisplayResultState::AD_NOT_READY);
}

// There is no callback here: when no ad is ready the call simply does nothing.
void MaxMediationManager::ShowInterstitialAd(InterstitialAdType interstitialAdType) {
    if (IsInterstitialReady(interstitialAdType))
        AdNetwork().Show(platform::AdFormat::Interstitial, GetAdStringByInterstitialAdType(interstitialAdType));
}

void MaxMediationManager::LoadRewardedAd(RewardedAdType rewardedAdType) {
    LoadRewardedAd(GetAdStringByRewardedAdType(rewardedAdType));
}

void MaxMediationManager::LoadInterstitialAd(InterstitialAdType interstitialAdType) {
    LoadInterstitialAd(GetAdStringByInterstitialAdType(interstitialAdType));
}

void MaxMediationManager::LoadRewardedAd(const std::string& adUnitId) {
    AdNetwork().Load(platform::AdFormat::Rewarded, adUnitId);
}

void MaxMediationManager::LoadInterstitialAd(const std::string& adUnitId) {
    AdNetwork().Load(platform::AdFormat::Interstitial, adUnitId);
}

// The unit id is taken by value so that the coroutine owns a copy; the event it came from may no
// longer exist when the wait ends.
engine::Task<void> MaxMediationManager::LoadRewardedAd(std::string adUnitId, double delay) {
    // Only the handle is used after the wait: the adapter may be gone by then.
    engine::Ref<MaxMediationManager> self(this);
    co_await engine::Delay(delay);
    if (self) self->LoadRewardedAd(adUnitId);
}

engine::Task<void> MaxMediationManager::LoadInterstitialAd(std::string adUnitId, double delay) {
    engine::Ref<MaxMediationManager> self(this);
    co_await engine::Delay(delay);
    // With no delay argument this picks the immediate overload, so the wait is not repeated.
    if (self) self->LoadInterstitialAd(adUnitId);
}

// Doubles with each failure up to the sixth: attempt 1 gives 2 seconds, 3 gives 8, 6 gives 64, and
// 9 still gives 64.
double MaxMediationManager::RetryDelaySeconds(int32_t retryAttempt) {
    return std::pow(2.0, std::min<int32_t>(6, retryAttempt));
}

void MaxMediationManager::OnAdEvent(const platform::AdEvent& event) {
    if (event.Format == platform::AdFormat::Rewarded)
        OnRewardedAdEvent(event);
    else
        OnInterstitialAdEvent(event);
}

void MaxMediationManager::OnRewardedAdEvent(const platform::AdEvent& event) {
    using platform::AdEventType;
    switch (event.Type) {
        case AdEventType::Loaded: rewardedRetryAttempt = 0; break;
        case AdEventType::LoadFailed:
            // Counted before the delay is worked out, so the first failure waits 2 seconds and not
            // 1.
            ++rewardedRetryAttempt;
            VodiVoza::LoomTaskExtension::Run(LoadRewardedAd(event.UnitId, RetryDelaySeconds(rewardedRetryAttempt)),
                                             VodiVoza::LoomTaskLevel::LEVEL_0);
            // A load can fail with no request waiting; the callback is then empty and this does
            // nothing.
            InvokeActionAdDisplayed(RewardedAdDisplayResultState::AD_FAIL);
            break;
        case AdEventType::ShowFailed:
            // A failed show is followed by an immediate load, without the retry delay, and leaves
            // the retry counter alone.
            LoadRewardedAd(event.UnitId);
            InvokeActionAdDisplayed(RewardedAdDisplayResultState::AD_FAIL);
            break;
        case AdEventType::Shown: InvokeActionAdDisplayed(RewardedAdDisplayResultState::AD_SUCCESS); break;
        // Closing only loads the next ad and leaves the reward callback in place, so the reward is
        // given whether Completed comes before or after Closed.
        case AdEventType::Closed: LoadRewardedAd(event.UnitId); break;
        case AdEventType::Completed: InvokeActionAdRewardReceived(); break;
        case AdEventType::Skipped: break;
    }
}

// Follows the rewarded cycle with its own retry counter, but reports nothing to a screen, so
// Shown, Completed and Skipped need no action.
void MaxMediationManager::OnInterstitialAdEvent(const platform::AdEvent& event) {
    using platform::AdEventType;
    switch (event.Type) {
        case AdEventType::Loaded: interstitialRetryAttempt = 0; break;
        case AdEventType::LoadFailed:
            ++interstitialRetryAttempt;
            VodiVoza::LoomTaskExtension::Run(
                LoadInterstitialAd(event.UnitId, RetryDelaySeconds(interstitialRetryAttempt)),
                VodiVoza::LoomTaskLevel::LEVEL_0);
            break;
        case AdEventType::Closed:
        case AdEventType::ShowFailed: LoadInterstitialAd(event.UnitId); break;
        case AdEventType::Shown:
        case AdEventType::Completed:
        case AdEventType::Skipped: break;
    }
}

void MaxMediationManager::InvokeActionAdDisplayed(RewardedAdDisplayResultState state) {
    // Cleared before the call: the callback may start the next request.
    ActionAdDisplayed action = std::move(actionAdDisplayed);
    actionAdDisplayed = nullptr;
    if (action) action(state);
}

// The callback is emptied before it runs, so a second Completed event for the same request gives
// no second reward, and a request started inside the callback keeps its own.
void MaxMediationManager::InvokeActionAdRewardReceived() {
    ActionAdRewardReceived action = std::move(actionAdRewardReceived);
    actionAdRewardReceived = nullptr;
    if (action) action();
}

}  // namespace Tonvale

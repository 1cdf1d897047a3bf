/*
 * Plays the ad network by hand against the ad manager and its mediation adapter, and checks which
 * units get loaded or shown and what the requester hears. A request goes from the manager to the
 * adapter and on to the fake network, and the answers come back as events that the test fires
 * itself. Time is virtual and moves only when the host is stepped, which lets retry delays of up
 * to 64 s be measured. Tests that count loads first call InitializeNetwork, so that the loads made
 * at start-up are not counted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "frame/services/AdManager.h"
#include "frame/services/MaxMediationManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/FrameStaticState.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/FakeAdService.h"

namespace {

using platform::AdEventType;
using platform::AdFormat;
using Tonvale::AdManager;
using Tonvale::InterstitialAdType;
using Tonvale::MaxMediationManager;
using Tonvale::RewardedAdDisplayResultState;
using Tonvale::RewardedAdType;

// The three ids differ, so an entry recorded by the fake tells exactly which unit was asked for.
constexpr const char* kAdPlay = "00000000000000a1";
constexpr const char* kAdPlayRecord = "00000000000000a2";
constexpr const char* kGuestResult = "00000000000000b1";

// The fake ad network, with the virtual time of every load.
class TimedFakeAds : public platform::FakeAdService {
public:
    // The base class records the unit and this override adds the time, so entry i of LoadTimes
    // belongs to entry i of Loads as long as both are cleared together.
    void Load(AdFormat format, const std::string& unitId) override {
        FakeAdService::Load(format, unitId);
        LoadTimes.push_back(engine::TestHost::Now());
    }
    // Sends an event to whoever listens to the service, with its last field left empty. Nothing
    // here changes readiness; a test sets that separately with SetReady.
    void Fire(AdFormat format, const std::string& unitId, AdEventType type) { Emit({format, unitId, type, {}}); }
    std::vector<double> LoadTimes;
};

// The ad manager over the mediation adapter on the fake network, initialised.
class Ads : public ::testing::Test {
protected:
    void SetUp() override {
        Tonvale::ResetFrameStaticState();
        VodiVoza::LoomTask::Init();
        // The fake has to be installed before Init at the end of SetUp, so that the adapter finds
        // it rather than another service.
        platform::DeviceServices::SetAds(network);
        object = engine::GameObject::Create("Ads");
        manager = &object->AddComponent<AdManager>();
        adapter = &object->AddComponent<MaxMediationManager>();
        // The ids must be set before Init, because the loads that follow the network's
        // initialisation name them.
        adapter->UnitId_RewardAd_adplay = kAdPlay;
        adapter->UnitId_RewardAd_adplayRecord = kAdPlayRecord;
        adapter->UnitId_InterstitialAd_guestPlayResult = kGuestResult;
        // One adapter fills all three lists. A reward request depends on RewardAdList: once that
        // is cleared, the manager answers AD_NOT_READY without any show.
        manager->AdBaseList = {adapter};
        manager->RewardAdList = {adapter};
        manager->InterstitialAdList = {adapter};
        manager->Init();
    }
    void TearDown() override {
        // A test may already have destroyed the object itself, as the retry test at the end does,
        // and then there is nothing left to destroy.
        if (object) engine::Destroy(object.Get());
        host.Step();
        Tonvale::ResetFrameStaticState();
    }

    // Completing the initialisation triggers three loads. Both records are emptied afterwards, so
    // the next load is the first entry and sizes can be compared with plain counts.
    void InitializeNetwork() {
        network->CompleteInitialize();
        network->Loads.clear();
        network->LoadTimes.clear();
    }

    // Shows a rewarded ad and keeps what its callbacks heard.
    void ShowReward(RewardedAdType type) {
        // Each callback call leaves a trace: one more state in results or one more in rewards. A
        // callback that fires twice therefore shows up as a wrong size or count.
        manager->ShowRewardAd(
            type, [this](RewardedAdDisplayResultState state) { results.push_back(state); }, [this] { ++rewards; });
    }

    // Declared first, so the host exists before the other members are built and is destroyed after
    // them.
    engine::TestHost host;
    std::shared_ptr<TimedFakeAds> network = std::make_shared<TimedFakeAds>();
    engine::Ref<engine::GameObject> object;
    // Both raw pointers refer to components owned by the object and must not be used once it is
    // destroyed.
    AdManager* manager = nullptr;
    MaxMediationManager* adapter = nullptr;
    std::vector<RewardedAdDisplayResultState> results;
    int rewards = 0;
};

TEST_F(Ads, InitialisationLoadsEveryUnitOnceTheNetworkIsReady) {
    EXPECT_EQ(AdManager::Instance.Get(), manager);
    EXPECT_FALSE(network->DebuggerEnabled);
    // The manager's Init alone loads nothing; the loads wait for the network to report that it is
    // ready.
    EXPECT_TRUE(network->Loads.empty());
    network->CompleteInitialize();
    using Unit = platform::FakeAdService::Unit;
    // Comparing whole vectors also fixes the order, rewarded units before the interstitial, and
    // rules out a unit loaded twice.
    EXPECT_EQ(network->Loads, (std::vector<Unit>{{AdFormat::Rewarded, kAdPlay},
                                                 {AdFormat::Rewarded, kAdPlayRecord},
                                                 {AdFormat::Interstitial, kGuestResult}}));
    EXPECT_EQ(adapter->AdUnitIDs.at(RewardedAdType::ADPLAY_RECORD), kAdPlayRecord);
    EXPECT_EQ(adapter->InterUnitIDs.at(InterstitialAdType::GUEST_PLAY_RESULT), kGuestResult);
}

TEST_F(Ads, FailedLoadsRetryAfterGrowingDelaysUntilOneSucceeds) {
    InitializeNetwork();
    // Each failure is answered once its retry has been loaded; the delays double up to 64 s.
    std::vector<double> delays;
    // The sixth failure is the first to reach 64 s, so the seventh and eighth prove that the delay
    // stops growing there.
    for (int failure = 0; failure < 8; ++failure) {
        const double failedAt = engine::TestHost::Now();
        const std::size_t before = network->LoadTimes.size();
        network->Fire(AdFormat::Rewarded, kAdPlay, AdEventType::LoadFailed);
        // If no retry came, the last load time would be that of an earlier load, so the test stops
        // here instead of recording a false delay.
        ASSERT_TRUE(host.StepUntil([&] { return network->LoadTimes.size() > before; }, 100000));
        delays.push_back(network->LoadTimes.back() - failedAt);
    }
    // Failure n waits 2 to the power n seconds, with n capped at 6: the third waits 8 s, and the
    // eighth waits 64 s instead of 256 s.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (std::size_t i = 0; i < delays.size(); ++i) {
        SCOPED_TRACE(i);
        // Within the two frames around the due time.
        EXPECT_NEAR(delays[i], expected[i], 0.04);
    }
    EXPECT_EQ(network->Loads.back(), (platform::FakeAdService::Unit{AdFormat::Rewarded, kAdPlay}));

    // A success resets the count: the next failure waits 2 s again.
    network->Fire(AdFormat::Rewarded, kAdPlay, AdEventType::Loaded);
    EXPECT_EQ(adapter->rewardedRetryAttempt, 0);
    const double failedAt = engine::TestHost::Now();
    network->Fire(AdFormat::Rewarded, kAdPlay, AdEventType::LoadFailed);
    // The count can be read after the failure because the retry is delayed; nothing has been
    // loaded yet at this point.
    const std::size_t before = network->LoadTimes.size();
    ASSERT_TRUE(host.StepUntil([&] { return network->LoadTimes.size() > before; }, 100000));
    EXPECT_NEAR(network->LoadTimes.back() - failedAt, 2.0, 0.1);
}

TEST_F(Ads, InterstitialFailuresKeepTheirOwnCount) {
    InitializeNetwork();
    // Both failures fall at the same virtual moment and each schedules a retry of its own, due
    // after 2 s and 4 s.
    network->Fire(AdFormat::Rewarded, kAdPlay, AdEventType::LoadFailed);
    network->Fire(AdFormat::Rewarded, kAdPlay, AdEventType::LoadFailed);
    network->Fire(AdFormat::Interstitial, kGuestResult, AdEventType::LoadFailed);
    EXPECT_EQ(adapter->rewardedRetryAttempt, 2);
    EXPECT_EQ(adapter->interstitialRetryAttempt, 1);
    // Slightly more than 2 s, so the frame in which the retries fall due is surely included.
    host.StepSeconds(2.05);
    // The interstitial's first retry and the rewarded ad's first; the second rewarded waits 4 s.
    EXPECT_EQ(network->Loads.size(), 2u);
    // In all 4.1 s have now passed, enough for the 4 s retry, which adds the third load.
    host.StepSeconds(2.05);
    EXPECT_EQ(network->Loads.size(), 3u);
    // Hidden or failing to show, an interstitial is loaded again at once, and reports nothing.
    network->Fire(AdFormat::Interstitial, kGuestResult, AdEventType::Closed);
    network->Fire(AdFormat::Interstitial, kGuestResult, AdEventType::ShowFailed);
    // One load for each of the two events: 3 + 2 = 5.
    EXPECT_EQ(network->Loads.size(), 5u);
    EXPECT_TRUE(results.empty());
}

TEST_F(Ads, ARewardedShowWithNoAdReadyReportsNotReadyOnce) {
    InitializeNetwork();
    ShowReward(RewardedAdType::ADPLAY);
    // The answer arrives within the call itself, before any network event is fired.
    EXPECT_EQ(results, std::vector<RewardedAdDisplayResultState>{RewardedAdDisplayResultState::AD_NOT_READY});
    EXPECT_TRUE(network->Shows.empty());
    // Later events of the network belong to no request.
    network->Fire(AdFormat::Rewarded, kAdPlay, AdEventType::LoadFailed);
    // Had the refused request been kept, the load failure would have added AD_FAIL and this event
    // a reward.
    network->Fire(AdFormat::Rewarded, kAdPlay, AdEventType::Completed);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(rewards, 0);

    // With no provider at all the manager answers itself.
    manager->RewardAdList.clear();
    // The unit is made ready so that the refusal can only come from the empty list.
    network->SetReady(AdFormat::Rewarded, kAdPlay, true);
    ShowReward(RewardedAdType::ADPLAY);
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(results.back(), RewardedAdDisplayResultState::AD_NOT_READY);
    EXPECT_TRUE(network->Shows.empty());
}

TEST_F(Ads, AWatchedAdReportsSuccessThenTheRewardAndIsLoadedAgain) {
    InitializeNetwork();
    network->SetReady(AdFormat::Rewarded, kAdPlayRecord, true);
    ShowReward(RewardedAdType::ADPLAY_RECORD);
    EXPECT_EQ(network->Shows, (std::vector<platform::FakeAdService::Unit>{{AdFormat::Rewarded, kAdPlayRecord}}));
    // Asking for the show reports nothing yet; success is heard only after the network says that
    // the ad has appeared.
    EXPECT_TRUE(results.empty());
    network->Fire(AdFormat::Rewarded, kAdPlayRecord, AdEventType::Shown);
    network->Fire(AdFormat::Rewarded, kAdPlayRecord, AdEventType::Completed);
    network->Fire(AdFormat::Rewarded, kAdPlayRecord, AdEventType::Closed);
    EXPECT_EQ(results, std::vector<RewardedAdDisplayResultState>{RewardedAdDisplayResultState::AD_SUCCESS});
    EXPECT_EQ(rewards, 1);
    // The three events together cause a single load, so completing and closing do not each ask for
    // one.
    EXPECT_EQ(network->Loads, (std::vector<platform::FakeAdService::Unit>{{AdFormat::Rewarded, kAdPlayRecord}}));
}

TEST_F(Ads, AnAdClosedEarlyGivesSuccessWithoutRewardAndIsLoadedWhenHidden) {
    InitializeNetwork();
    network->SetReady(AdFormat::Rewarded, kAdPlay, true);
    ShowReward(RewardedAdType::ADPLAY);
    network->Fire(AdFormat::Rewarded, kAdPlay, AdEventType::Shown);
    network->Fire(AdFormat::Rewarded, kAdPlay, AdEventType::Skipped);
    // Skipping alone does not load the unit again; that waits for the close event.
    EXPECT_TRUE(network->Loads.empty());
    network->Fire(AdFormat::Rewarded, kAdPlay, AdEventType::Closed);
    EXPECT_EQ(results, std::vector<RewardedAdDisplayResultState>{RewardedAdDisplayResultState::AD_SUCCESS});
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(network->Loads, (std::vector<platform::FakeAdService::Unit>{{AdFormat::Rewarded, kAdPlay}}));
}

TEST_F(Ads, FailuresWhileARequestWaitsReportFailOnce) {
    InitializeNetwork();
    network->SetReady(AdFormat::Rewarded, kAdPlay, true);
    // A show that fails: AD_FAIL, and the unit is loaded again at once.
    ShowReward(RewardedAdType::ADPLAY);
    network->Fire(AdFormat::Rewarded, kAdPlay, AdEventType::ShowFailed);
    EXPECT_EQ(results, std::vector<RewardedAdDisplayResultState>{RewardedAdDisplayResultState::AD_FAIL});
    EXPECT_EQ(network->Loads.size(), 1u);
    // A load failure reported while a request waits: AD_FAIL, and only once.
    ShowReward(RewardedAdType::ADPLAY);
    network->Fire(AdFormat::Rewarded, kAdPlay, AdEventType::LoadFailed);
    // The failure has already used up the request, so this event adds no AD_SUCCESS.
    network->Fire(AdFormat::Rewarded, kAdPlay, AdEventType::Shown);
    EXPECT_EQ(results, (std::vector<RewardedAdDisplayResultState>{RewardedAdDisplayResultState::AD_FAIL,
                                                                  RewardedAdDisplayResultState::AD_FAIL}));
}

TEST_F(Ads, ASecondRequestReplacesTheCallbacksOfTheFirst) {
    InitializeNetwork();
    network->SetReady(AdFormat::Rewarded, kAdPlay, true);
    std::vector<std::string> heard;
    manager->ShowRewardAd(
        RewardedAdType::ADPLAY, [&](RewardedAdDisplayResultState) { heard.push_back("first shown"); },
        [&] { heard.push_back("first reward"); });
    // The first request is dropped without any answer, not even a failure, so a caller must not
    // count on hearing back once another request follows.
    manager->ShowRewardAd(
        RewardedAdType::ADPLAY, [&](RewardedAdDisplayResultState) { heard.push_back("second shown"); },
        [&] { heard.push_back("second reward"); });
    network->Fire(AdFormat::Rewarded, kAdPlay, AdEventType::Shown);
    network->Fire(AdFormat::Rewarded, kAdPlay, AdEventType::Completed);
    EXPECT_EQ(heard, (std::vector<std::string>{"second shown", "second reward"}));
}

TEST_F(Ads, AnInterstitialShowsOnlyWhenReady) {
    InitializeNetwork();
    manager->ShowInterstitialAd(InterstitialAdType::GUEST_PLAY_RESULT);
    EXPECT_TRUE(network->Shows.empty());
    // The earlier request was not queued: after this only the second one is shown, which leaves
    // exactly one entry in Shows.
    network->SetReady(AdFormat::Interstitial, kGuestResult, true);
    manager->ShowInterstitialAd(InterstitialAdType::GUEST_PLAY_RESULT);
    EXPECT_EQ(network->Shows, (std::vector<platform::FakeAdService::Unit>{{AdFormat::Interstitial, kGuestResult}}));
}

TEST_F(Ads, ARetryPendingWhenTheAdapterGoesLoadsNothing) {
    InitializeNetwork();
    network->Fire(AdFormat::Rewarded, kAdPlay, AdEventType::LoadFailed);
    engine::Destroy(object.Get());
    // The retry was due after 2 s, so 3 s covers the moment at which it would have loaded.
    host.StepSeconds(3.0);
    EXPECT_TRUE(network->Loads.empty());
    // The network no longer reaches the adapter.
    network->Fire(AdFormat::Rewarded, kAdPlay, AdEventType::LoadFailed);
    host.StepSeconds(3.0);
    EXPECT_TRUE(network->Loads.empty());
}

}  // namespace

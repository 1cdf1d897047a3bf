// The ad-play option popup: the rotation and cap checks at start, the rewarded ad, the rotation tested
// again when the reward arrives, the ad-play start on the loopback server and the play scene's bag; the
// panels' locks, badges and counts by the ad-play rules.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/TimeSpan.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/lobby/SceneLobby.h"
#include "features/settings/options/ControlPlayOptionWidgets.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "features/songs/ControlPlayListDifficultyModeItem.h"
#include "features/songs/PlayListTrack.h"
#include "features/songs/SongWorld.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/services/AdBase.h"
#include "frame/services/AdManager.h"
#include "frame/settings/UserConfigs.h"
#include "models/catalogue/AdPlayRotationSong.h"
#include "models/catalogue/Track.h"
#include "models/items/RewardItem.h"
#include "net/ApiTestKit.h"
#include "net/MetaData.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "platform/Files.h"
#include "features/songs/adplay/ControlAdPlayListDifficultyMode.h"
#include "features/songs/adplay/ControlAdPlayListItem.h"
#include "features/songs/adplay/ControlAdPlayListReady.h"
#include "features/songs/adplay/PopupAdPlayOption.h"
#include "play/scene/PlaySceneKit.h"
#include "play/scene/SceneGamePlay.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace {

using Tonvale::UserConfigs;
using Tonvale::Models::PlayType;
using Tonvale::UI::PopupAdPlayOption;
using Tonvale::UI::PopupManager;
using VodiVoza::UI::SceneManager;

// An ad provider that keeps the callbacks of the ad it was asked for; the test reports display and reward.
class HeldAds : public Tonvale::AdBase {
public:
    void Init() override {}
    // Readiness is constant, so a test produces a missing ad by passing a state to Display, not
    // through this check.
    bool IsRewardedAdIsReady(Tonvale::RewardedAdType) const override { return true; }
    bool IsInterstitialReady(Tonvale::InterstitialAdType) const override { return true; }
    // Shows nothing and calls nothing back: the request is recorded and waits for the test. A
    // second request replaces the callbacks of the first.
    void ShowRewardAd(Tonvale::RewardedAdType type, Tonvale::ActionAdDisplayed displayed, Tonvale::ActionAdRewardReceived rewarded) override {
        requests.push_back(type);
        onDisplayed = std::move(displayed);
        onRewarded = std::move(rewarded);
    }
    void ShowInterstitialAd(Tonvale::InterstitialAdType) override {}
    // Does nothing before the first request. The callback is kept after the call, so a test can
    // report again.
    void Display(Tonvale::RewardedAdDisplayResultState state) {
        if (onDisplayed) onDisplayed(state);
    }
    // Separate from Display, so a test can change the clock or other state between the ad being
    // shown and its reward.
    void Reward() {
        if (onRewarded) onRewarded();
    }

    // Grows with each request and is not cleared here; an empty list is how the tests prove that
    // no ad was asked for.
    std::vector<Tonvale::RewardedAdType> requests;
    Tonvale::ActionAdDisplayed onDisplayed;
    Tonvale::ActionAdRewardReceived onRewarded;
};

// Track 5 ("song") in an owned pack with charts at modes 0, 1 and 5 whose items are not held; the
// rotation holds it and ends an hour from now.
class AdPlayOption : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        playscene::RegisterPlaySkin();
        StartGame();
        // Both host settings point to the test's own server, so the replies registered below
        // answer the game's requests.
        Tonvale::ServerHosts::Set(server.BaseUrl(), server.BaseUrl());
        UserConfigs::IsFirstPlayGame.SetValue(false);
        world.AddPack(1, "pack.oruna");
        world.AddTrack(5, 1, "song");
        // The last argument leaves the chart without a holding, while the pack and the track are
        // owned by default. Ids follow trackID * 10 + mode: 50, 51 and 55.
        world.AddMap(50, 5, 0, 3, false);
        world.AddMap(51, 5, 1, 6, false);
        world.AddMap(55, 5, 5, 12, false);
        const tests::TextPairs close = playscene::kClose;
        server.On("GET", "/audfiles/audio.ogg", {200, playscene::OggSeconds(30), "application/octet-stream", close});
        server.On("GET", "/audfiles/preview.ogg", {200, playscene::OggSeconds(1), "application/octet-stream", close});
        server.On("GET", "/mapfiles/chart.bytes", {200, playscene::LateChart(5), "application/octet-stream", close});
        // The count of 3 differs from the 0 that Open sets by default, so a test can tell whether
        // the reply was applied.
        server.On("POST", "/api/adplay/start",
                  apitest::Reply({{"playToken", "ad.1"}, {"publicKey", "<RSAKeyValue/>"}, {"adSawCount", 3},
                                  {"skills", {{"character", {{"showSkillOnPopup", false}, {"skillItemKey", nullptr}, {"trackPk", 0}, {"option", 0}}}}}}));
        auto ads = Tonvale::AdManager::Instance;
        ASSERT_TRUE(ads);
        // The component belongs to the ad manager's game object; provider is only a plain pointer
        // to it.
        provider = &ads->GetGameObject().AddComponent<HeldAds>();
        // Placed at the front so that it comes before any provider already in the list.
        ads->RewardAdList.insert(ads->RewardAdList.begin(), provider);
        // Puts the track's audio at its download cache path beforehand, with the same 30 seconds
        // the server would send.
        ASSERT_TRUE(platform::Files::WriteAllText(Tonvale::Api::ApiDownloadTrackMp3::CachePath("audio.ogg"), playscene::OggSeconds(30)));
    }
    void TearDown() override {
        // The hosts are reset before the base fixture is taken down, the reverse of the order in
        // SetUp.
        Tonvale::ServerHosts::Reset();
        ApiTest::TearDown();
    }

    // Publishes the account with the rotation, the server's count and cap, and opens the popup at `mode`.
    PopupAdPlayOption* Open(int32_t mode = 0, int adSawCount = 0, int adMaxCount = 999, bool rotation = true) {
        // Publish must come first: user is null until it returns, and the fields set below are
        // written to the same object that is already the current User.
        user = world.Publish();
        user->Token = "tok";
        if (rotation)
            user->AdPlayRotationSong = std::make_shared<Tonvale::Models::AdPlayRotationSong>(tests::ParsedJson(
                tests::nodes::AdPlayRotationSong({{"defaultTrackPks", {5}}, {"newTrackPks", nlohmann::json::array()},
                                                  {"middleTrackPks", nlohmann::json::array()}, {"finalTrackPks", nlohmann::json::array()},
                                                  {"endDate", "2025-04-15T09:00:00Z"}})));
        else
            user->AdPlayRotationSong = std::make_shared<Tonvale::Models::AdPlayRotationSong>();
        user->AdSawCount = adSawCount;
        auto metaData = std::make_shared<Tonvale::MetaData>();
        metaData->AdMaxCount = adMaxCount;
        // Set after Publish, because Publish would put its own metadata in place if the world had
        // caps.
        Tonvale::Global::SetMetaData(metaData);
        // The lobby is opened first, so the popup has a scene beneath it and the tests that end at
        // home have one to find.
        SceneManager::SceneTo<Tonvale::UI::SceneLobby>(nullptr);
        host.Step(5);
        // Copies the first published track, which is track 5 as long as a test adds none ahead of
        // it.
        track = std::make_shared<const Tonvale::Models::Track>(user->Tracks->front());
        PopupManager::ShowPopup<PopupAdPlayOption>(Tonvale::UI::PopupAdPlayOptionArgs(track, mode, nullptr), false,
                                                   VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        // The popup may exist before it accepts input, so the wait also needs EscControl to be
        // clear. An ASSERT cannot be used in a function that returns a value; callers therefore
        // test the result for null themselves.
        EXPECT_TRUE(StepUntil([] {
            auto* popup = PopupManager::GetPopupFromOpenPopup<PopupAdPlayOption>();
            return popup && !popup->EscControl;
        }));
        return PopupManager::GetPopupFromOpenPopup<PopupAdPlayOption>();
    }
    // Counts every start the server has received so far, whatever its fields, so zero means none
    // was sent at any point in the test.
    std::size_t AdPlayStarts() const {
        std::size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Path == "/api/adplay/start") ++count;
        return count;
    }
    // Gives an empty string when the top popup is not an alert or has no text field, so it can be
    // polled before the alert appears.
    static std::string TopAlert() {
        auto* alert = dynamic_cast<Tonvale::UI::PopupAlert*>(PopupManager::GetCurrentPopup());
        return alert && alert->TxtContent ? alert->TxtContent->GetText() : std::string();
    }

    songworld::World world;
    std::shared_ptr<Tonvale::User> user;
    std::shared_ptr<const Tonvale::Models::Track> track;
    HeldAds* provider = nullptr;
};

// The whole road: the ad is shown, the rotation is tested again at the reward, the start goes out as an
// ad play and the play scene gets an ad play's bag.
TEST_F(AdPlayOption, AStartAfterTheRewardOpensAnAdPlay) {
    PopupAdPlayOption* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->playType, PlayType::AD_PLAY);
    popup->ClickGameStart();
    // The request is awaited over several frames, as the click need not reach the provider at
    // once.
    ASSERT_TRUE(StepUntil([this] { return !provider->requests.empty(); }));
    // Comparing the whole list also proves that only one ad was requested.
    EXPECT_EQ(provider->requests, (std::vector<Tonvale::RewardedAdType>{Tonvale::RewardedAdType::ADPLAY}));
    EXPECT_EQ(AdPlayStarts(), 0u) << "nothing is sent before the reward";
    // The display result is reported before the reward; the start request is expected only after
    // both.
    provider->Display(Tonvale::RewardedAdDisplayResultState::AD_SUCCESS);
    provider->Reward();
    ASSERT_TRUE(StepUntil([] {
        auto* play = Current<Tonvale::UI::SceneGamePlay>();
        return play && play->loaded;
    }, 3000));
    // Exactly one start must have gone out, so the loop below checks a single request.
    ASSERT_EQ(AdPlayStarts(), 1u);
    for (const auto& request : server.Requests()) {
        if (request.Path != "/api/adplay/start") continue;
        EXPECT_EQ(request.Field("playType"), "12");
        EXPECT_EQ(request.Field("isADViewed"), "1");
        // Chart 50 is track 5 at mode 0, the mode Open uses by default.
        EXPECT_EQ(request.Field("mapID"), "50");
    }
    // The client's count was 0 when the popup opened and the stubbed reply carries 3, so a local
    // increase to 1 would fail here.
    EXPECT_EQ(user->AdSawCount, 3) << "the reply's count replaces the client's";
    auto* play = Current<Tonvale::UI::SceneGamePlay>();
    EXPECT_EQ(play->playType, PlayType::AD_PLAY);
    // The token comes from the start reply, which shows that the scene was opened with that
    // reply's data.
    EXPECT_EQ(play->playToken, "ad.1");
}

TEST_F(AdPlayOption, ARotationThatWentStaleBeforeTheRewardStartsNothingAndGoesHome) {
    PopupAdPlayOption* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->ClickGameStart();
    // The ad request shows that the rotation still passed at the click, so the refusal below can
    // only come from the later test.
    ASSERT_TRUE(StepUntil([this] { return !provider->requests.empty(); }));
    provider->Display(Tonvale::RewardedAdDisplayResultState::AD_SUCCESS);
    // The clock goes from 08:00:00 to 09:00:01, one second past the rotation's end at 09:00:00.
    engine::Clock::Advance(engine::TimeSpan::FromHours(1) + engine::TimeSpan::FromSeconds(1));
    provider->Reward();
    ASSERT_TRUE(StepUntil([] { return TopAlert() == Tonvale::L::Get("scene.adplaylist.update"); }));
    EXPECT_EQ(AdPlayStarts(), 0u);
    dynamic_cast<Tonvale::UI::PopupAlert*>(PopupManager::GetCurrentPopup())->ButtonOk->onClick.Invoke();
    // A count of zero means that the option popup has closed along with the alert.
    ASSERT_TRUE(StepUntil([] { return PopupManager::Count() == 0 && Current<Tonvale::UI::SceneLobby>() != nullptr; }));
    EXPECT_TRUE(server.Requests().size() > 0);
}

// No rotation in the initial information: the first start already refreshes, without an ad.
TEST_F(AdPlayOption, WithoutARotationTheFirstStartShowsTheUpdateAndReturnsHome) {
    // The popup gets a default-made rotation object here, not a null pointer.
    PopupAdPlayOption* popup = Open(0, 0, 999, false);
    ASSERT_NE(popup, nullptr);
    engine::Clock::Advance(engine::TimeSpan::FromMilliseconds(1));
    popup->ClickGameStart();
    ASSERT_TRUE(StepUntil([] { return TopAlert() == Tonvale::L::Get("scene.adplaylist.update"); }));
    // The update alert came up with no ad requested, so the rotation is tested before the ad.
    EXPECT_TRUE(provider->requests.empty());
    dynamic_cast<Tonvale::UI::PopupAlert*>(PopupManager::GetCurrentPopup())->ButtonOk->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return PopupManager::Count() == 0; }));
    EXPECT_NE(Current<Tonvale::UI::SceneLobby>(), nullptr);
}

TEST_F(AdPlayOption, TheCapRefusesAtItsCountAndThePanelCountsWhatIsLeft) {
    // With 4 seen out of 5, one is left: 5 - 4 = 1, shown as "(1/5)".
    PopupAdPlayOption* popup = Open(0, 4, 5);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ControlAdPlayListReady->TextADCount->GetText(), "(1/5)");
    // Raises the count on the live User after the popup has opened; the refusal shows that the
    // start reads the current value and not the one from opening.
    user->AdSawCount = 5;
    popup->ClickGameStart();
    ASSERT_TRUE(StepUntil([] { return !TopAlert().empty(); }));
    EXPECT_EQ(TopAlert(), Tonvale::L::Get("popup.adplayoption.alladcountend"));
    // Extra frames give a late ad request time to arrive before its absence is checked.
    host.Step(5);
    EXPECT_TRUE(provider->requests.empty()) << "no ad is shown at the cap";
}

TEST_F(AdPlayOption, NoCapShowsNoCountWhateverTheServerCounted) {
    // The seen count is far above 999, so treating 999 as an ordinary cap would refuse the start
    // and no ad would be requested.
    PopupAdPlayOption* popup = Open(0, 5000, 999);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ControlAdPlayListReady->TextADCount->GetText(), "");
    popup->ClickGameStart();
    ASSERT_TRUE(StepUntil([this] { return !provider->requests.empty(); }));
}

// An ad that fails or is not ready tells the player so and leaves the popup open; no start is sent.
TEST_F(AdPlayOption, AFailedOrMissingAdAlertsAndLeavesThePopupOpen) {
    PopupAdPlayOption* popup = Open();
    ASSERT_NE(popup, nullptr);
    struct AdCase { Tonvale::RewardedAdDisplayResultState state; const char* key; };
    const AdCase cases[] = {{Tonvale::RewardedAdDisplayResultState::AD_FAIL, "global.ad.fail"},
                            {Tonvale::RewardedAdDisplayResultState::AD_NOT_READY, "global.ad.not_ready"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The list keeps growing over both cases, so each waits for one more than before: from 0
        // to 1, then from 1 to 2.
        const std::size_t before = provider->requests.size();
        popup->ClickGameStart();
        ASSERT_TRUE(StepUntil([&] { return provider->requests.size() > before; }));
        // Only the display result is reported; Reward is not called in this test, so neither case
        // reaches the start request.
        provider->Display(c.state);
        ASSERT_TRUE(StepUntil([&] { return TopAlert() == Tonvale::L::Get(c.key); }));
        dynamic_cast<Tonvale::UI::PopupAlert*>(PopupManager::GetCurrentPopup())->ButtonOk->onClick.Invoke();
        host.Step(5);
        // The same pointer must come back: the popup stayed open and was not closed and opened
        // anew.
        EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupAdPlayOption>(), popup);
    }
    EXPECT_EQ(AdPlayStarts(), 0u);
}

// CHAOS without the cosmic membership or its chart item is locked everywhere; HARD is always open.
TEST_F(AdPlayOption, TheChaosChartIsLockedWithoutTheMembershipOrItsItemAndHardIsOpen) {
    PopupAdPlayOption* popup = Open(0);
    ASSERT_NE(popup, nullptr);
    // The list is indexed by mode: 1 is HARD, 2 is HARD+ and 5 is CHAOS.
    auto& items = popup->ControlAdPlayListDifficultyMode->ControlPlayListDifficultyModeItemList;
    EXPECT_TRUE(items[5]->ObjectLockLevel->ActiveSelf()) << "CHAOS level lock";
    EXPECT_FALSE(items[1]->ObjectLockLevel->ActiveSelf());
    // The world has charts at modes 0, 1 and 5 only, so mode 2 shows the unpurchased lock and a
    // dash for its title.
    EXPECT_TRUE(items[2]->ObjectLockUnPurchased->ActiveSelf()) << "no released chart at HARD+";
    EXPECT_EQ(items[2]->TextTitle->GetText(), "-");
    popup->OnClickChangeDifficultyMode(5);
    EXPECT_EQ(popup->currentDifficultiMode, 0) << "a mode ad play does not allow is not taken";
    // Chart 50 is still selected and its item is not held, so it is playable through an ad: badge
    // on, lock off.
    EXPECT_TRUE(popup->ControlAdPlayListReady->RectAD->ActiveSelf()) << "an ad chart's badge";
    EXPECT_FALSE(popup->UI->ControlAdPlayListItem->RectLock->ActiveSelf());
    // Chart 51 is not held either, yet HARD can be picked, unlike CHAOS above.
    popup->OnClickChangeDifficultyMode(1);
    EXPECT_EQ(popup->currentDifficultiMode, 1);

    // The finger switch lands on CHAOS, the first multi-finger chart: shown as chosen, but the start does nothing.
    popup->OnClickChangeFingerMode();
    // Picking mode 5 directly was refused, but the finger switch does select it; the popup and its
    // difficulty panel must then agree.
    EXPECT_EQ(popup->currentDifficultiMode, 5);
    EXPECT_EQ(popup->ControlAdPlayListDifficultyMode->CurrentMode(), 5);
    popup->ClickGameStart();
    // A refused start leaves no alert to wait for, so a fixed number of frames passes before
    // checking that no ad was requested.
    host.Step(10);
    EXPECT_TRUE(provider->requests.empty());
    popup->OnClickChangeFingerMode();
    // The switch does not remember the earlier choice: HARD was selected before it, yet the result
    // is mode 0 and not 1.
    EXPECT_EQ(popup->currentDifficultiMode, 0) << "back to the first thumb chart";
}

}  // namespace

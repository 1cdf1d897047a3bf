/*
 * Opens the result scene on bags of different plays and checks what the player sees and where its
 * buttons lead. A test first puts what it needs on the shared user, the ad manager or the loopback
 * server, then builds a bag from a judgement and opens the scene with it. Values that count up or
 * grow in are read after Reveal, since the opening fills them step by step. The leaving, retry and
 * save flows are started directly as tasks and stepped frame by frame until a popup or another
 * scene appears, after which requests and stored user values are compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "features/course/SceneDarkMoon.h"
#include "features/lobby/SceneLobby.h"
#include "features/songs/ScenePlayList.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/CButton.h"
#include "features/missions/PopupMissionResearchable2.h"
#include "features/story/PopupSimpleEvent.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/services/AdBase.h"
#include "frame/services/AdManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/toasts/ToastMessageManager.h"
#include "models/catalogue/AstralBoost.h"
#include "net/ApiTestKit.h"
#include "frame/localisation/L.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/ChallengeRecord.h"
#include "play/result/PopupAdPlayResultStore.h"
#include "support/TestRsaKey.h"
#include "models/events/AllPlayerCoopPointGatheringEvent.h"
#include "play/result/ResultSceneKit.h"
#include "play/scene/SceneGamePlay.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using resulttest::Logic;
using Tonvale::IngameEndState;
using Tonvale::UI::SceneResult3;
using VodiVoza::UI::SceneManager;

// An ad provider that always has an ad and records what it was asked to show.
class RecordingAds : public Tonvale::AdBase {
public:
    void Init() override {}
    // Always ready, so a flow that asks for an ad first is never turned away for want of one.
    bool IsRewardedAdIsReady(Tonvale::RewardedAdType) const override { return true; }
    bool IsInterstitialReady(Tonvale::InterstitialAdType) const override { return true; }
    // Both callbacks run inside this call, the display result before the reward, so a flow that
    // waits for the reward can go on without the delay of a real ad. Either callback may be empty,
    // hence the check before each one.
    void ShowRewardAd(Tonvale::RewardedAdType type, Tonvale::ActionAdDisplayed displayed, Tonvale::ActionAdRewardReceived rewarded) override {
        rewardRequests.push_back(type);
        if (displayed) displayed(Tonvale::RewardedAdDisplayResultState::AD_SUCCESS);
        if (rewarded) rewarded();
    }
    // There is no callback to answer here, so asking for an interstitial leaves nothing but the
    // recorded type.
    void ShowInterstitialAd(Tonvale::InterstitialAdType type) override { interstitials.push_back(type); }

    // Both lists keep the order of the requests and repeat a type asked for twice, so comparing a
    // whole list also proves that nothing else was requested.
    std::vector<Tonvale::RewardedAdType> rewardRequests;
    std::vector<Tonvale::InterstitialAdType> interstitials;
};

class ResultScreen : public resulttest::ResultSceneTest {
protected:
    // Toast messages waiting or showing.
    static size_t QueuedToasts() {
        auto manager = Tonvale::UI::ToastMessageManager::Instance;
        // The queue and the items on show are added together, so a toast that has already left the
        // queue still counts. Without a manager the count is 0.
        return manager ? manager->MessageQueue.size() + static_cast<size_t>(manager->CurrentToastItemCount) : 0u;
    }
};

TEST_F(ResultScreen, RateRankAndCountsAfterTheReveal) {
    // A perfect hit is worth 100 points here, so 120 of them give the score of 12000. The rate of
    // 987654.9 is cut down to hundreds, 987600, which is shown as 98.76%.
    auto bag = Bag(IngameEndState::CLEAR, Logic(120, 987654.9, 2, 118));
    // The rate gain is 987600 - 980000 = 7600, shown as +0.76%. The last score equals this play's
    // 12000, so the score gain is 0, the case that leaves its text empty.
    bag->AddData("newRecord", true).AddData("lastRate", int64_t{980000}).AddData("lastScore", int64_t{12000}).AddData("hp", 0.8f);
    SceneResult3& scene = Open(bag);
    EXPECT_EQ(scene.currentRate, 987600);
    EXPECT_EQ(scene.currentScore, 12000);
    EXPECT_EQ(Text(scene.TextCount[0]), "120") << "the final counts show before the reveal";
    // Index 7 is the rate gain. Unlike the hit counts it is still empty at this point, because the
    // reveal fills it.
    EXPECT_EQ(Text(scene.TextCount[7]), "");
    ASSERT_TRUE(Reveal(scene));
    EXPECT_EQ(Text(scene.TextRate), "98.76%");
    EXPECT_EQ(Text(scene.TextCount[7]), "+0.76%");
    EXPECT_EQ(Text(scene.TextCount[8]), "12000");
    EXPECT_EQ(Text(scene.TextCount[9]), "") << "a score gain of 0 shows nothing";
    EXPECT_EQ(Text(scene.TextCount[3]), "2");
    EXPECT_EQ(Text(scene.TextCount[6]), "118");
    EXPECT_EQ(Text(scene.TextTitle), "song");
    EXPECT_EQ(Text(scene.TextPackTitle), "First Pack");
    EXPECT_EQ(scene.ImageRank->GetSprite(), scene.SpriteRanks[7]) << "987,655 ranks 7";
    EXPECT_TRUE(Shown(scene.ImageResults[3]->GetGameObject()));
    EXPECT_FALSE(Shown(scene.ImageResults[0]->GetGameObject()));
    EXPECT_TRUE(Shown(scene.ImageNewRecord->GetGameObject()));
    EXPECT_NEAR(scene.SliderHP->NormalizedValue(), 0.8f, 1e-4f);
    EXPECT_FALSE(Shown(scene.ImageBlind->GetGameObject())) << "the blind goes once the opening has ended";
    EXPECT_EQ(scene.ScoreSoundIndex, 0) << "every count-up ended";
}

TEST_F(ResultScreen, ACountUpStepsByAFiftiethAndEndsOnItsTarget) {
    std::vector<int64_t> expected;
    // For 120 the step is 3, a fiftieth (2.4) brought up to a whole number. The loop gives 0, 3, 6
    // up to 117, which is 40 values, and the target itself is added as the last one.
    for (int64_t value = 0; value < 120; value += 3) expected.push_back(value);
    expected.push_back(120);
    EXPECT_EQ(SceneResult3::CountUpSteps(120), expected);
    // A target of 0 still yields a start and an end value, so the list is never empty.
    EXPECT_EQ(SceneResult3::CountUpSteps(0), (std::vector<int64_t>{0, 0}));

    SceneResult3& scene = Open(Bag(IngameEndState::CLEAR, Logic(120, 950000.0)));
    ASSERT_TRUE(Reveal(scene));
    // Starts the count for index 0 once more. The reveal has already brought that text to 120, so
    // the run can be watched alone, with no other part of the opening in progress.
    scene.TextCountEvent(0);
    std::vector<int64_t> shown;
    // The 41 expected values fit into 60 frames, and the limit keeps a count that never arrives
    // from looping forever.
    for (int frame = 0; frame < 60; ++frame) {
        const std::string text = Text(scene.TextCount[0]);
        // A value is recorded only when the text changes, so the list holds each step once. An
        // empty text would make std::stoll throw and fail the test.
        if (shown.empty() || std::to_string(shown.back()) != text) shown.push_back(std::stoll(text));
        // A 120 in the first frame could only be the text left from the reveal, so it does not end
        // the loop. It is recorded all the same, and the comparison with a list that begins at 0
        // then fails.
        if (text == "120" && frame > 0) break;
        host.Step();
    }
    EXPECT_EQ(shown, expected) << "one step a frame, shown from 0";
}

TEST_F(ResultScreen, GainsThatAreNotGainsLeaveTheirTextsEmpty) {
    auto bag = Bag(IngameEndState::CLEAR, Logic(100, 950000.0));
    // The rate gain is 950000 - 960000 = -10000, and the score gain is 100 hits * 100 - 10000 = 0.
    // Neither is above 0, so both texts stay empty even though the bag says newRecord.
    bag->AddData("newRecord", true).AddData("lastRate", int64_t{960000}).AddData("lastScore", int64_t{10000});
    SceneResult3& scene = Open(bag);
    ASSERT_TRUE(Reveal(scene));
    EXPECT_EQ(Text(scene.TextCount[7]), "") << "a negative rate gain";
    EXPECT_EQ(Text(scene.TextCount[9]), "") << "a score gain of 0";

    auto better = Bag(IngameEndState::CLEAR, Logic(100, 950000.0));
    // The score gain is now 10000 - 9000 = 1000. It shows without newRecord in the bag, so only
    // the rate gain depends on that flag.
    better->AddData("lastScore", int64_t{9000});
    SceneResult3& second = Open(better);
    ASSERT_TRUE(Reveal(second));
    EXPECT_EQ(Text(second.TextCount[9]), "+1000");
    EXPECT_EQ(Text(second.TextCount[7]), "") << "without a new record the rate gain is not counted";
}

TEST_F(ResultScreen, ADeadPlayShowsRankOneAndTheFailureImage) {
    // The rate is deliberately high: 995000 would not rank 1 in a cleared play, so the rank can
    // only come from the end state.
    auto bag = Bag(IngameEndState::DEAD, Logic(300, 995000.0));
    SceneResult3& scene = Open(bag);
    EXPECT_EQ(scene.ImageRank->GetSprite(), scene.SpriteRanks[1]) << "whatever its rate";
    EXPECT_TRUE(Shown(scene.ImageResults[0]->GetGameObject()));
    // Indexes 3 to 6 are the images of plays that were not failed; a plain clear shows index 3,
    // for instance. None may show together with the failure image at index 0.
    for (int i = 3; i < 7; ++i) EXPECT_FALSE(Shown(scene.ImageResults[static_cast<size_t>(i)]->GetGameObject()));
    ASSERT_TRUE(Reveal(scene));
    EXPECT_EQ(scene.SliderHP->NormalizedValue(), 0.0f) << "an HP of 0";
}

TEST_F(ResultScreen, AnHpOfZeroSetsTheBarAfterOneFrame) {
    SceneResult3& scene = Open(Bag(IngameEndState::DEAD, Logic(1, 1000.0)));
    // Moves the bar away from 0 first. Otherwise a HpEaseAsync that did nothing would pass as
    // well.
    scene.SliderHP->SetNormalizedValue(0.5f);
    VodiVoza::LoomTaskExtension::Run(scene.HpEaseAsync());
    host.Step();
    EXPECT_EQ(scene.SliderHP->NormalizedValue(), 0.0f);
}

TEST_F(ResultScreen, TheResultMusicFollowsTheEndStateAndTheFirstOfApril) {
    struct Case {
        IngameEndState state;
        bool fools;
        const char* music;
    };
    // The day changes the music only for a perfect or full combo clear. A risk clear and an
    // abandoned play are listed with the flag set to show that they keep their usual music.
    const Case cases[] = {
        {IngameEndState::PERFECT_CLEAR, false, "bgm/result_ap"},      {IngameEndState::FULLCOMBO_CLEAR, false, "bgm/result_common"},
        {IngameEndState::CLEAR, false, "bgm/result_common"},          {IngameEndState::RISK_CLEAR, true, "bgm/result_common"},
        {IngameEndState::DEAD, false, "bgm/result_fail"},             {IngameEndState::ABANDON, true, "bgm/result_fail"},
        {IngameEndState::PERFECT_CLEAR, true, "bgm/result_allmiss"}, {IngameEndState::FULLCOMBO_CLEAR, true, "bgm/result_allmiss"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SceneResult3::ResultMusic(c.state, c.fools), c.music) << static_cast<int>(c.state) << " fools " << c.fools;
    }
    auto bag = Bag(IngameEndState::PERFECT_CLEAR, Logic(300, 1000000.0));
    Open(bag);
    // The table above checks the choice alone; this checks that opening the scene really passes
    // the chosen name on.
    EXPECT_EQ(SceneManager::singleton->prevBgm, "bgm/result_ap") << "the scene asks the manager for it";
}

TEST_F(ResultScreen, OnTheFirstOfAprilAFullRateShowsTheAllMissMark) {
    auto bag = Bag(IngameEndState::PERFECT_CLEAR, Logic(300, 1000000.0));
    // The flag travels in the bag, so the test does not depend on the date of the machine it runs
    // on.
    bag->AddData("isAprilFoolsDay", true);
    SceneResult3& scene = Open(bag);
    EXPECT_EQ(SceneManager::singleton->prevBgm, "bgm/result_allmiss");
    EXPECT_EQ(scene.ImageRank->GetSprite(), scene.SpriteAllMiss);
    EXPECT_TRUE(Shown(scene.RectAllMiss->GetGameObject()));
    for (const auto& image : scene.ImageResults) EXPECT_FALSE(Shown(image->GetGameObject()));
    // The grade texts are moved to make room for the mark, so their positions are part of this
    // layout and not of the usual one.
    EXPECT_EQ(scene.RectTextGradeList[0]->LocalPosition().y, -10.0f);
    EXPECT_EQ(scene.RectTextGradeList[3]->LocalPosition().y, 80.0f);

    // The same play without the flag must go back to rank 9 and no mark, which shows that the flag
    // alone made the difference.
    auto plain = Bag(IngameEndState::PERFECT_CLEAR, Logic(300, 1000000.0));
    SceneResult3& normal = Open(plain);
    EXPECT_FALSE(Shown(normal.RectAllMiss->GetGameObject()));
    EXPECT_EQ(normal.ImageRank->GetSprite(), normal.SpriteRanks[9]);
}

TEST_F(ResultScreen, TheFirstAndThirdFailShowTheirNoticesAndTheSecondNone) {
    using Tonvale::UI::EventKey;
    using Tonvale::UI::PopupManager;
    using Tonvale::UI::PopupSimpleEvent;
    const auto noticeOf = [&]() -> int {
        // The event whose first line the open popup holds.
        auto* popup = PopupManager::GetPopupFromOpenPopup<PopupSimpleEvent>();
        // -1 stands for no notice: no such popup is open, its conversation is empty, or its first
        // line belongs to none of the three events.
        int key = -1;
        const std::pair<EventKey, const char*> firstLines[] = {{EventKey::FIRST_CLEAR, "firstclear.dialogue.zuzu.normal.0"},
                                                               {EventKey::FIRST_FAIL, "firstfail.dialogue.zuzu.normal.0"},
                                                               {EventKey::MANY_FAIL, "manyfail.dialogue.vizi.normal.0"}};
        for (const auto& [event, line] : firstLines)
            if (popup && !popup->convList.empty() && popup->convList.front().Script == Tonvale::L::Get(line)) key = static_cast<int>(event);
        // Closed only after the line has been read, since the popup pointer is of no use
        // afterwards. Closing it here also keeps one play's notice from being found again after
        // the next play.
        PopupManager::CloseAllPopup();
        return key;
    };
    std::vector<int> notices;
    // The plays run in one test because the notices depend on a count that lasts from scene to
    // scene. It goes 1, 2, 3: the first fail and the third have a notice, the second gives -1.
    for (int play = 0; play < 3; ++play) {
        Open(Bag(IngameEndState::DEAD, Logic(10, 10000.0)));
        host.Step(2);
        notices.push_back(noticeOf());
    }
    EXPECT_EQ(notices, (std::vector<int>{static_cast<int>(EventKey::FIRST_FAIL), -1, static_cast<int>(EventKey::MANY_FAIL)}));
    EXPECT_EQ(Tonvale::UserConfigs::FailCount.Value(), 3);
    Open(Bag(IngameEndState::CLEAR, Logic(10, 900000.0)));
    host.Step(2);
    EXPECT_EQ(noticeOf(), static_cast<int>(EventKey::FIRST_CLEAR));
    // A second clear in the same session, now without a notice, shows that the first clear is
    // announced once only.
    Open(Bag(IngameEndState::CLEAR, Logic(10, 900000.0)));
    host.Step(2);
    EXPECT_EQ(noticeOf(), -1);
}

TEST_F(ResultScreen, CoopPointsAreTheScoreInThousandsDoubledInTheBonusWindow) {
    struct Case {
        const char* bonusEnd;
        int64_t points;
    };
    // 123 hits score 12300, which is 12 whole thousands. A bonus window still open doubles that to
    // 24, while one that ended in 2020 leaves 12. The event itself runs until 2099 in both cases,
    // so only the bonus differs.
    for (const Case c : {Case{"2099-01-01T00:00:00Z", 24}, Case{"2020-01-02T00:00:00Z", 12}}) {
        nlohmann::json event = tests::nodes::AllPlayerCoopPointGatheringEvent(
            {{"startDate", "2020-01-01T00:00:00Z"}, {"endDate", "2099-01-01T00:00:00Z"}, {"rewardEndDate", "2099-01-01T00:00:00Z"},
             {"pointBonusStartDate", "2020-01-01T00:00:00Z"}, {"pointBonusEndDate", c.bonusEnd}});
        user->AllPlayerCoopPointGatheringEvents = std::make_shared<const std::vector<Tonvale::Models::AllPlayerCoopPointGatheringEvent>>(
            std::vector<Tonvale::Models::AllPlayerCoopPointGatheringEvent>{Tonvale::Models::AllPlayerCoopPointGatheringEvent(tests::ParsedJson(event))});
        auto bag = Bag(IngameEndState::CLEAR, Logic(123, 900000.0));
        // This entry is what makes the play count for the event. Without it the scene shows no
        // coop panel, as the last part of the test checks.
        bag->AddData("eventType", Tonvale::EventType::DEDO);
        SceneResult3& scene = Open(bag);
        EXPECT_TRUE(scene.isAllPlayerCoopEvent);
        EXPECT_EQ(scene.coopPoints, c.points) << c.bonusEnd;
        EXPECT_EQ(Text(scene.TextCoopPoint), std::to_string(c.points));
        EXPECT_EQ(Shown(scene.RectPointBonus2X->GetGameObject()), c.points == 24);
        ASSERT_TRUE(Reveal(scene));
        EXPECT_EQ(scene.RectAllPlayerCoopEvent->LocalScale().x, 1.0f) << "the panel grows in after the reveal";
    }
    // The user still holds the running event of the last case, so the missing eventType alone
    // decides.
    SceneResult3& other = Open(Bag(IngameEndState::CLEAR, Logic(123, 900000.0)));
    EXPECT_FALSE(other.isAllPlayerCoopEvent) << "a play that does not count for the event";
}

TEST_F(ResultScreen, AGuestSeesAnInterstitialFirstAndNoRatingsToastsOrCoopPanel) {
    auto ads = Tonvale::AdManager::Instance;
    ASSERT_TRUE(ads);
    auto& provider = ads->GetGameObject().AddComponent<RecordingAds>();
    // Put at the front, ahead of any provider already in the list, so the request reaches the one
    // that records it. It is a component on the manager's own game object.
    ads->InterstitialAdList.insert(ads->InterstitialAdList.begin(), &provider);
    user->IsGuest = true;
    nlohmann::json event = tests::nodes::AllPlayerCoopPointGatheringEvent({{"startDate", "2020-01-01T00:00:00Z"}, {"endDate", "2099-01-01T00:00:00Z"}});
    // A running event, an event type in the bag and an unlocked chart are all supplied, each of
    // which would show something for a signed-in player. What stays hidden is therefore due to
    // IsGuest and not to missing data.
    user->AllPlayerCoopPointGatheringEvents = std::make_shared<const std::vector<Tonvale::Models::AllPlayerCoopPointGatheringEvent>>(
        std::vector<Tonvale::Models::AllPlayerCoopPointGatheringEvent>{Tonvale::Models::AllPlayerCoopPointGatheringEvent(tests::ParsedJson(event))});
    auto bag = Bag(IngameEndState::CLEAR, Logic(100, 900000.0));
    bag->AddData("eventType", Tonvale::EventType::DEDO)
        .AddData("unlockedCharts", std::vector<Tonvale::Models::UnlockedChart>{
                                       Tonvale::Models::UnlockedChart(tests::ParsedJson({{"TrackPk", 6}, {"mode", 1}}))});
    SceneResult3& scene = Open(bag);
    host.Step();
    EXPECT_EQ(provider.interstitials, (std::vector<Tonvale::InterstitialAdType>{Tonvale::InterstitialAdType::GUEST_PLAY_RESULT}));
    EXPECT_FALSE(Shown(scene.ControlUserProfile->RectThumbAstralRating->GetGameObject()));
    EXPECT_FALSE(Shown(scene.ControlUserProfile->RectMultiAstralRating->GetGameObject()));
    EXPECT_FALSE(scene.isAllPlayerCoopEvent);
    EXPECT_FALSE(Shown(scene.RectAllPlayerCoopEvent->GetGameObject()));
    ASSERT_TRUE(Reveal(scene));
    EXPECT_EQ(QueuedToasts(), 0u) << "no unlocked-chart toasts";
}

TEST_F(ResultScreen, ASignedInPlayerSeesTheUnlockedChartsAsToasts) {
    auto bag = Bag(IngameEndState::CLEAR, Logic(100, 900000.0));
    bag->AddData("unlockedCharts", std::vector<Tonvale::Models::UnlockedChart>{
                                       Tonvale::Models::UnlockedChart(tests::ParsedJson({{"TrackPk", 6}, {"mode", 1}})),
                                       Tonvale::Models::UnlockedChart(tests::ParsedJson({{"TrackPk", 5}, {"mode", 6}}))});
    SceneResult3& scene = Open(bag);
    ASSERT_TRUE(Reveal(scene));
    // Only more than 0 is checked, because the number still waiting or showing depends on how many
    // frames the reveal took.
    EXPECT_GT(QueuedToasts(), 0u) << "the unlocked charts' toasts are queued and showing";
}

TEST_F(ResultScreen, OkReturnsByPlayTypeThenByRoot) {
    struct Case {
        Tonvale::Models::PlayType playType;
        Tonvale::SceneRoot root;
        const char* scene;
    };
    // The first row has the lobby as its root and still reaches the song list, so a free play goes
    // by its type. The two DARKMOON rows go by the root, and NONE falls back to the lobby.
    const Case cases[] = {
        {Tonvale::Models::PlayType::FREE_PLAY, Tonvale::SceneRoot::SCENE_LOBBY, "playlist"},
        {Tonvale::Models::PlayType::DARKMOON, Tonvale::SceneRoot::SCENE_DARK_MOON, "darkmoon"},
        {Tonvale::Models::PlayType::DARKMOON, Tonvale::SceneRoot::NONE, "lobby"},
    };
    for (const Case& c : cases) {
        auto bag = Bag(IngameEndState::CLEAR, Logic(100, 900000.0), c.playType);
        bag->AddData("sceneRoot", c.root);
        SceneResult3& scene = Open(bag);
        ASSERT_TRUE(Reveal(scene));
        scene.StartTask(scene.OkAsync());
        // Waits only for the result scene to go, whatever follows it, so that a wrong destination
        // is reported by name below and not as a timeout.
        ASSERT_TRUE(StepUntil([] { return !Current<SceneResult3>(); }, 200)) << c.scene;
        const std::string reached = Current<Tonvale::UI::ScenePlayList>()      ? "playlist"
                                    : Current<Tonvale::UI::SceneDarkMoon>()    ? "darkmoon"
                                    : Current<Tonvale::UI::SceneLobby>()       ? "lobby"
                                                                               : "other";
        EXPECT_EQ(reached, c.scene);
    }
}

// The back key does nothing while the result reveals itself, then leaves as OK does.
TEST_F(ResultScreen, TheBackKeyLeavesAsOkDoesOnceTheResultTakesTaps) {
    auto bag = Bag(IngameEndState::CLEAR, Logic(100, 900000.0), Tonvale::Models::PlayType::FREE_PLAY);
    bag->AddData("sceneRoot", Tonvale::SceneRoot::SCENE_LOBBY);
    SceneResult3& scene = Open(bag);
    ASSERT_FALSE(scene.isOpeningDone);
    host.TapKey(engine::KeyCode::Escape);
    // Five frames give a wrongly accepted key time to change the scene before the check.
    host.Step(5);
    EXPECT_EQ(Current<SceneResult3>(), &scene) << "the back key waits for the reveal";
    ASSERT_TRUE(Reveal(scene));
    // The key is expected to work under the same condition as the OK button, so the button must be
    // active before the second tap.
    ASSERT_TRUE(scene.ButtonOK->GetGameObject().ActiveInHierarchy());
    host.TapKey(engine::KeyCode::Escape);
    ASSERT_TRUE(StepUntil([] { return Current<Tonvale::UI::ScenePlayList>() != nullptr; }, 200)) << "the back key leaves for the song list";
}

TEST_F(ResultScreen, OkAfterAPossibleResearchShowsTheNoticeAndStaysUnlessLeftByBack) {
    using Tonvale::UI::PopupManager;
    using Tonvale::UI::PopupMissionResearchable2;
    for (const bool back : {false, true}) {
        SceneResult3& scene = Open(Bag(IngameEndState::CLEAR, Logic(100, 900000.0)));
        ASSERT_TRUE(Reveal(scene));
        // Set after the reveal and just before OkAsync, so the notice comes from leaving the scene
        // and not from its opening.
        user->isMissionResearchable = true;
        scene.StartTask(scene.OkAsync());
        ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<PopupMissionResearchable2>(); }, 400));
        auto* notice = PopupManager::GetPopupFromOpenPopup<PopupMissionResearchable2>();
        // The two ways of closing mean different things: ClosePopup acts as the back button and
        // lets OkAsync carry on to the song list, while Close ends the leaving and keeps the
        // result on screen.
        if (back) notice->ClosePopup();
        else notice->Close();
        host.Step(5);
        // Both flags are cleared whichever way the notice closes, so a second OK does not meet the
        // same notice again.
        EXPECT_FALSE(user->isMissionResearchable);
        EXPECT_FALSE(user->isZoveStageRecallable);
        if (back) {
            EXPECT_TRUE(Current<Tonvale::UI::ScenePlayList>()) << "the back button routes on";
        } else {
            ASSERT_TRUE(Current<SceneResult3>()) << "closed otherwise it stays";
            EXPECT_FALSE(Shown(scene.ImageBlind->GetGameObject()));
        }
    }
}

TEST_F(ResultScreen, RetryWithABoostStepCostingMoreThanHeldAsksAndStartsNothing) {
    // Step 2 costs 5, which is more than this user holds, so the retry has to ask before it may
    // start.
    user->AstralBoosts = tests::nodes::Records<Tonvale::Models::AstralBoost>(R"([{"step": 2, "cost": 5}])", tests::nodes::AstralBoost);
    auto bag = Bag(IngameEndState::CLEAR, Logic(100, 900000.0));
    bag->AddData("astralBoostStep", int32_t{2});
    SceneResult3& scene = Open(bag);
    ASSERT_TRUE(Reveal(scene));
    VodiVoza::LoomTaskExtension::Run(scene.SyncedRetry());
    ASSERT_TRUE(StepUntil([] { return Tonvale::UI::PopupManager::IsPopupOpend<Tonvale::UI::PopupYesNo>(); }, 100));
    EXPECT_FALSE(scene.ButtonRetry->IsInteractable()) << "the retry waits";
    // Closing the popup without an answer counts as a no: the retry ends, its button works again
    // and no request goes out.
    Tonvale::UI::PopupManager::CloseAllPopup();
    host.Step(5);
    EXPECT_TRUE(Current<SceneResult3>());
    EXPECT_TRUE(scene.ButtonRetry->IsInteractable());
    EXPECT_EQ(RequestsTo("/api/play/start"), 0u) << "no play start was sent";
}

TEST_F(ResultScreen, AGuestsRetryGoesToThePlayWithoutAToken) {
    user->IsGuest = true;
    auto bag = Bag(IngameEndState::CLEAR, Logic(100, 900000.0));
    // The old token is in the bag on purpose. The new play must not take it over, so the play
    // scene's token has to be empty.
    bag->AddData("playToken", std::string("old")).AddData("pubKey", std::string("key"));
    SceneResult3& scene = Open(bag);
    ASSERT_TRUE(Reveal(scene));
    VodiVoza::LoomTaskExtension::Run(scene.Retry());
    ASSERT_TRUE(StepUntil([] { return Current<Tonvale::UI::SceneGamePlay>() != nullptr; }, 600));
    // Two more frames let the new scene settle; the assertion after them guards the pointer that
    // is read next.
    host.Step(2);
    ASSERT_TRUE(Current<Tonvale::UI::SceneGamePlay>());
    EXPECT_EQ(Current<Tonvale::UI::SceneGamePlay>()->playToken, "");
    EXPECT_EQ(RequestsTo("/api/play/start"), 0u);
}

TEST_F(ResultScreen, ASignedInRetryStartsThePlayOnTheServerAndCarriesItsToken) {
    // The token in the reply has to reach the play scene, which shows that the retry takes it from
    // the server's answer and not from the old bag.
    server.On("POST", "/api/play/start", apitest::Reply({{"playToken", "play.next"}, {"publicKey", "<RSAKeyValue/>"}}));
    SceneResult3& scene = Open(Bag(IngameEndState::CLEAR, Logic(100, 900000.0)));
    ASSERT_TRUE(Reveal(scene));
    VodiVoza::LoomTaskExtension::Run(scene.Retry());
    ASSERT_TRUE(StepUntil([] { return Current<Tonvale::UI::SceneGamePlay>() != nullptr; }, 600));
    host.Step(2);
    ASSERT_TRUE(Current<Tonvale::UI::SceneGamePlay>());
    EXPECT_EQ(Current<Tonvale::UI::SceneGamePlay>()->playToken, "play.next");
    ASSERT_EQ(RequestsTo("/api/play/start"), 1u);
    for (const auto& request : server.Requests())
        if (request.Path == "/api/play/start") {
            EXPECT_EQ(request.Field("eventType"), "0") << "a retry counts for no event";
        }
}

TEST_F(ResultScreen, AFailedRetryStartAlertsAndLeavesTheButtonsUsable) {
    server.On("POST", "/api/play/start", apitest::Reply(nlohmann::json::object(), 500));
    SceneResult3& scene = Open(Bag(IngameEndState::CLEAR, Logic(100, 900000.0)));
    ASSERT_TRUE(Reveal(scene));
    // Runs SyncedRetry and not Retry, because it is the one that locks the retry button for the
    // time of the attempt and has to release it after a failure too.
    VodiVoza::LoomTaskExtension::Run(scene.SyncedRetry());
    ASSERT_TRUE(StepUntil([] { return Tonvale::UI::PopupManager::IsPopupOpend<Tonvale::UI::PopupAlert>(); }, 600));
    Tonvale::UI::PopupManager::CloseAllPopup();
    host.Step(5);
    ASSERT_TRUE(Current<SceneResult3>());
    EXPECT_FALSE(Shown(scene.ImageBlind->GetGameObject()));
    EXPECT_TRUE(scene.ButtonRetry->IsInteractable());
}

TEST_F(ResultScreen, TheStripShowsTwoRewardsAsSlotsAndThreeAsOneSlotAndTheButton) {
    // The rewards carry only item numbers. Their keys come from this table, so reward 1 reads as
    // "fragment".
    user->Items = tests::nodes::Records<Tonvale::Models::Item>(
        R"([{"pk": 1, "key": "fragment"}, {"pk": 2, "key": "energy.green"}, {"pk": 3, "key": "darkmatter"}])", tests::nodes::Item);
    const auto updated = [](int64_t itemID, int64_t amount) {
        return Tonvale::Models::UpdatedUserItem(tests::ParsedJson(
            tests::nodes::UpdatedUserItem({{"ItemPk", itemID}, {"amount", amount}}, {{"totalGainedAmount", amount}, {"defaultGainedAmount", amount}})));
    };
    for (const size_t count : {size_t{2}, size_t{3}}) {
        std::vector<Tonvale::Models::UpdatedUserItem> rewards;
        for (size_t i = 0; i < count; ++i) rewards.push_back(updated(static_cast<int64_t>(i + 1), 10));
        auto bag = Bag(IngameEndState::CLEAR, Logic(100, 900000.0));
        bag->AddData("updatedUserItems", rewards);
        SceneResult3& scene = Open(bag);
        ASSERT_TRUE(Reveal(scene));
        auto& strip = *scene.ControlScrollRewardItemSimple;
        ASSERT_EQ(strip.RewardItemList.size(), count);
        EXPECT_EQ(strip.RewardItemList[0].Key(), "fragment");
        // Three rewards still make two slots. One of them is then switched off to leave its place
        // to the button that shows all items, which gives one visible slot and not two.
        ASSERT_EQ(strip.ControlItemList.size(), 2u) << "slots up to the strip's size are made";
        int shown = 0;
        for (const auto& slot : strip.ControlItemList) shown += slot->GetGameObject().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, count == 2 ? 2 : 1);
        EXPECT_EQ(strip.RectShowAllItems->GetGameObject().ActiveSelf(), count == 3);
    }
}

TEST_F(ResultScreen, SavingARecordThatIsNotANewBestStillShowsTheRatingToastsAndTheNotice) {
    using Tonvale::UI::PopupAlert;
    using Tonvale::UI::PopupManager;
    user->SetProfile(std::make_shared<Tonvale::Models::UserProfile>(tests::ParsedJson(tests::nodes::UserProfile({}))));
    // The stored best of 990000 is above both this play's 950000 and the rate in the reply, so
    // storing either would lower it and be noticed below.
    user->BestMapRecords = tests::nodes::Records<Tonvale::Models::ChallengeRecord>(R"([{"MapPk": 51, "rate": 990000}])",
                                                                                  tests::nodes::ChallengeRecord);
    server.On("POST", "/api/adplay/end/saveRecord",
              apitest::CompressedReply({{"isNewRecord", false},
                                        {"thumbAstralRating", 13.25},
                                        {"multiAstralRating", 3.25},
                                        {"bestRecord", tests::nodes::ChallengeRecord({{"MapPk", 51}, {"rate", 950000}})}}));
    auto ads = Tonvale::AdManager::Instance;
    ASSERT_TRUE(ads);
    auto& provider = ads->GetGameObject().AddComponent<RecordingAds>();
    ads->RewardAdList.insert(ads->RewardAdList.begin(), &provider);
    auto bag = Bag(IngameEndState::CLEAR, Logic(100, 950000.0), Tonvale::Models::PlayType::AD_PLAY);
    bag->AddData("pubKey", tests::TestRsaKey::Shared().PublicXml()).AddData("playToken", std::string("ad.1"));
    SceneResult3& scene = Open(bag);
    EXPECT_FALSE(Shown(scene.ImageRetry->GetGameObject())) << "an ad play offers no retry";
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupAdPlayResultStore>(); }))
        << "a track the player does not own suggests the store";
    // Closed before going on, so that the popup awaited later can only be the one from the save.
    PopupManager::CloseAllPopup();
    ASSERT_TRUE(Reveal(scene));

    VodiVoza::LoomTaskExtension::Run(scene.ShowRewardAsOnSaveRecordAsync());
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<PopupAlert>(); }));
    EXPECT_EQ(provider.rewardRequests, (std::vector<Tonvale::RewardedAdType>{Tonvale::RewardedAdType::ADPLAY_RECORD}));
    ASSERT_EQ(RequestsTo("/api/adplay/end/saveRecord"), 1u);
    for (const auto& request : server.Requests())
        if (request.Path == "/api/adplay/end/saveRecord") {
            // The flag is 1 because the recording provider reports the reward as received.
            EXPECT_EQ(request.Field("isADViewed"), "1");
        }
    EXPECT_EQ(user->GetBestRate(51, false), 990000) << "not a new best: the stored best stays";
    EXPECT_FLOAT_EQ(user->Profile()->ThumbAstralRating, 13.25f) << "the rating toast's new value is kept";
    auto* alert = PopupManager::GetPopupFromOpenPopup<PopupAlert>();
    ASSERT_TRUE(alert && alert->TxtContent);
    EXPECT_EQ(alert->TxtContent->GetText(), Tonvale::L::Get("scene.result.saverecord"));
    // Closing the alert after a successful save leaves for the song list, whereas after a refused
    // one the player stays on the result.
    alert->Close();
    ASSERT_TRUE(StepUntil([] { return Current<Tonvale::UI::ScenePlayList>() != nullptr; }, 200));
}

TEST_F(ResultScreen, AFailedSaveShowsTheServersMessageAndChangesNothing) {
    using Tonvale::UI::PopupAlert;
    using Tonvale::UI::PopupManager;
    user->BestMapRecords = tests::nodes::Records<Tonvale::Models::ChallengeRecord>(R"([{"MapPk": 51, "rate": 990000}])",
                                                                                  tests::nodes::ChallengeRecord);
    // The message travels beside the empty body, and the alert must show that text and not one
    // from the localisation table.
    tests::ScriptedReply refused = apitest::CompressedReply(nlohmann::json::object(), {{"message", "server text"}});
    refused.Status = 500;
    server.On("POST", "/api/adplay/end/saveRecord", refused);
    auto ads = Tonvale::AdManager::Instance;
    auto& provider = ads->GetGameObject().AddComponent<RecordingAds>();
    ads->RewardAdList.insert(ads->RewardAdList.begin(), &provider);
    // A rate of 995000 beats the stored 990000, so a best written before the server agreed would
    // show up in the last check.
    auto bag = Bag(IngameEndState::CLEAR, Logic(100, 995000.0), Tonvale::Models::PlayType::AD_PLAY);
    bag->AddData("pubKey", tests::TestRsaKey::Shared().PublicXml());
    SceneResult3& scene = Open(bag);
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupAdPlayResultStore>(); }));
    PopupManager::CloseAllPopup();
    ASSERT_TRUE(Reveal(scene));
    VodiVoza::LoomTaskExtension::Run(scene.ShowRewardAsOnSaveRecordAsync());
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<PopupAlert>(); }));
    auto* alert = PopupManager::GetPopupFromOpenPopup<PopupAlert>();
    ASSERT_TRUE(alert && alert->TxtContent);
    EXPECT_EQ(alert->TxtContent->GetText(), "server text");
    alert->Close();
    host.Step(5);
    EXPECT_TRUE(Current<SceneResult3>()) << "the player stays and can try again";
    EXPECT_EQ(user->GetBestRate(51, false), 990000);
}

}  // namespace

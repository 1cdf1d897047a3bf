/*
 * Covers SceneManager's routing from a scene root to a scene, its sign-in check, the back key, the
 * refresh of user data when timers run out, and the reaction to lost focus. The routing fixture
 * starts the game and offers short ways to read the current title and popup. The timer fixture
 * builds on it with a loopback server that answers refresh requests, longer frames and a user
 * whose missions and memberships the test chooses. Timer tests step whole frames and watch the
 * user's refreshing flag, so every time they measure is accurate to about a frame.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/TestHost.h"
#include "engine/core/Time.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "fixtures/LoopbackHttpServer.h"
#include "features/lobby/SceneLobby.h"
#include "frame/settings/UserConfigs.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneRoot.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/json/JsonReader.h"
#include "models/missions/UserMission.h"
#include "models/shop/UserMembershipRecord.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "platform/net/HttpClient.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"
#include "support/ParsedJson.h"

namespace {

using Tonvale::SceneRoot;
using Tonvale::UI::PopupManager;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

class Routing : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
    }

    static std::string SceneTitle() { return SceneManager::GetCurrentScene()->SceneTitle(); }
    // Null when no popup is open and also when the current one is of another type.
    static Tonvale::UI::PopupYesNo* Question() { return dynamic_cast<Tonvale::UI::PopupYesNo*>(PopupManager::GetCurrentPopup()); }
    // A full press and release, followed by two frames for the popup change to take effect.
    void Back() {
        host.TapKey(engine::KeyCode::Escape);
        host.Step(2);
    }
};

TEST_F(Routing, SceneRootsOpenTheirScenes) {
    struct Case {
        SceneRoot root;
        const char* title;  // null: nothing happens
    };
    // Several roots share a scene: the mission and linked melody roots open rozezuz, and all three
    // zove roots open the chapter select.
    const Case cases[] = {
        {SceneRoot::SCENE_LOBBY, "lobby"},
        {SceneRoot::SCENE_ROZEZUZ, "rozezuz"},
        {SceneRoot::SCENE_ROZEZUZ_MISSION, "rozezuz"},
        {SceneRoot::SCENE_ROZEZUZ_LINKEDMELODY, "rozezuz"},
        {SceneRoot::SCENE_COLLECTION, "collection"},
        {SceneRoot::SCENE_ZOVE, "zove_chapter_select"},
        {SceneRoot::SCENE_ZOVE_STAGESELECT, "zove_chapter_select"},
        {SceneRoot::SCENE_ZOVE_PARTSELECT, "zove_chapter_select"},
        {SceneRoot::SCENE_DARK_MOON, "darkmoon"},
        {SceneRoot::SCENE_PLAYLIST, "play_list"},
        {SceneRoot::SCENE_STAGEMODE, "rezi_album"},
        {SceneRoot::SCENE_GACHA, "gacha"},
        {SceneRoot::SCENE_ACHIEVEMENT, "achievement"},
        {SceneRoot::NONE, nullptr},
        {SceneRoot::SCENE_SHOP, nullptr},
        {static_cast<SceneRoot>(12), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.root));
        // Each row starts from the alpha scene again. Without this a root that does nothing would
        // keep the previous row's scene, and neighbouring rows with the same title could pass
        // without any move.
        SwitchTo<frametest::SceneAlpha>();
        SceneManager::MoveToSceneFromSceneRoot(c.root);
        host.Step();
        EXPECT_EQ(SceneTitle(), c.title ? c.title : "alpha");
        // Current gives null once another scene type is active, so both sides are true for a row
        // with a title and false for a row without one.
        EXPECT_EQ(Current<frametest::SceneAlpha>() == nullptr, c.title != nullptr);
    }
}

TEST_F(Routing, OnlyASignedInUserReachesAccountScenes) {
    // With no user signed in both calls refuse; the argument decides whether the sign-in popup
    // opens as well.
    EXPECT_FALSE(SceneManager::CheckSceneAccessibility(false));
    EXPECT_EQ(PopupManager::Count(), 0);
    EXPECT_FALSE(SceneManager::CheckSceneAccessibility(true));
    ASSERT_TRUE(PopupManager::IsPopupOpend<Tonvale::UI::PopupLogin2>());
    EXPECT_TRUE(PopupManager::GetCurrentPopup()->GetBgBlinder());
    PopupManager::CloseAllPopup();

    // A guest is refused like a missing user and is asked to sign in. The earlier popup was closed
    // first, so the count of 1 belongs to this call.
    Tonvale::Global::SetUser(std::make_shared<Tonvale::User>(true));
    EXPECT_FALSE(SceneManager::CheckSceneAccessibility(true));
    EXPECT_EQ(PopupManager::Count(), 1);
    PopupManager::CloseAllPopup();
    Tonvale::Global::SetUser(std::make_shared<Tonvale::User>());
    EXPECT_TRUE(SceneManager::CheckSceneAccessibility(true));
    EXPECT_EQ(PopupManager::Count(), 0);
}

TEST_F(Routing, BackKeyClosesThePopupThenAsksToQuitOnTheHomeScene) {
    Tonvale::UserConfigs::IsFirstSync.SetValue(false);  // no first calibration over the home scene
    SwitchTo<Tonvale::UI::SceneLobby>();
    PopupManager::ShowPopup<Tonvale::UI::PopupAlert>(Tonvale::UI::PopupAlertArgs("hi"), true, IndicatorFlags::DO_NOT_OVERRIDE);

    // The key acts on release. The count stays 1 while it is held and drops to 0 after the
    // release; a quit question raised by the same press would have kept it at 1.
    host.PressKey(engine::KeyCode::Escape);  // held: nothing yet
    host.Step(2);
    EXPECT_EQ(PopupManager::Count(), 1);
    host.ReleaseKey(engine::KeyCode::Escape);
    host.Step(2);
    EXPECT_EQ(PopupManager::Count(), 0);  // closed, and no question

    Back();
    ASSERT_TRUE(Question());
    EXPECT_EQ(Question()->TxtContent->text(), Tonvale::L::Get("scene.home.exit"));
    // Answering no closes the question and leaves the application running, so the next back key
    // can ask again.
    ASSERT_TRUE(host.Tap("Root/Canvas/PopupManager/POPUP.yesNo/Panel/ButtonNo"));
    host.Step(3);
    EXPECT_EQ(PopupManager::Count(), 0);
    EXPECT_FALSE(engine::Application::IsQuitting());

    Back();
    ASSERT_TRUE(host.Tap("Root/Canvas/PopupManager/POPUP.yesNo/Panel/ButtonYes"));
    host.Step(3);
    EXPECT_TRUE(engine::Application::IsQuitting());
}

TEST_F(Routing, BackKeyDoesNothingElsewhereOrWhenPrevented) {
    SwitchTo<frametest::SceneAlpha>();
    // The alpha scene is not the home scene, so with no popup to close the key raises no quit
    // question.
    Back();
    EXPECT_EQ(PopupManager::Count(), 0);

    Tonvale::UserConfigs::IsFirstSync.SetValue(false);
    SwitchTo<Tonvale::UI::SceneLobby>();
    PopupManager::ShowPopup<Tonvale::UI::PopupAlert>(Tonvale::UI::PopupAlertArgs("hi"), true, IndicatorFlags::DO_NOT_OVERRIDE);
    // The same popup stays open through two blocked presses, first with input prevented and then
    // with popup loading active. The last press, with both lifted, closes it, which shows that
    // those two conditions were what held it back.
    SceneManager::SetPreventInputEscape(true);
    EXPECT_TRUE(SceneManager::GetPreventInputEscape());
    Back();
    EXPECT_EQ(PopupManager::Count(), 1);
    SceneManager::SetPreventInputEscape(false);
    PopupManager::ActiveLoading();
    Back();
    EXPECT_EQ(PopupManager::Count(), 1);
    PopupManager::InActiveLoading();
    Back();
    EXPECT_EQ(PopupManager::Count(), 0);
}

// Goes through the JSON record like a server answer; the other fields keep the values that the
// record helper gives them.
Tonvale::Models::UserMission Mission(double remainingTime) {
    const nlohmann::json node = tests::nodes::UserMission({{"remainingTime", remainingTime}});
    return Tonvale::Models::UserMission(tests::ParsedJson(node));
}

// In these tests type 0 is the basic membership, whose timer is ignored, and type 1 is one whose
// timer counts.
Tonvale::Models::UserMembershipRecord Membership(int32_t type, double remainingTime) {
    const nlohmann::json node = tests::nodes::UserMembership({{"membershipType", type}, {"remainingTime", remainingTime}});
    return Tonvale::Models::UserMembershipRecord(tests::ParsedJson(node));
}

// The refresh that the timers start asks the loopback server, which answers with `missions`.
class UserTimers : public Routing {
protected:
    // Frames longer than the engine's usual cap, so that one frame can run a timer out.
    void SetUp() override {
        Routing::SetUp();
        // Off the title, which makes its own guest once its intro has played.
        SwitchTo<frametest::SceneAlpha>();
        // The longest frame used below is 0.6 s, so a limit of 1 s lets it through uncut.
        engine::Time::SetMaximumDeltaTime(1.0f);
        // Both host entries point to the loopback server before any user is signed in, so the
        // first refresh already goes there.
        Tonvale::ServerHosts::Set(server.BaseUrl(), server.BaseUrl());
        AnswerRefresh(nlohmann::json::array());
    }
    void TearDown() override {
        // The client is reset while the server, a member of the fixture, still exists; the
        // fixture's members are destroyed after TearDown.
        platform::HttpClient::Reset();
        Routing::TearDown();
    }

    void AnswerRefresh(const nlohmann::json& missions) {
        // The missions sit beside "data" and the memberships inside it. The membership list is
        // empty in each answer, so after a refresh only missions can bring a new timer. Tests call
        // this again to change what later refreshes receive.
        const nlohmann::json envelope = {{"state", 0}, {"message", ""}, {"data", {{"userMemberships", nlohmann::json::array()}}},
                                         {"usermissions", missions}};
        server.On("GET", "/api/refreshUserData", tests::ScriptedReply{200, envelope.dump(), "application/json"});
    }
    // One frame, then a short wait for the server when a refresh is on its way.
    void StepFrame() {
        host.Step();
        platform::HttpClient::Main().WaitForActivity(10);
    }

    tests::LoopbackHttpServer server;

    // The lists are filled before the user becomes the global one, so no frame sees the user
    // without its timers. The returned pointer lets a test watch the refreshing flag.
    std::shared_ptr<Tonvale::User> SignIn(bool guest, std::vector<Tonvale::Models::UserMission> missions,
                                          std::vector<Tonvale::Models::UserMembershipRecord> memberships) {
        auto user = std::make_shared<Tonvale::User>(guest);
        user->SetUserMissions(std::make_shared<std::vector<Tonvale::Models::UserMission>>(std::move(missions)));
        user->UserMembershipRecords = std::make_shared<std::vector<Tonvale::Models::UserMembershipRecord>>(std::move(memberships));
        Tonvale::Global::SetUser(user);
        return user;
    }
};

TEST_F(UserTimers, AnExpiredTimerStartsOneRefresh) {
    struct Case {
        const char* name;
        bool guest;
        std::vector<double> missions;
        std::vector<std::pair<int32_t, double>> memberships;
        bool refresh;
    };
    // Every case runs a single frame of 0.6 s. Timers of 0.5, 0.2 and 0.1 run out within it, while
    // 0.7 has 0.1 s left. The basic membership starts at -5 and still causes no refresh, and a
    // guest gets none even with expired timers.
    const Case cases[] = {
        {"mission runs out", false, {0.5}, {}, true},
        {"two run out in one frame", false, {0.5, 0.1}, {{1, 0.2}}, true},
        {"mission still running", false, {0.7}, {}, false},
        {"guest", true, {0.5}, {{1, 0.1}}, false},
        {"membership runs out", false, {}, {{1, 0.5}}, true},
        {"basic membership is not counted", false, {}, {{0, -5.0}}, false},
    };
    host.SetFrameSeconds(0.6);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Tonvale::Models::UserMission> missions;
        for (double time : c.missions) missions.push_back(Mission(time));
        std::vector<Tonvale::Models::UserMembershipRecord> memberships;
        for (auto [type, time] : c.memberships) memberships.push_back(Membership(type, time));
        // Without a user no new refresh can begin, so the wait below lets the previous case's task
        // finish. A task left over would be counted as this case's own.
        Tonvale::Global::SetUser(nullptr);
        ASSERT_TRUE(host.StepUntil(
            [] {
                platform::HttpClient::Main().WaitForActivity(10);
                return !VodiVoza::LoomTask::IsTaskRunning(VodiVoza::LoomTaskLevel::LEVEL_0);
            },
            100));
        SceneManager::lastUserRefreshEnd.reset();  // each case starts without a recent refresh
        auto user = SignIn(c.guest, missions, memberships);
        // A plain step without the short wait for the server, so that a refresh started in this
        // frame is still running when it is counted.
        host.Step();
        EXPECT_EQ(user->IsUserDataRefreshing, c.refresh);
        // Several timers that run out together start one refresh.
        EXPECT_EQ(VodiVoza::LoomTask::GetTaskCount(VodiVoza::LoomTaskLevel::LEVEL_0), c.refresh ? 1 : 0);
    }
}

// Two missions that run out in the first frame keep the values the server sent; 4 s of frames start
// one refresh of the user's data.
TEST_F(UserTimers, TheFrameNeverWritesTheTimers) {
    // One frame of 0.5 s is longer than the mission timers of 0.2 and 0.4 and the membership timer
    // of 0.3, so they all run out together.
    host.SetFrameSeconds(0.5);
    auto user = SignIn(false, {Mission(0.2), Mission(0.4)}, {Membership(1, 0.3), Membership(0, -1.0)});
    // The refresh replaces the lists with the server's next answer; the ones it sent first stay as they were.
    const auto sentMissions = user->UserMissions();
    // Holding the lists themselves keeps them readable after the refresh has put new ones on the
    // user.
    const auto sentMemberships = user->UserMembershipRecords;
    int32_t refreshes = 0;
    bool wasRefreshing = false;
    // Eight frames of 0.5 s make the 4 s. A refresh is counted where the flag goes from false to
    // true, so one that lasts several frames counts once.
    for (int32_t frame = 0; frame < 8; ++frame) {
        StepFrame();
        if (user->IsUserDataRefreshing && !wasRefreshing) ++refreshes;
        wasRefreshing = user->IsUserDataRefreshing;
    }
    EXPECT_EQ(refreshes, 1);
    // The scripted answer has no missions and no memberships, so no timer is left that could ask a
    // second time.
    EXPECT_EQ(server.RequestCount(), 1u);
    const auto& missions = *sentMissions;
    // Exact comparison is meant here: a countdown written into the record would have turned 0.2
    // into -0.3 after the first frame.
    EXPECT_EQ(missions[0].RemainingTime, 0.2);
    EXPECT_EQ(missions[1].RemainingTime, 0.4);
    EXPECT_EQ((*sentMemberships)[0].RemainingTime, 0.3);
    EXPECT_EQ((*sentMemberships)[1].RemainingTime, -1.0);
}

// A server that answers every refresh with timers already run out is asked again only once the retry
// interval has passed since the previous refresh ended, and then at once.
TEST_F(UserTimers, RefreshesAgainstExpiredAnswersAreSpacedByTheRetryInterval) {
    constexpr double frame = 0.5;
    host.SetFrameSeconds(frame);
    auto user = SignIn(false, {Mission(0.2)}, {});
    user->isReadyToReceiveInfo = true;
    // Every answer is a new list whose timer has run out again.
    AnswerRefresh(nlohmann::json::array({tests::nodes::UserMission({{"remainingTime", -1.0}})}));
    // Times of the frames in which the refreshing flag was seen to rise and to fall. A new rise
    // needs a fall before it, so starts[i] can be paired with ends[i - 1].
    std::vector<double> starts, ends;
    bool wasRefreshing = false;
    // 240 frames of 0.5 s make 120 s. Each round takes the 30 s gap plus a frame or two, so the
    // fourth start falls a little after 90 s and a fifth would come after the loop has ended.
    for (int32_t i = 0; i < 240; ++i) {
        StepFrame();
        const double now = engine::Time::UnscaledTimeAsDouble();
        if (user->IsUserDataRefreshing && !wasRefreshing) starts.push_back(now);
        if (!user->IsUserDataRefreshing && wasRefreshing) ends.push_back(now);
        wasRefreshing = user->IsUserDataRefreshing;
    }
    ASSERT_EQ(starts.size(), 4u);  // 120 s: at once, then every 30 s and a frame or two
    for (std::size_t i = 1; i < starts.size(); ++i) {
        SCOPED_TRACE(i);
        // Measured from the end of the previous refresh and not from its start, because the
        // interval runs from there.
        const double gap = starts[i] - ends[i - 1];
        EXPECT_GE(gap, SceneManager::UserRefreshRetrySeconds);
        // Timers are looked at once per frame, so the start may come up to one frame after the
        // interval has passed.
        EXPECT_LE(gap, SceneManager::UserRefreshRetrySeconds + frame);
    }
    // The value -1 comes from the server and replaced the 0.2 the user signed in with, so the
    // answers did reach the user and the repeated refreshes are caused by them.
    EXPECT_EQ(user->UserMissions()->front().RemainingTime, -1.0);
    EXPECT_EQ(server.RequestCount(), starts.size());
}

// A timer that runs out after a refresh has left another one run out refreshes in that frame: the gap
// is only for the timer the server left run out.
TEST_F(UserTimers, ATimerThatRunsOutAnewRefreshesAtOnceBesideAStaleOne) {
    constexpr double frame = 0.5;
    host.SetFrameSeconds(frame);
    // This timer runs out in the first frame and brings on the first refresh, whose answer sets up
    // the real case.
    auto user = SignIn(false, {Mission(0.2)}, {});
    user->isReadyToReceiveInfo = true;
    // The first answer leaves mission 1 run out and gives mission 2 four seconds.
    AnswerRefresh(nlohmann::json::array({tests::nodes::UserMission({{"pk", 1}, {"remainingTime", -1.0}}),
                                         tests::nodes::UserMission({{"pk", 2}, {"remainingTime", 4.0}})}));
    std::vector<double> starts, ends;
    bool wasRefreshing = false;
    // Ends at the second start or after 40 frames, which is 20 s. That is shorter than the 30 s
    // retry gap, so a second start within the loop cannot come from the stale mission 1.
    for (int32_t i = 0; i < 40 && starts.size() < 2; ++i) {
        StepFrame();
        const double now = engine::Time::UnscaledTimeAsDouble();
        if (user->IsUserDataRefreshing && !wasRefreshing) starts.push_back(now);
        if (!user->IsUserDataRefreshing && wasRefreshing) ends.push_back(now);
        wasRefreshing = user->IsUserDataRefreshing;
    }
    ASSERT_EQ(starts.size(), 2u);
    // The first end is read below as the moment the answer arrived, so it has to exist.
    ASSERT_GE(ends.size(), 1u);
    // Mission 2 runs out four seconds after the answer came, well before the retry gap.
    EXPECT_GE(starts[1] - ends[0], 4.0 - frame);
    // With frames of 0.5 s the two bounds allow 3.5 to 5 s. The slack is there because both times
    // are sampled once per frame.
    EXPECT_LE(starts[1] - ends[0], 4.0 + 2 * frame);
}

TEST_F(Routing, RegainedFocusChecksTheAudioClockOnlyAfterALoss) {
    // The clock check has to be allowed at all, or the flag could stay false for a reason that has
    // nothing to do with focus.
    ASSERT_TRUE(SceneManager::IsCanCheckDspTime);
    // Gaining focus that was not lost changes nothing: no clock check is asked for and the
    // application does not count as paused.
    host.Focus(true);
    host.Step();
    EXPECT_FALSE(SceneManager::IsCheckDspTime);
    EXPECT_FALSE(SceneManager::singleton->isApplicationPaused);

    // The loss marks the application as paused. The regained focus after it clears that mark and
    // asks for the clock check, the step that the first gain skipped.
    host.Focus(false);
    host.Step();
    EXPECT_TRUE(SceneManager::singleton->isApplicationPaused);
    host.Focus(true);
    host.Step();
    EXPECT_TRUE(SceneManager::IsCheckDspTime);
    EXPECT_FALSE(SceneManager::singleton->isApplicationPaused);
}

}  // namespace

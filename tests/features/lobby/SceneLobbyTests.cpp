/*
 * Runs the home scene through its opening steps and its routing, against scripted server replies
 * and a clock fixed at noon on 5 May 2025. The base fixture signs a user in and waits on another
 * scene, so that a test can set the once-only flags and the user's events before it switches to
 * the lobby, which reads them on entry. RunOpening then plays the player: it closes what comes up,
 * returns the titles in order and stops when the scene reports itself ready. The routing fixture
 * starts with those steps done, gets a quiet home scene from ReadyLobby and checks where content
 * types and buttons lead. Popups, settings and the scene manager are reached through static calls,
 * so state left by one entry is visible to the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "features/album/scene/SceneReziAlbum.h"
#include "features/characters/SceneCollection.h"
#include "features/course/SceneDarkArea2.h"
#include "features/course/SceneDarkMoon.h"
#include "features/events/PopupTaskEvent.h"
#include "features/events/PopupTeamCompetitionEventSelectTeam.h"
#include "features/gacha/SceneGacha.h"
#include "features/lab/SceneZuzuLab.h"
#include "features/lobby/ControlLobbyContents.h"
#include "features/lobby/tutorials/ControlLobbyTutorial.h"
#include "features/lobby/LobbyWidgetKit.h"
#include "features/lobby/SceneLobby.h"
#include "features/missions/PopupMission2.h"
#include "features/missions/SceneAchievement.h"
#include "features/shop/PopupShopManager.h"
#include "features/social/PopupFriend.h"
#include "features/social/ControlUserProfileUI.h"
#include "features/social/PopupUserProfile2.h"
#include "ui/kit/interactive/ControlBackgroundGenerator.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "features/songs/ScenePlayList.h"
#include "features/story/player/PopupStory2.h"
#include "features/story/mode/SceneZoveChapterSelect.h"
#include "frame/localisation/L.h"
#include "engine/core/TestHost.h"
#include "ui/kit/text/CRichText.h"
#include "frame/indicator/ControlCurrencyFragmentSlot.h"
#include "frame/indicator/ControlIndicatorUserProfile.h"
#include "frame/indicator/ControlIndicatorCurrency.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "models/catalogue/Pack.h"
#include "models/events/AllPlayerCoopPointGatheringEvent.h"
#include "models/events/TaskEvent.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "play/field/PlaySoundKit.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"

namespace {

using Tonvale::LobbyContentType;
using Tonvale::UserConfigs;
using Tonvale::UI::PopupManager;
using Tonvale::UI::SceneLobby;
using VodiVoza::UI::SceneManager;

// The event dates below are chosen around this moment, and the hour stamps are counted back from
// it.
const engine::DateTime kHomeNow(2025, 5, 5, 12, 0, 0, engine::DateTimeKind::Utc);

// A prologue of one row that waits for a tap.
constexpr std::string_view kPrologueRow = "key,en\nprologue.0.0.0.stop.await.sleep.10,-\n";

// One tick is 100 nanoseconds, so 36000000000 ticks make an hour. For the fixed moment this gives
// 20213 days * 24 + 12 = 485124, the same unit as the stored "ignore" stamps.
int32_t HomeHoursNow() { return static_cast<int32_t>((kHomeNow.Ticks() - engine::DateTime::UnixEpochTicks) / 36000000000LL); }

class HomeSceneTest : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        engine::Clock::SetFixed(kHomeNow);
        StartGame();
        // Leaves the scene that start-up ended on, so that the later switch to the lobby is a
        // fresh entry made after the test has set its flags.
        SwitchTo<frametest::SceneAlpha>();
        user = SignedInUser();
        // Empty but successful replies: the opening can ask for notices and report the prologue
        // without an alert appearing among the popups.
        server.On("GET", "/api/notice", apitest::Reply({{"notices", nlohmann::json::array()}}));
        server.On("POST", "/api/prologue/achieve", apitest::Reply({{"achievedList", nlohmann::json::array()}}));
        // A row of the prologue, so that its popup stays open until the test closes it.
        Tonvale::L::Add({reinterpret_cast<const uint8_t*>(kPrologueRow.data()), kPrologueRow.size()});
    }
    void TearDown() override {
        // The clock is fixed through a static call and would stay fixed for later tests in the
        // same process.
        engine::Clock::Reset();
        ApiTest::TearDown();
    }

    // Two released task events around an ended one, a cooperative event and a team competition without
    // the player's team.
    void FillHomeEvents() {
        // At the fixed clock event 1 is running, event 2 ended on 30 April, and event 3 has twelve
        // hours left before midnight on 6 May. The opening should therefore show 1 and 3 and pass
        // over 2, though it stands between them.
        user->TaskEvents = lobbytest::EventRecords<Tonvale::Models::TaskEvent>({
            tests::nodes::TaskEvent({{"pk", 1}, {"startDate", "2025-05-01T00:00:00Z"}, {"endDate", "2025-05-30T00:00:00Z"}}),
            tests::nodes::TaskEvent({{"pk", 2}, {"startDate", "2025-04-01T00:00:00Z"}, {"endDate", "2025-04-30T00:00:00Z"}}),
            tests::nodes::TaskEvent({{"pk", 3}, {"startDate", "2025-05-01T00:00:00Z"}, {"endDate", "2025-05-06T00:00:00Z"}}),
        });
        user->AllPlayerCoopPointGatheringEvents = lobbytest::EventRecords<Tonvale::Models::AllPlayerCoopPointGatheringEvent>(
            {tests::nodes::AllPlayerCoopPointGatheringEvent({{"pk", 8}})});
        user->TeamCompetitionEvent =
            std::make_shared<Tonvale::Models::TeamCompetitionEvent>(tests::ParsedJson(tests::nodes::TeamCompetitionEvent({})));
    }
    // Every once-only step already done.
    static void SkipFirsts() {
        // These flags are true while their step is still to come, so false means done.
        UserConfigs::FirstPrologue2.SetValue(false);
        UserConfigs::IsFirstSync.SetValue(false);
        UserConfigs::IsFirstLobby.SetValue(false);
    }

    // Steps through the opening: each popup on top is noted and closed, the tutorial noted and ended,
    // until the scene is ready. Each note says whether the scene was ready then.
    std::vector<std::string> RunOpening(int frames = 900) {
        std::vector<std::string> seen;
        // Handles at most one thing per call, then returns false so that the scene gets a frame to
        // react. The wait ends only when no popup is on top, no tutorial is running and the scene
        // says it is ready.
        StepUntil([&] {
            SceneLobby* lobby = Current<SceneLobby>();
            // There is no current lobby while the switch is still under way.
            if (!lobby) return false;
            if (Tonvale::UI::Popup* popup = PopupManager::GetCurrentPopup()) {
                std::string name = popup->PopupTitle();
                // The story is watched to its end: a tap on each held row, and it closes by itself.
                if (auto* story = dynamic_cast<Tonvale::UI::PopupStory2*>(popup)) {
                    // The story stays open for many frames, unlike the popups closed below, so it
                    // is noted only when it is not already the last entry.
                    if (seen.empty() || seen.back() != name) seen.push_back(name);
                    // Taps only while a row is being held.
                    if (story->isProgressing) story->ButtonProgress->onClick.Invoke();
                    return false;
                }
                // All task events share one popup title, so the event's ID is added to tell them
                // apart, as in "event_mission:3".
                if (auto* task = dynamic_cast<Tonvale::UI::PopupTaskEvent*>(popup); task && task->currentTaskEvent)
                    name += ":" + std::to_string(task->currentTaskEvent->ID);
                // The expected lists hold plain names, so a popup that appears after the scene has
                // declared itself ready makes the comparison fail.
                if (lobby->LobbyReady) name += " (ready)";
                seen.push_back(name);
                // Stands in for the player's choice. The team is stored before the popup closes,
                // so whatever the opening does next already finds it.
                if (chooseTeam && dynamic_cast<Tonvale::UI::PopupTeamCompetitionEventSelectTeam*>(popup))
                    user->UserTeamCompetitionEvent = std::make_shared<Tonvale::Models::UserTeamCompetitionEvent>(
                        tests::ParsedJson(tests::nodes::UserTeamCompetitionEvent({})));
                popup->Close();
                return false;
            }
            // The tutorial is an object of the scene and not a popup, so it is recognised by being
            // active. Comparing with the last entry keeps it from being noted twice if it needs a
            // few frames to go away.
            if (lobby->ControlLobbyTutorial && lobby->ControlLobbyTutorial->GetGameObject().ActiveInHierarchy() &&
                (seen.empty() || seen.back() != "tutorial")) {
                seen.push_back(lobby->LobbyReady ? "tutorial (ready)" : "tutorial");
                lobby->ControlLobbyTutorial->TutorialEnd();
                return false;
            }
            return lobby->LobbyReady;
        }, frames);
        // The list is returned even if the frames ran out first, so a test that depends on
        // readiness has to check LobbyReady itself.
        return seen;
    }
    // Counts over the whole test, as the request record is not cleared between entries. An
    // unchanged number after a second entry means that nothing more was sent.
    size_t Posts(const std::string& path) const {
        size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Method == "POST" && request.Path == path) ++count;
        return count;
    }
    // The key alone does not show that anything sounds, so the audio source is asked first.
    // Without playing music the result is an empty string.
    static std::string PlayingBgm() {
        auto& manager = *SceneManager::singleton;
        return manager.AudioSourceBGM && manager.AudioSourceBGM->IsPlaying() ? manager.prevBgm : std::string();
    }

    std::shared_ptr<Tonvale::User> user;
    // The team selection chooses a team when it closes.
    bool chooseTeam = false;
};

TEST_F(HomeSceneTest, ANewMembersFirstEntryShowsEachOpeningStepInOrderAndIsReadyOnlyAfterAll) {
    FillHomeEvents();
    chooseTeam = true;
    SwitchTo<SceneLobby>();
    SceneLobby* lobby = Current<SceneLobby>();
    ASSERT_NE(lobby, nullptr);
    // Checked before any further frame: from the moment of entry the scene is not ready and
    // touches are blocked.
    EXPECT_FALSE(lobby->LobbyReady);
    EXPECT_TRUE(lobby->ControlPreventTouch->IsPreventActive());
    const auto seen = RunOpening();
    // The once-only steps come first, then the team question, the notice and the events. No name
    // carries "(ready)", so the scene became ready only after the last one.
    EXPECT_EQ(seen, (std::vector<std::string>{"story", "setting_detail_sync", "tutorial", "team_competition_event_select_team", "notice", "event_mission:1",
                                              "event_mission:3", "allplaycooppointgatheringevent", "team_competition_event"}));
    ASSERT_TRUE(lobby->LobbyReady);
    EXPECT_FALSE(lobby->ControlPreventTouch->IsPreventActive());
    EXPECT_EQ(Posts("/api/prologue/achieve"), 1u) << "the prologue was watched to its end";
    EXPECT_FALSE(UserConfigs::FirstPrologue2.Value());
    EXPECT_FALSE(UserConfigs::IsFirstLobby.Value());
    EXPECT_TRUE(user->NoticeShown);

    // The second entry of the same sign-in shows none of the once-only steps, nor the notices.
    user->UserTeamCompetitionEvent = nullptr;
    // With the team record removed and no choice made, the team question has to return: it depends
    // on the user's record and not on a once-only flag.
    chooseTeam = false;
    SwitchTo<frametest::SceneAlpha>();
    SwitchTo<SceneLobby>();
    const auto again = RunOpening();
    EXPECT_EQ(again, std::vector<std::string>{"team_competition_event_select_team"});
    EXPECT_EQ(Posts("/api/prologue/achieve"), 1u);
}

TEST_F(HomeSceneTest, ASkippedPrologueOrOneAlreadyAchievedSendsNoRequestAndAFailureIsShown) {
    // With these two flags and the notices out of the way, the prologue is the only step left.
    UserConfigs::IsFirstSync.SetValue(false);
    UserConfigs::IsFirstLobby.SetValue(false);
    user->NoticeShown = true;
    SwitchTo<SceneLobby>();
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupStory2>(); }));
    auto* story = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupStory2>();
    EXPECT_EQ(story->StoryKey, "prologue.0.0");
    EXPECT_FALSE(story->isScenePreviewPlaying);
    EXPECT_TRUE(story->isCanSkip);
    // Skipping takes two steps: the button opens a yes/no question, and only the yes closes the
    // story.
    story->ButtonSkip->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupYesNo>(); }));
    PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupYesNo>()->ButtonYes->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<Tonvale::UI::PopupStory2>(); }));
    // The rest of the opening still runs to its end after a skip, with nothing more to show. The
    // prologue is credited only for watching, hence no request below.
    EXPECT_EQ(RunOpening(), std::vector<std::string>{});
    EXPECT_EQ(Posts("/api/prologue/achieve"), 0u);

    // A failed grant shows the server's message and the opening goes on.
    UserConfigs::FirstPrologue2.SetValue(true);
    server.On("POST", "/api/prologue/achieve",
              tests::ScriptedReply{400, R"({"state":400,"message":"no prologue","data":null})", "application/json"});
    SwitchTo<frametest::SceneAlpha>();
    SwitchTo<SceneLobby>();
    // This time RunOpening taps the story through to its end, which sends the request. The refusal
    // comes up as an alert, and closing it lets the opening go on.
    EXPECT_EQ(RunOpening(), (std::vector<std::string>{"story", "alert"}));
    EXPECT_EQ(Posts("/api/prologue/achieve"), 1u);
}

// With no row in the tables the prologue closes by itself, ended and not skipped, and earns its achievement.
TEST_F(HomeSceneTest, APrologueWithoutRowsClosesByItselfAndIsCredited) {
    // Takes out the row that the fixture's set-up added, so that the story finds nothing to play.
    Tonvale::L::Remove({reinterpret_cast<const uint8_t*>(kPrologueRow.data()), kPrologueRow.size()});
    UserConfigs::IsFirstSync.SetValue(false);
    UserConfigs::IsFirstLobby.SetValue(false);
    user->NoticeShown = true;
    SwitchTo<SceneLobby>();
    // It closes within its own set-up, ended and not skipped, so the prologue is credited.
    ASSERT_TRUE(StepUntil([] {
        // Waits without RunOpening, which would tap or close popups itself. The scene has to
        // become ready with no help.
        const SceneLobby* lobby = Current<SceneLobby>();
        return lobby && lobby->LobbyReady;
    }, 300));
    EXPECT_EQ(PopupManager::Count(), 0u);
    EXPECT_EQ(Posts("/api/prologue/achieve"), 1u);
    EXPECT_FALSE(UserConfigs::FirstPrologue2.Value());
}

TEST(StoryKeys, PrepositionPackAndChapterJoinedByDots) {
    EXPECT_EQ(Tonvale::UI::PopupStory2Args("prologue", "0", 0, false, true).StoryKey, "prologue.0.0");
    // A pack given as text is put into lower case: "Initium-2" becomes "initium-2".
    EXPECT_EQ(Tonvale::UI::PopupStory2Args("zove", "Initium-2", 3, false, true).StoryKey, "zove.initium-2.3");
    const auto pack = std::make_shared<const Tonvale::Models::Pack>(
        tests::ParsedJson(tests::nodes::Pack({{"pk", 7}, {"packItemKey", "Pack.Lab"}})));
    // A pack given as a model contributes its item key without the leading "Pack." and keeps its
    // capitals: "Pack.Lab" becomes "Lab".
    EXPECT_EQ(Tonvale::UI::PopupStory2Args("labstory", pack, 2, true, true).StoryKey, "labstory.Lab.2");
}

TEST_F(HomeSceneTest, AGuestGetsOnlyTheCalibrationAndTheLobbyMusic) {
    user->IsGuest = true;
    // The events are filled in on purpose: a guest must see none of them, neither as popups nor as
    // children of the event generator.
    FillHomeEvents();
    SwitchTo<SceneLobby>();
    EXPECT_EQ(RunOpening(), std::vector<std::string>{"setting_detail_sync"});
    EXPECT_FALSE(UserConfigs::IsFirstSync.Value()) << "the popup clears it when it is made";
    EXPECT_EQ(PlayingBgm(), "bgm/lobby");
    // The member's steps are left pending rather than marked as done, so they can still be shown
    // later.
    EXPECT_TRUE(UserConfigs::FirstPrologue2.Value());
    EXPECT_TRUE(UserConfigs::IsFirstLobby.Value());
    EXPECT_FALSE(user->NoticeShown);
    EXPECT_EQ(Current<SceneLobby>()->ControlLobbyEventGenerator->GetGameObject().ChildCount(), 0);
}

TEST_F(HomeSceneTest, TheNoticesWaitMoreThanADayAfterTheyWereHidden) {
    SkipFirsts();
    // Stamps the task events' own gate with the current hour, so that only the notices vary
    // between the rows.
    UserConfigs::IgnoreTaskEventStartup.SetValue(HomeHoursNow());
    struct Case {
        int32_t hoursAgo;
        bool offered;
    };
    // The stored stamps are 485124 - 24 = 485100 and 485124 - 25 = 485099. Exactly a day is still
    // too early; the first full hour beyond it shows the notices again.
    for (const Case c : {Case{24, false}, Case{25, true}}) {
        SCOPED_TRACE(c.hoursAgo);
        // The row before has set this, and it would keep the notices away whatever the stamp says.
        user->NoticeShown = false;
        UserConfigs::IgnoreEventStartup.SetValue(HomeHoursNow() - c.hoursAgo);
        SwitchTo<frametest::SceneAlpha>();
        SwitchTo<SceneLobby>();
        EXPECT_EQ(RunOpening(), c.offered ? std::vector<std::string>{"notice"} : std::vector<std::string>{});
        // The mark is set even when the hidden notices were not offered, so the question is
        // settled once per sign-in.
        EXPECT_TRUE(user->NoticeShown);
    }
}

TEST_F(HomeSceneTest, TheTutorialButtonReplaysTheTutorialAtAnyTime) {
    SkipFirsts();
    user->NoticeShown = true;
    SwitchTo<SceneLobby>();
    EXPECT_TRUE(RunOpening().empty());
    SceneLobby* lobby = Current<SceneLobby>();
    // The first-lobby flag is already off here, so the tutorial appears because of the button and
    // not as part of the opening.
    lobby->ButtonTutorial->onClick.Invoke();
    host.Step(2);
    EXPECT_TRUE(lobby->ControlLobbyTutorial->GetGameObject().ActiveInHierarchy());
    lobby->ControlLobbyTutorial->TutorialEnd();
    host.Step(3);
    // ActiveSelf looks at the tutorial's own switch, so it must have been turned off itself and
    // not merely lie under a hidden parent. The check above needs the parents to be active too.
    EXPECT_FALSE(lobby->ControlLobbyTutorial->GetGameObject().ActiveSelf());
}

// ---- Routing ----

class HomeRouting : public HomeSceneTest {
protected:
    void SetUp() override {
        HomeSceneTest::SetUp();
        SkipFirsts();
        user->NoticeShown = true;
        // The enter sound is loaded ahead, because the routing test reads the played sounds
        // straight after the action, with no frame in between.
        playsound::CacheSfx({"sfx/sfx_button_enter"});
        // The chapter select's first-visit guide would stay open over the walk.
        Tonvale::UserConfigs::ZoveChapterSelectGuideFirst.SetValue(false);
        // The lab loads its lists when it opens.
        server.On("GET", "/api/lab", apitest::Reply({{"labProducts", nlohmann::json::array()}, {"userLabProducts", nlohmann::json::array()},
                                                     {"labMissions", nlohmann::json::array()}, {"userLabMissions", nlohmann::json::array()}}));
    }
    // Gives a home scene that is ready with nothing open over it. The wait on a condition that
    // never holds just lets 20 frames pass, so that late alerts appear before they are closed.
    // Call it again after leaving the home and use the new reference.
    SceneLobby& ReadyLobby() {
        SwitchTo<frametest::SceneAlpha>();
        // What a scene visited before left open (its questions, the alerts of its requests that go
        // unanswered here) is not the home's.
        StepUntil([] { return false; }, 20);
        PopupManager::CloseAllPopup();
        host.Step(2);
        SwitchTo<SceneLobby>();
        EXPECT_EQ(RunOpening(), std::vector<std::string>{});
        return *Current<SceneLobby>();
    }
    // Being static, it can be stored in the routing table as a plain function pointer, one for
    // each scene type.
    template <class T>
    static bool Is() {
        return SceneManager::IsCurrentSceneVisited<T>();
    }
};

TEST_F(HomeRouting, EachContentTypeLeavesForItsSceneAfterTheSoundAndTheLeaveAnimation) {
    using Check = bool (*)();
    struct Case {
        int32_t type;
        Check scene;
    };
    // The numbers are the raw values of the content types, cast back below, so the table also pins
    // the numbering.
    const Case routes[] = {
        {0, &Is<Tonvale::UI::ScenePlayList>},         {2, &Is<Tonvale::UI::SceneZoveChapterSelect>},
        {3, &Is<Tonvale::UI::SceneReziAlbum>},        {4, &Is<Tonvale::UI::SceneGacha>},
        {5, &Is<Tonvale::UI::SceneDarkArea2>},        {6, &Is<Tonvale::UI::SceneZuzuLab>},
        {7, &Is<Tonvale::UI::SceneCollection>},       {12, &Is<Tonvale::UI::SceneAchievement>},
        {14, &Is<Tonvale::UI::SceneDarkMoon>},
    };
    for (const Case& c : routes) {
        SCOPED_TRACE(c.type);
        SceneLobby& lobby = ReadyLobby();
        // Reading the list also empties it. This call throws away what earlier steps played, so
        // the next one holds only the sound of the action.
        playsound::PlayedSfx();
        lobby.ContentAction(static_cast<LobbyContentType>(c.type));
        EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx/sfx_button_enter"});
        // Touches are blocked in the same call, before any frame, so a second tap cannot start
        // another route during the leave animation.
        EXPECT_TRUE(lobby.ControlPreventTouch->IsPreventActive());
        host.Step(3);
        ASSERT_TRUE(Current<SceneLobby>()) << "the corner groups run backwards first";
        ASSERT_TRUE(StepUntil([&] { return c.scene(); }, 120));
    }
}

TEST_F(HomeRouting, TheOtherTypesStayOnTheHomeScene) {
    SceneLobby& lobby = ReadyLobby();
    // None of these values has a destination here. Sixty frames give a wrong route time to show
    // itself, while the popups further down need only three.
    for (int32_t type : {1, 9, 10, 11, 13, 16}) {
        SCOPED_TRACE(type);
        lobby.ContentAction(static_cast<LobbyContentType>(type));
        host.Step(60);
        // Compares addresses, so leaving and coming back to a new home scene would not pass.
        EXPECT_EQ(Current<SceneLobby>(), &lobby);
        EXPECT_EQ(PopupManager::Count(), 0);
    }

    // Multi play opens the friend rooms without waiting; the shop its music tab.
    lobby.ContentAction(LobbyContentType::MULTIPLAY);
    host.Step(3);
    auto* friends = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupFriend>();
    ASSERT_NE(friends, nullptr);
    EXPECT_EQ(friends->currentFriendTabState, Tonvale::FriendTabType::FRIEND_MULTIPLAY_ROOMLIST);
    friends->Close();
    host.Step(2);
    lobby.ContentAction(LobbyContentType::SHOP);
    host.Step(3);
    auto* shop = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupShopManager>();
    ASSERT_NE(shop, nullptr);
    // A cast to a reference throws if the shop was opened with arguments of another type, which
    // fails the test instead of reading a wrong object.
    const auto& shopArgs = dynamic_cast<const Tonvale::UI::PopupShopManagerArgs&>(*shop->OpenedWith);
    EXPECT_EQ(shopArgs.ShopTabType, Tonvale::ShopTabType::MUSIC);
    EXPECT_EQ(shopArgs.TargetAction, "");
    EXPECT_EQ(shopArgs.TargetProductID, 0);
    EXPECT_EQ(Current<SceneLobby>(), &lobby);
}

TEST_F(HomeRouting, AContentButtonHandsItsTypeToTheRouting) {
    SceneLobby& lobby = ReadyLobby();
    // Goes through the button and not through ContentAction. It must reach the same scene as type
    // 2 in the table above.
    lobby.ControlLobbyStoryMode->ButtonSelf->onClick.Invoke();
    EXPECT_TRUE(StepUntil([] { return Is<Tonvale::UI::SceneZoveChapterSelect>(); }, 120));
}

TEST_F(HomeRouting, TheOwnProfileHidesTheSceneUntilItCloses) {
    server.On("GET", "/api/public/user/77/profile",
              apitest::Reply({{"userProfile", tests::nodes::UserProfile({{"UserPk", 77}, {"uid", 7}})}, {"userPublicProfile", nlohmann::json::object()}}));
    SceneLobby& lobby = ReadyLobby();
    // The handle is kept because the task covers the whole visit: it is done only after the
    // profile has closed and the home scene is restored.
    engine::TaskHandle opening = engine::Run(lobby.OpenMyProfile());
    // The task runs up to its first wait inside this call, so the scene is already marked as not
    // ready before a frame has passed.
    EXPECT_FALSE(lobby.LobbyReady);
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupUserProfile2>(); }, 120));
    auto* profile = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupUserProfile2>();
    // The popup counts its own touch blocks. Acting before the count is back to zero would let the
    // tap on the back button be swallowed.
    ASSERT_TRUE(StepUntil([&] { return profile->PreventCount == 0; }, 600));
    // The editor shows its own copy of the home scene's background, and refreshes the home scene through its action.
    ASSERT_TRUE(profile->Background);
    EXPECT_NE(profile->Background.Get(), lobby.ControlBackground.Get());
    ASSERT_TRUE(profile->ActionRefresh);
    profile->ActionRefresh();
    // A refresh while the profile is open must not declare the home scene ready; that has to wait
    // for the close.
    EXPECT_FALSE(lobby.LobbyReady);
    // Its back button leads home.
    host.Tap(engine::TestHost::ScreenCentre(profile->UI->ButtonBack->GetGameObject()));
    ASSERT_TRUE(StepUntil([&] { return opening.IsDone(); }, 300));
    EXPECT_TRUE(lobby.LobbyReady);
    EXPECT_FALSE(lobby.ControlPreventTouch->IsPreventActive());
}

// The home buttons lead to built screens: the achievements scene's close button and the back key both
// lead home, and the home scene takes touches again after either.
TEST_F(HomeRouting, EveryScreenBehindTheHomeHasABackWay) {
    using ButtonOf = std::function<engine::GameObject*(SceneLobby&)>;
    // The button is kept as a function and not as a pointer, so it is looked up again for every
    // pass.
    struct Way {
        const char* name;
        ButtonOf button;
    };
    server.On("GET", "/api/achievement/grouped", apitest::Reply({{"achievements", nlohmann::json::array()}}));
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "achievements, back key" : "achievements, close button");
        SceneLobby& home = ReadyLobby();
        host.Tap(engine::TestHost::ScreenCentre(home.ControlLobbyAchievement->ButtonSelf->GetGameObject()));
        Tonvale::UI::SceneAchievement* achievements = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (achievements = Current<Tonvale::UI::SceneAchievement>()) != nullptr; }, 300));
        // Waits for the server's answer, not for content: the scripted reply holds an empty list,
        // yet the value is then set.
        ASSERT_TRUE(StepUntil([&] { return achievements->AchievementGroups.has_value(); }));
        host.Step(2);
        if (byKey)
            host.TapKey(engine::KeyCode::Escape);
        else
            host.Tap(engine::TestHost::ScreenCentre(achievements->ButtonClose->GetGameObject()));
        ASSERT_TRUE(StepUntil([] { return Current<SceneLobby>() != nullptr; }, 300));
        // Coming back is a new entry of the home scene. RunOpening waits until it is ready and
        // would report any step shown a second time.
        EXPECT_TRUE(RunOpening().empty());
    }
    // This slot belongs to the indicator shared by the scenes and not to the lobby; the parameter
    // is there only to fit the signature. Any missing link gives null, which the ASSERT in the
    // loop reports.
    const auto currencySlot = [](SceneLobby&) -> engine::GameObject* {
        auto* currency = Tonvale::UI::Indicator::singleton->ControlIndicatorCurrency.Get();
        return currency && currency->ControlCurrencyFragment && currency->ControlCurrencyFragment->ButtonObtain
                   ? &currency->ControlCurrencyFragment->ButtonObtain->GetGameObject()
                   : nullptr;
    };
    // The back key, or a tap on the screen's own way back.
    const auto leave = [this](bool byKey, const engine::GameObject& button) {
        if (byKey)
            host.TapKey(engine::KeyCode::Escape);
        else
            host.Tap(engine::TestHost::ScreenCentre(button));
    };
    // Popups open over the home scene without leaving it, so this one reference serves all
    // remaining passes, and comparing addresses shows that the scene was not replaced.
    SceneLobby& lobby = ReadyLobby();
    // The mission popup is built: its close button and the back key both lead home.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "missions, back key" : "missions, close button");
        // The pass before may have just closed its popup, so the scene is given time to become
        // ready before the next tap.
        ASSERT_TRUE(StepUntil([&] { return lobby.LobbyReady; }, 300));
        host.Tap(engine::TestHost::ScreenCentre(lobby.ControlLobbyPeriodicMission->ButtonSelf->GetGameObject()));
        Tonvale::UI::PopupMission2* missions = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (missions = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupMission2>()) != nullptr; }, 300));
        // The list is still loading while this flag is set, so leaving is tried only after it
        // clears.
        ASSERT_TRUE(StepUntil([&] { return !missions->isRefreshing; }, 300));
        host.Step(2);
        leave(byKey, missions->ButtonClose->GetGameObject());
        ASSERT_TRUE(StepUntil([] { return PopupManager::Count() == 0; }, 300));
        EXPECT_EQ(Current<SceneLobby>(), &lobby);
    }
    // The shop is built: the back key leaves it open and its back button leads home.
    const Way shops[] = {{"shop", [](SceneLobby& l) { return &l.ControlLobbyShop->ButtonSelf->GetGameObject(); }},
                         {"currency slot", currencySlot}};
    for (const Way& way : shops)
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(std::string(way.name) + (byKey ? ", back key first" : ", back button"));
            engine::GameObject* button = way.button(lobby);
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(StepUntil([&] { return lobby.LobbyReady; }, 300));
            host.Tap(engine::TestHost::ScreenCentre(*button));
            ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupShopManager>(); }, 300));
            host.Step(30);
            auto* shop = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupShopManager>();
            ASSERT_TRUE(shop);
            if (byKey) {
                host.TapKey(engine::KeyCode::Escape);
                host.Step(5);
                // The same pointer is expected, so a shop that closed and opened again would not
                // pass either.
                ASSERT_EQ(PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupShopManager>(), shop) << "the back key leaves the shop open";
            }
            // The way out is the button in both passes, since the key has just been shown to leave
            // the shop open. An empty popup list then proves that nothing else was left above the
            // home scene.
            leave(false, shop->ButtonBack->GetGameObject());
            ASSERT_TRUE(StepUntil([] { return PopupManager::Count() == 0; }, 300));
            EXPECT_EQ(Current<SceneLobby>(), &lobby);
        }
}

}  // namespace

// The team competition's screens against a loopback server: the event popup's standing and final result
// presentations and what it keeps of them, a player without a team, the refresh's cool-down and failure,
// the top three; the team choice with its recommended team, music, detail and confirmed choice; and the
// team detail's ranking-band titles and reward picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/render/ScreenCapture.h"
#include "engine/audio/AudioSource.h"
#include "features/events/ControlCompetitionTeamMissionManager.h"
#include "features/events/ControlTeamCompetitionTeamDetail.h"
#include "features/events/PopupTeamCompetitionEvent.h"
#include "features/events/PopupTeamCompetitionEventSelectTeam.h"
#include "features/events/TeamCompetitionEventHelper.h"
#include "features/events/TeamCompetitionScreensTemplates.h"
#include "features/events/teamcompetition/ControlTeamCompetitionBackground.h"
#include "features/events/teamcompetition/ControlTeamCompetitionRankingItem.h"
#include "features/events/teamcompetition/ControlTeamCompetitionResult.h"
#include "features/events/teamcompetition/ControlTeamCompetitionSymbolCharacter.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "features/events/teamcompetition/ControlTeamCompetitionUserProgress.h"
#include "features/lobby/tutorials/PopupGuideBase.h"
#include "features/story/characters/ControlCharacterBase.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/indicator/ControlProfileItemBase.h"
#include "frame/indicator/ControlProfileItemTitle.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Util.h"
#include "models/events/CompetitionTeam.h"
#include "models/events/CompetitionTeamMission.h"
#include "models/events/CompetitionTeamRankingReward.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/events/TeamCompetitionEventInfo.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "models/items/Item.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace {

namespace Models = Tonvale::Models;
using json = nlohmann::json;
using Tonvale::Helper::TeamCompetitionEventHelper;
using Tonvale::UI::ControlCompetitionTeamDetail;
using Tonvale::UI::PopupAlert;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupTeamCompetitionEvent;
using Tonvale::UI::PopupTeamCompetitionEventSelectTeam;
using Tonvale::UI::PopupYesNo;
using VodiVoza::UI::IndicatorFlags;

// Real popups run in a stepped host while a scripted server answers them. TeamScreens prepares the
// game, the user and a frozen clock; a test then sets the team and the reply, opens a popup, steps
// frames until a condition holds, and reads widgets, saved days and the server's request log. The
// reply has to be in place before the opening, because the opening sends the request. Frames do
// not move the frozen clock, so a cool-down passes only through Later. TeamChoice and TeamDetail
// build on the same fixture for the choice popup and for the detail alone.
constexpr const char* kEventPath = "/api/teamCompetitionEvent";
constexpr const char* kSelectPath = "/api/teamCompetitionEvent/selectTeam";
// The two moments lie on either side of the end of play: on 3 May teams still play, while on 15
// May play is over and rewards are still open.
const engine::DateTime kPlayWindow(2025, 5, 3, 12, 0, 0, engine::DateTimeKind::Utc);
const engine::DateTime kRewardWindow(2025, 5, 15, 12, 0, 0, engine::DateTimeKind::Utc);

// The id is what ties a row to a player. Nicknames are passed on unchanged, so a test may repeat
// one or put markup in it.
json ScreensRow(int64_t userID, const std::string& nickname, int64_t point) {
    return tests::nodes::RankingTeamCompetitionEvent({{"UserPk", userID}, {"nickname", nickname}, {"point", point}, {"titleKey", ""}, {"iconKey", ""},
                                                      {"iconBorderKey", ""}});
}

// The leader is a team id, which decides between win and defeat against the joined team. The day
// is compared with the saved one, and final selects the closing presentation.
json StandingOf(int32_t leader, int32_t day, bool final) {
    return tests::nodes::TeamCompetitionEventResult({{"superiorityTeamPk", leader}, {"day", day}, {"isFinalResult", final}});
}

// A reply with `data` and the piggy-backed `keys` beside it.
tests::ScriptedReply ChoiceReply(const json& data, const json& keys) {
    // The extra keys are merged at the top level, as siblings of data and not inside it. A key
    // named state, message or data would replace the one set here.
    json envelope = {{"state", 0}, {"message", ""}, {"data", data}};
    envelope.update(keys);
    return tests::ScriptedReply{200, envelope.dump(), "application/json"};
}

// Members set up in SetUp can be changed by a test until it opens a popup. The helpers that wait
// use ASSERT or EXPECT inside themselves; a failed ASSERT leaves just the helper, and the calling
// test goes on.
class TeamScreens : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        engine::Screen::SetSurface(1280, 720, 96.0f);
        // The handler does nothing, so a change of resolution asked for by the game leaves the
        // 1280 by 720 surface as it is.
        engine::Screen::SetResolutionHandler([](int32_t, int32_t, engine::FullScreenMode) {});
        // The clock must match the initial value of now, because Later counts on from that member
        // and not from the clock.
        engine::Clock::SetFixed(kPlayWindow);
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        Tonvale::UserConfigs::Language.SetValue("en");
        user = SignedInUser();
        user->NickName = "nick";
        user->isReadyToReceiveInfo = true;
        Event({});
        user->CompetitionTeams = tests::nodes::Records<Models::CompetitionTeam>(
            R"([{"pk": 1, "teamKey": "dawn", "symbolItemKey": "character.oruna_party"}, {"pk": 2, "teamKey": "dusk", "symbolItemKey": "character.zove"}])",
            tests::nodes::CompetitionTeam);
        // The title keys have category 400 and fragment has category 1, which lets the ranking
        // bands mix rewards that give a title with rewards that do not. The two character keys are
        // the ones that the teams name as their symbols.
        user->Items = tests::nodes::Records<Models::Item>(
            R"([{"pk": 1, "key": "fragment", "category": 1}, {"pk": 2, "key": "character.oruna_party", "category": 200},
                {"pk": 3, "key": "character.zove", "category": 200}, {"pk": 4, "key": "title.first", "category": 400},
                {"pk": 5, "key": "title.second", "category": 400}, {"pk": 6, "key": "title.third", "category": 400},
                {"pk": 7, "key": "title.extra", "category": 400}])",
            tests::nodes::Item);
        // A title's template is named after its item key with "profile_item." in front. TitleOf
        // later reads that name from the placed object, so the names here and the expected titles
        // have to agree.
        for (const char* title : {"profile_item.title.first", "profile_item.title.second", "profile_item.title.third", "profile_item.title.extra"})
            engine::TemplateRegistry::Main().Register(title, [](engine::GameObject& root) {
                auto& item = root.AddComponent<Tonvale::UI::ControlProfileItemTitle>();
                // The template is built in code, so its text has to be created and assigned here;
                // no other line in it would set TextTitle.
                item.TextTitle = &engine::GameObject::CreateUI("Text", &root)->AddComponent<Tonvale::UI::CRichText>();
            });
    }
    void TearDown() override {
        engine::Clock::Reset();
        ApiTest::TearDown();
    }
    void Event(const json& fields) {
        json all = {{"eventKey", "starfall"}};
        // Event({}) passes a null json, because empty braces call the default constructor, and
        // update would throw on null. In that case the event keeps just the key "starfall". Fields
        // that are given win over that key, as with "nosuchevent".
        if (fields.is_object()) all.update(fields);
        user->TeamCompetitionEvent = std::make_shared<Models::TeamCompetitionEvent>(tests::ParsedJson(tests::nodes::TeamCompetitionEvent(all)));
    }
    // The team choice tests never call this, so they start from a user without a team record.
    void Join(int32_t team, int64_t point) {
        user->UserTeamCompetitionEvent = std::make_shared<Models::UserTeamCompetitionEvent>(
            tests::ParsedJson(tests::nodes::UserTeamCompetitionEvent({{"selectedTeamPk", team}, {"point", point}})));
    }
    // A second call replaces the reply for the same path, which is how a test moves from one day's
    // standing to the next.
    void Serve(const json& data) { server.On("GET", kEventPath, apitest::Reply(data)); }
    size_t Sent(const char* path) const {
        size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Path == path) ++count;
        return count;
    }
    // Lets the held information age past the refresh's cool-down.
    void Later(int seconds) {
        // The seconds add up over calls: Later(60) and then Later(120) put the clock 180 s past
        // the start.
        now = now + engine::TimeSpan::FromSeconds(seconds);
        engine::Clock::SetFixed(now);
    }

    // Looked up afresh at each use, since the popup may be gone after a step; the result is then
    // null.
    static PopupTeamCompetitionEvent* EventPopup() { return PopupManager::GetPopupFromOpenPopup<PopupTeamCompetitionEvent>(); }
    void OpenEvent() { PopupManager::ShowPopup<PopupTeamCompetitionEvent>(Tonvale::UI::PopupTeamCompetitionEventArgs{}, true, IndicatorFlags::DO_NOT_OVERRIDE); }
    // Opens the event popup and steps until it is open, or until its result stage asks for its end button.
    enum class Reached { Opened, Result, Closed };
    Reached OpenEventUntilSettled() {
        OpenEvent();
        // Closed is also what remains when the wait runs out, so a caller's ASSERT_EQ stops the
        // test there and no null popup is used.
        Reached reached = Reached::Closed;
        EXPECT_TRUE(StepUntil([&] {
            auto* popup = EventPopup();
            // The comma stores the outcome and then returns true to end the wait. The result stage
            // runs before the popup counts as opened, so a visible end button on an unopened popup
            // means that the stage awaits the player.
            if (popup && popup->IsOpened()) return (reached = Reached::Opened), true;
            // ActiveInHierarchy is needed because the button can be active itself while the result
            // panel above it is hidden.
            if (popup && popup->ControlTeamCompetitionResult->ButtonResultEnd->GetGameObject().ActiveInHierarchy()) return (reached = Reached::Result), true;
            return false;
        }));
        return reached;
    }
    bool StepUntilOpened() {
        return StepUntil([] { return EventPopup() && EventPopup()->IsOpened(); });
    }
    void CloseEvent() {
        // This is the popup's own close button. ClosePopup would not do, as it is the back key's
        // way and leaves the popup open.
        EventPopup()->OnClickClosePopup();
        ASSERT_TRUE(StepUntil([] { return EventPopup() == nullptr; }));
    }
    void AnswerAlert() {
        ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupAlert>() != nullptr; }));
        // The press goes through the button's event, so whatever the alert's owner waits for
        // continues just as after a real press.
        PopupManager::GetPopupFromOpenPopup<PopupAlert>()->ButtonOk->onClick.Invoke();
    }
    void CloseGuide() {
        // The guide is not certain to be open, so its absence is accepted. The step after it lets
        // the closing take effect before the test goes on.
        if (auto* guide = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupGuideTeamCompetitionEvent>()) guide->Close();
        host.Step();
    }

    engine::DateTime now = kPlayWindow;
    std::shared_ptr<Tonvale::User> user;
};

// ---- The top three ----

TEST(TeamTopThree, ThePlayersOwnRowTakesTheLatestPointsByUserIdAndMovesToItsPlace) {
    // The rows are constant, so each case starts again from 900, 800 and 400, whatever the case
    // before it returned.
    const std::vector<Models::RankingTeamCompetitionEvent> rows = {Models::RankingTeamCompetitionEvent(tests::ParsedJson(ScreensRow(5, "mira", 900))),
                                                                   Models::RankingTeamCompetitionEvent(tests::ParsedJson(ScreensRow(9, "nick", 800))),
                                                                   Models::RankingTeamCompetitionEvent(tests::ParsedJson(ScreensRow(77, "quill", 400)))};
    struct Case {
        const char* name;
        int64_t userID;
        int64_t points;
        std::vector<int64_t> order;
        std::vector<int64_t> shownPoints;
    };
    // In the first case 400 becomes 1000, which passes 900 and moves the row from third to first.
    // In the second 450 is still below 800, so the points change and the order does not. In the
    // third the player has no row, and even 5000 points add none.
    const Case cases[] = {
        {"own row rises to the top", 77, 1000, {77, 5, 9}, {1000, 900, 800}},
        // Another player carries the player's nickname: only the id names the player.
        {"a twin nickname keeps its points", 77, 450, {5, 9, 77}, {900, 800, 450}},
        {"not in the list", 3, 5000, {5, 9, 77}, {900, 800, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto top = PopupTeamCompetitionEvent::TopThree(rows, c.userID, c.points);
        std::vector<int64_t> order;
        std::vector<int64_t> points;
        for (const auto& row : top) {
            order.push_back(row.UserID);
            points.push_back(row.Point);
        }
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(points, c.shownPoints);
    }
}

// ---- The event popup ----

TEST_F(TeamScreens, ANewDaysStandingPlaysOnceAndAReopeningWithinTheCooldownSendsNothing) {
    Join(1, 500);
    Serve({{"teamCompetitionEventResult", StandingOf(2, 3, false)}});
    ASSERT_EQ(OpenEventUntilSettled(), Reached::Result);
    // The result is still on screen at this point, so the day has been stored without waiting for
    // the player to end it; leaving half-way would not bring it back.
    EXPECT_EQ(TeamCompetitionEventHelper::GetEventUserDay(), 3) << "the day is saved before the standing plays";
    // Ending the stage lets the opening go on; until then the wait below could not succeed.
    EventPopup()->ControlTeamCompetitionResult->OnClickResultEnd();
    ASSERT_TRUE(StepUntilOpened());
    EXPECT_FALSE(EventPopup()->ControlTeamCompetitionResult->GetGameObject().ActiveSelf());
    // Day 3 is a standing during play, so it must not use up the single showing of the final
    // result.
    EXPECT_FALSE(TeamCompetitionEventHelper::IsEventFinalResultShown());
    EXPECT_TRUE(EventPopup()->RectPlay->GetGameObject().ActiveSelf());
    EXPECT_FALSE(EventPopup()->RectWin->GetGameObject().ActiveSelf());

    // The back key leaves it open.
    EventPopup()->ClosePopup();
    host.Step();
    ASSERT_NE(EventPopup(), nullptr);
    CloseEvent();

    // The information is 60 s old and is reused without a request. Its day 3 equals the saved day,
    // so the popup opens with no result stage.
    Later(60);
    ASSERT_EQ(OpenEventUntilSettled(), Reached::Opened) << "the same day plays nothing";
    EXPECT_EQ(Sent(kEventPath), 1u) << "two openings within 120 s send one request";
    CloseEvent();

    // Now 180 s have passed since the first request, more than the cool-down of 120 s, so this
    // opening asks again. It receives day 4, which has not been shown yet.
    Later(120);
    Serve({{"teamCompetitionEventResult", StandingOf(1, 4, false)}});
    ASSERT_EQ(OpenEventUntilSettled(), Reached::Result) << "the next day's standing";
    EXPECT_EQ(Sent(kEventPath), 2u);
    EXPECT_EQ(TeamCompetitionEventHelper::GetEventUserDay(), 4);
}

TEST_F(TeamScreens, TheFinalResultPlaysOnceThenShowsStaticallyAndClosesUnlessTheTeamIsAsked) {
    Join(1, 500);
    Serve({{"teamCompetitionEventResult", StandingOf(1, 8, true)}});
    ASSERT_EQ(OpenEventUntilSettled(), Reached::Result);
    // A final result leaves two marks, the day and the final flag. The flag is what later openings
    // go by to leave out the roulette.
    EXPECT_EQ(TeamCompetitionEventHelper::GetEventUserDay(), 8);
    EXPECT_TRUE(TeamCompetitionEventHelper::IsEventFinalResultShown());
    EventPopup()->ControlTeamCompetitionResult->OnClickResultEnd();
    ASSERT_TRUE(StepUntilOpened());
    EXPECT_TRUE(EventPopup()->RectWin->GetGameObject().ActiveSelf());
    EXPECT_FALSE(EventPopup()->RectDefeat->GetGameObject().ActiveSelf());
    EXPECT_FALSE(EventPopup()->RectPlay->GetGameObject().ActiveSelf());
    EXPECT_EQ(EventPopup()->ControlTeamCompetitionSymbolCharacter->State, Models::CompetitionTeamSymbolState::WIN);
    CloseEvent();

    // Later openings show the result without its roulette: ending it closes the popup.
    ASSERT_EQ(OpenEventUntilSettled(), Reached::Result);
    EventPopup()->ControlTeamCompetitionResult->OnClickResultEnd();
    ASSERT_TRUE(StepUntil([] { return EventPopup() == nullptr; }));

    // Asking for the team opens it.
    Join(2, 500);
    ASSERT_EQ(OpenEventUntilSettled(), Reached::Result);
    // In this static showing the two buttons differ: the end button closed the popup above, while
    // this one carries on to the team's page.
    EventPopup()->ControlTeamCompetitionResult->OnClickShowTeamPopup();
    ASSERT_TRUE(StepUntilOpened());
    EXPECT_TRUE(EventPopup()->RectDefeat->GetGameObject().ActiveSelf());
    EXPECT_FALSE(EventPopup()->RectWin->GetGameObject().ActiveSelf());
    EXPECT_EQ(EventPopup()->ControlTeamCompetitionSymbolCharacter->State, Models::CompetitionTeamSymbolState::DEFEAT);
}

TEST_F(TeamScreens, APlayerWithoutATeamInTheRewardWindowSeesTheFirstTeamsSideAndNoData) {
    // The member is set along with the clock, so that a later call of Later would count from the
    // reward window.
    now = kRewardWindow;
    engine::Clock::SetFixed(now);
    // The reply does carry a ranking row and a mission. The empty lists below therefore come from
    // the missing team and not from an empty answer.
    Serve({{"competitionTeamTop3rankings", json::array({ScreensRow(5, "mira", 900)})},
           {"totalUserCompetitionTeamMissions", json::array({tests::nodes::UserCompetitionTeamMission({})})}});
    ASSERT_EQ(OpenEventUntilSettled(), Reached::Opened);
    auto* popup = EventPopup();
    ASSERT_NE(popup->controlTeamCompetitionBackground, nullptr);
    // The side falls back to team 1, in keeping with GetMyTeamType, which reports TEAM_1 for a
    // user without a team.
    EXPECT_EQ(popup->controlTeamCompetitionBackground->BackgroundType, Models::TeamCompetitionBackgroundType::TEAM_1);
    ASSERT_NE(popup->controlTeamCompetitionTitle, nullptr);
    EXPECT_EQ(popup->ImageTeamIcon->GetSprite(), Tonvale::Util::SpriteTransparent()) << "no team icon";
    EXPECT_FALSE(popup->ControlTeamCompetitionSymbolCharacter->Team.has_value()) << "no symbol character";
    // With no team the figure is not built at all, so code that reaches through this member has to
    // allow for null.
    EXPECT_FALSE(popup->ControlTeamCompetitionSymbolCharacter->ControlCharacterBase);
    EXPECT_EQ(popup->TextPeriod->GetText(), "");
    EXPECT_EQ(popup->ControlTeamCompetitionUserProgress->TextCurrentPoint->GetText(), "");
    for (const auto& row : popup->ControlTeamCompetitionRankingItemList) EXPECT_FALSE(row->Row.has_value());
    EXPECT_TRUE(popup->ControlCompetitionTeamMissionManager->controlCompetitionTeamMissionItemList.empty());

    // Outside the play window the bonus tracks are closed.
    popup->OnClickTeamBonus();
    // The bonus button still answers outside the play window, but with an alert in place of the
    // track list.
    ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupAlert>() != nullptr; }));
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupAlert>()->TxtContent->GetText(), Tonvale::L::Get("global.event_unreleased"));
}

TEST_F(TeamScreens, AFailedRefreshClosesThePopupAtOnce) {
    Join(1, 500);
    server.On("GET", kEventPath, apitest::Reply(nullptr, 500));
    OpenEvent();
    // The failure is told by an alert first, and the popup goes after it has been answered.
    AnswerAlert();
    // Without its opening: gone within a frame or two of the answer.
    host.Step(3);
    EXPECT_EQ(EventPopup(), nullptr);
    EXPECT_EQ(PopupManager::Count(), 0);
}

TEST_F(TeamScreens, AMissingTitleAndBackgroundLeaveTheStandingAndTheOpeningToRunWithoutThem) {
    // The other tests use "starfall", for which both a title and a background are found. This key
    // has neither.
    Event({{"eventKey", "nosuchevent"}});
    Join(2, 500);
    Serve({{"teamCompetitionEventResult", StandingOf(2, 2, false)}});
    ASSERT_EQ(OpenEventUntilSettled(), Reached::Result);
    EventPopup()->ControlTeamCompetitionResult->OnClickResultEnd();
    ASSERT_TRUE(StepUntilOpened());
    // Both members stay null for the whole life of the popup, so each later use of them has to
    // cope with that.
    EXPECT_EQ(EventPopup()->controlTeamCompetitionBackground, nullptr);
    EXPECT_EQ(EventPopup()->controlTeamCompetitionTitle, nullptr);
    CloseEvent();
}

TEST_F(TeamScreens, TheTopThreeShowThePlayersLatestPointsAndEscapeOtherNicknames) {
    // The server's row for the user says 100, but the user's own record says 950. The row takes
    // 950 and passes mira's 900, so the expected order is the user, 5, 6.
    Join(1, 950);
    Serve({{"competitionTeamTop3rankings", json::array({ScreensRow(5, "<color=red>mira</color>", 900), ScreensRow(user->ID, "nick", 100), ScreensRow(6, "vale", 80)})}});
    ASSERT_EQ(OpenEventUntilSettled(), Reached::Opened);
    const auto& rows = EventPopup()->ControlTeamCompetitionRankingItemList;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->Row->UserID, user->ID);
    EXPECT_EQ(rows[0]->Row->Point, 950);
    EXPECT_EQ(rows[1]->Row->UserID, 5);
    // The check does not fix how the markup is escaped. It asks that no working colour tag is left
    // and that the name itself has not been dropped along with it.
    const std::string shown = rows[1]->ControlUserProfile->TextNickname->GetText();
    EXPECT_EQ(shown.find("<color"), std::string::npos) << shown;
    EXPECT_NE(shown.find("mira"), std::string::npos) << shown;
    EXPECT_FALSE(EventPopup()->TextPeriod->GetText().empty());
    // The period is drawn twice, as text and as shadow, so both have to be set together or the old
    // shadow would show behind the new text.
    EXPECT_EQ(EventPopup()->TextPeriod->GetText(), EventPopup()->TextPeriodShadow->GetText());
}

// ---- The team choice ----

class TeamChoice : public TeamScreens {
protected:
    PopupTeamCompetitionEventSelectTeam* Popup() const { return PopupManager::GetPopupFromOpenPopup<PopupTeamCompetitionEventSelectTeam>(); }
    PopupTeamCompetitionEventSelectTeam* Open() {
        PopupManager::ShowPopup<PopupTeamCompetitionEventSelectTeam>(Tonvale::UI::PopupTeamCompetitionEventSelectTeamArgs{}, true,
                                                                    IndicatorFlags::DO_NOT_OVERRIDE);
        // Being open is not enough here, since the introduction still blocks touches. The guide
        // appears after it, so the guide can be closed only once the introduction is done.
        EXPECT_TRUE(StepUntil([this] { return Popup() && Popup()->IsIntroductionDone(); }));
        CloseGuide();
        return Popup();
    }
    void ShowDetail(int32_t teamID) {
        Popup()->OnClickShowDetail(teamID);
        ASSERT_TRUE(StepUntil([this] {
            // All three conditions are needed: during the change both views may be visible, and
            // the touch block may outlast the swap.
            return Popup()->ControlCompetitionTeamDetail->GetGameObject().ActiveSelf() && !Popup()->ControlPrevnetTouch->IsPreventActive() &&
                   !Popup()->RectSelectUI->GetGameObject().ActiveSelf();
        }));
    }
    void Back() {
        Popup()->OnClickDetailBack();
        ASSERT_TRUE(StepUntil([this] { return Popup()->RectSelectUI->GetGameObject().ActiveSelf() && !Popup()->ControlPrevnetTouch->IsPreventActive(); }));
    }
    // The pointer is good until the question is answered. A test that asks twice calls this again
    // instead of keeping the first result, which is null if no question appears.
    PopupYesNo* Question() {
        Popup()->OnClickSelectTeam();
        EXPECT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupYesNo>() != nullptr; }));
        return PopupManager::GetPopupFromOpenPopup<PopupYesNo>();
    }
};

TEST_F(TeamChoice, OnlyTheRecommendedTeamShowsItsMarkAndItsBonusItem) {
    struct Case {
        int32_t recommended;
        bool help1;
        bool help2;
    };
    for (const Case& c : {Case{2, false, true}, Case{1, true, false}, Case{0, false, false}}) {
        SCOPED_TRACE(c.recommended);
        // The event is replaced before the popup opens, because the marks are set from it while
        // the popup is being prepared. In the last case 0 matches neither team, so both marks stay
        // hidden.
        Event({{"recommendTeamPk", c.recommended}});
        auto* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->RectHelpTeam1->GetGameObject().ActiveSelf(), c.help1);
        EXPECT_EQ(popup->RectHelpTeam2->GetGameObject().ActiveSelf(), c.help2);
        EXPECT_EQ(popup->TextRecommendTeam1Reward->GetGameObject().ActiveSelf(), c.help1);
        EXPECT_EQ(popup->TextRecommendTeam2Reward->GetGameObject().ActiveSelf(), c.help2);
        EXPECT_EQ(popup->ControlAddressableImageLoaderRecommendTeam2Reward->GetGameObject().ActiveSelf(), c.help2);
        if (c.help2) {
            EXPECT_EQ(popup->TextRecommendTeam2Reward->GetText(), Tonvale::L::Get("popup.teamcompetitionevent.bonusitem", 30));
        }
        // It is left only by choosing.
        popup->ClosePopup();
        host.Step();
        ASSERT_EQ(Popup(), popup);
        // ClosePopup has just been shown to do nothing, so the popup is forced shut. The wait
        // makes sure that the next round builds a new one from its own event.
        PopupManager::CloseAllPopup();
        ASSERT_TRUE(StepUntil([this] { return Popup() == nullptr; }));
    }
}

TEST_F(TeamChoice, TheMusicPlaysAtAQuarterDuringTheIntroductionAndReturnsAfter) {
    // A quarter of 0.8 is the 0.2 expected below. A setting other than full volume shows that the
    // music is lowered relative to the player's choice and not to a fixed level.
    Tonvale::UserConfigs::PlayBgm.SetValue(0.8f);
    VodiVoza::UI::SceneManager::PlayBGM("bgm/lobby");
    auto& music = *VodiVoza::UI::SceneManager::singleton->AudioSourceBGM;
    // Open is not used, since it returns after the introduction and closes the guide, and this
    // test needs to look at both.
    PopupManager::ShowPopup<PopupTeamCompetitionEventSelectTeam>(Tonvale::UI::PopupTeamCompetitionEventSelectTeamArgs{}, true, IndicatorFlags::DO_NOT_OVERRIDE);
    ASSERT_TRUE(StepUntil([this] { return Popup() && Popup()->ControlPrevnetTouch->IsPreventActive() && Popup()->RectSelectUI->GetGameObject().ActiveSelf(); }));
    // Two seconds are enough for the fade to settle and still fall within the introduction, which
    // the next line confirms before the volume is read.
    host.StepSeconds(2.0);
    ASSERT_FALSE(Popup()->IsIntroductionDone());
    EXPECT_NEAR(music.Volume(), 0.2f, 0.01f);
    ASSERT_TRUE(StepUntil([this] { return Popup()->IsIntroductionDone(); }));
    EXPECT_FALSE(Popup()->ControlPrevnetTouch->IsPreventActive());
    EXPECT_NE(PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupGuideTeamCompetitionEvent>(), nullptr) << "the guide follows";
    // The volume climbs back over time, so it is read 1.2 s after the introduction ends and
    // compared within 0.01.
    host.StepSeconds(1.2);
    EXPECT_NEAR(music.Volume(), 0.8f, 0.01f);
}

TEST_F(TeamChoice, NoLeavesTheDetailOpenAndYesSendsTheTeamLastShown) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Team 2 is looked at first on purpose: if the choice kept the first team seen, the request
    // further down would carry 2 and not 1.
    ShowDetail(2);
    EXPECT_EQ(popup->ControlCompetitionTeamDetail->CurrentCompetitionTeam->ID, 2);
    Back();
    ShowDetail(1);
    EXPECT_EQ(popup->ControlCompetitionTeamDetail->CurrentCompetitionTeam->ID, 1) << "the other team replaces the chosen one";

    PopupYesNo* question = Question();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->TxtContent->GetText(),
              Tonvale::L::Get("popup.teamcompetitionevent.select_team", TeamCompetitionEventHelper::GetTeamCharacterNameFromTeamID(1)));
    question->ButtonNo->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupYesNo>() == nullptr; }));
    // Three more frames give a late close or a late request the chance to show itself before the
    // checks that nothing happened.
    host.Step(3);
    EXPECT_TRUE(popup->ControlCompetitionTeamDetail->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->ControlPrevnetTouch->IsPreventActive());
    EXPECT_EQ(Sent(kSelectPath), 0u);

    // The reply's data is empty; the chosen team comes beside it, at the top level, and updates
    // the user from there.
    server.On("POST", kSelectPath,
              ChoiceReply(json::object(), {{"userTeamCompetitionEvent", tests::nodes::UserTeamCompetitionEvent({{"selectedTeamPk", 1}, {"point", 0}})}}));
    // The first question closed with the answer no, so the button has to come from a new one.
    Question()->ButtonYes->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupAlert>() != nullptr; }));
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupAlert>()->TxtContent->GetText(), Tonvale::L::Get("popup.teamcompetitionevent.select_complete"));
    ASSERT_EQ(Sent(kSelectPath), 1u);
    for (const auto& request : server.Requests())
        if (request.Path == kSelectPath) {
            // The request's fields are read as text, so the id is compared with "1". The count of
            // one just above makes sure that this check runs.
            EXPECT_EQ(request.Field("selectedTeamPk"), "1");
        }
    AnswerAlert();
    EXPECT_TRUE(StepUntil([this] { return Popup() == nullptr; }));
    // The fixture never joins a team here, so a record at this point shows that the confirmed
    // choice has reached the user.
    ASSERT_NE(user->UserTeamCompetitionEvent, nullptr);
    EXPECT_EQ(user->UserTeamCompetitionEvent->SelectedTeamID, 1);
}

TEST_F(TeamChoice, ARefusedChoiceShowsTheServersMessageAndStaysOnTheDetail) {
    // A refused choice is handled unlike a failed refresh: after its alert the popup stays, so the
    // player can choose again.
    server.On("POST", kSelectPath, apitest::Reply(nullptr, 400));
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    ShowDetail(2);
    Question()->ButtonYes->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupAlert>() != nullptr; }));
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupAlert>()->TxtContent->GetText(), "server text");
    AnswerAlert();
    // Five frames after the alert leave time for a closing that should not come.
    host.Step(5);
    ASSERT_EQ(Popup(), popup);
    EXPECT_TRUE(popup->ControlCompetitionTeamDetail->GetGameObject().ActiveSelf());
    // Still null, so the team is not stored ahead of the server's consent.
    EXPECT_EQ(user->UserTeamCompetitionEvent, nullptr);
}

// ---- The team detail ----

class TeamDetail : public TeamScreens {
protected:
    ControlCompetitionTeamDetail& Detail() {
        // The member keeps the built object alive, as the returned reference points into it. The
        // next call replaces it and the earlier reference must not be used after that.
        object = engine::Build("Detail", Tonvale::Events::BuildCompetitionTeamDetail, &Current<frametest::SceneAlpha>()->GetGameObject());
        return *object->GetComponent<ControlCompetitionTeamDetail>();
    }
    void Bands(const char* records) {
        user->CompetitionTeamRankingRewards = tests::nodes::Records<Models::CompetitionTeamRankingReward>(records, tests::nodes::CompetitionTeamRankingReward);
    }
    static std::string TitleOf(const engine::Ref<Tonvale::UI::ControlUserProfile>& block) {
        // A block without a title gives an empty name, so one list of strings can express both
        // filled and empty blocks.
        auto* placed = block->ControlProfileItemTitle();
        return placed ? placed->GetGameObject().name : std::string();
    }
    engine::Ref<engine::GameObject> object;
};

TEST_F(TeamDetail, TheFirstBandsByPlaceGiveTheBlocksTheirLastTitle) {
    struct Case {
        const char* name;
        const char* bands;
        std::vector<std::string> titles;
    };
    // In the first case team 1's bands sort to places 1, 2 and 11; the two blocks take the first
    // two, and the band of team 2 at place 1 is passed over. In the second the band with just a
    // fragment leaves its block empty without the next one moving up, and of title.second and
    // title.extra the last wins. In the third the spare block stays empty.
    const Case cases[] = {
        {"more bands than blocks, out of order",
         R"([{"pk": 3, "startPosition": 11, "rewardItems": [{"key": "title.third", "value": 1}]},
             {"pk": 1, "startPosition": 1, "rewardItems": [{"key": "title.first", "value": 1}]},
             {"pk": 2, "startPosition": 2, "rewardItems": [{"key": "title.second", "value": 1}]},
             {"pk": 9, "startPosition": 1, "CompetitionTeamPk": 2, "rewardItems": [{"key": "title.extra", "value": 1}]}])",
         {"profile_item.title.first", "profile_item.title.second"}},
        {"a band without a title, one with two",
         R"([{"pk": 1, "startPosition": 1, "rewardItems": [{"key": "fragment", "value": 100}]},
             {"pk": 2, "startPosition": 4, "rewardItems": [{"key": "title.second", "value": 1}, {"key": "fragment", "value": 5}, {"key": "title.extra", "value": 1}]}])",
         {"", "profile_item.title.extra"}},
        {"fewer bands than blocks", R"([{"pk": 1, "startPosition": 1, "rewardItems": [{"key": "title.first", "value": 1}]}])",
         {"profile_item.title.first", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bands(c.bands);
        ControlCompetitionTeamDetail& detail = Detail();
        ASSERT_TRUE(RunTask(detail.SetupAsync(1)));
        // The number of blocks is fixed at two and does not follow the number of bands.
        ASSERT_EQ(detail.ControlUserFrofileList.size(), c.titles.size());
        for (size_t i = 0; i < c.titles.size(); ++i) EXPECT_EQ(TitleOf(detail.ControlUserFrofileList[i]), c.titles[i]) << i;
        // The object is destroyed at once and not at the end of the frame, so the next case does
        // not share the scene with it.
        engine::DestroyImmediate(object.Get());
    }
}

TEST_F(TeamDetail, ShowingTheOtherTeamReplacesItsTeamAndAMissingPictureKeepsTheImage) {
    user->CompetitionTeams = tests::nodes::Records<Models::CompetitionTeam>(
        R"([{"pk": 1, "teamKey": "dawn"}, {"pk": 2, "teamKey": "nosuchteam"}])", tests::nodes::CompetitionTeam);
    ControlCompetitionTeamDetail& detail = Detail();
    // Taken before the first setup, so it is the picture that the detail is built with.
    const auto placeholder = detail.ImageTeamReward->GetSprite();
    // The team without a picture has to come first. After team 1 the image would hold that team's
    // picture, and the comparison with the built one could not succeed.
    ASSERT_TRUE(RunTask(detail.SetupAsync(2)));
    EXPECT_EQ(detail.CurrentCompetitionTeam->ID, 2);
    EXPECT_EQ(detail.ImageTeamReward->GetSprite(), placeholder) << "no picture for the team";
    ASSERT_TRUE(RunTask(detail.SetupAsync(1)));
    EXPECT_EQ(detail.CurrentCompetitionTeam->ID, 1);
    EXPECT_NE(detail.ImageTeamReward->GetSprite(), placeholder);
    EXPECT_EQ(detail.ControlTeamCompetitionSymbolCharacter->Team->ID, 1);
}

// ---- The look ----

TEST_F(TeamScreens, TheEventPopupOnScreen) {
    // The 640 points lie between the two thresholds, 600 and 900, so the picture shows one reward
    // reached and one still ahead. The user's own row arrives with 600 and is shown with 640.
    Join(1, 640);
    user->CompetitionTeamMissions = tests::nodes::Records<Models::CompetitionTeamMission>(
        R"([{"pk": 1, "goal": 5, "category": 0, "targetPk": 0}, {"pk": 2, "goal": 3, "order": 1, "category": 1, "targetPk": 0}])",
        tests::nodes::CompetitionTeamMission);
    user->CompetitionTeamPointRewards = tests::nodes::Records<Models::CompetitionTeamPointReward>(
        R"([{"pk": 1, "requiredPoint": 600, "rewardItem": {"key": "fragment", "value": 30}}, {"pk": 2, "requiredPoint": 900, "rewardItem": {"key": "fragment", "value": 60}}])",
        tests::nodes::CompetitionTeamPointReward);
    Serve({{"competitionTeamTop3rankings", json::array({ScreensRow(5, "Mira", 980), ScreensRow(user->ID, "nick", 600), ScreensRow(6, "Quill", 720)})},
           {"totalUserCompetitionTeamMissions",
            json::array({tests::nodes::UserCompetitionTeamMission({{"CompetitionTeamMissionPk", 1}, {"state", 1}, {"current", 5}}),
                         tests::nodes::UserCompetitionTeamMission({{"CompetitionTeamMissionPk", 2}, {"state", 0}, {"current", 1}})})}});
    ASSERT_EQ(OpenEventUntilSettled(), Reached::Opened);
    EXPECT_EQ(EventPopup()->ControlCompetitionTeamMissionManager->controlCompetitionTeamMissionItemList.size(), 2u);
    // Half a second lets the movements that follow the opening come to rest before the capture.
    host.StepSeconds(0.5);
    const std::string path = tests::TestFolders::Root() + "/team_competition_event_popup.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // An extra copy is written when the variable names a folder. Its outcome is not checked, so a
    // folder that cannot be written to does not fail the test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/team_competition_event_popup.png");
}

// Both sample figures, one with a face close-up offset in the character tables (zove) and one without,
// stand over their own frames and on the screen.
TEST_F(TeamChoice, BothTeamsFiguresStandOverTheirFramesOnTheScreen) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    for (auto* figure : {popup->ControlTeamCompetitionSymbolCharacterTeam1.Get(), popup->ControlTeamCompetitionSymbolCharacterTeam2.Get()}) {
        ASSERT_TRUE(figure && figure->ControlCharacterBase);
        // The key goes into the trace, so a failure names the figure and not just a pair of
        // rectangles.
        const std::string key = Tonvale::Story::CharacterViewHelper::CharacterKey(figure->ControlCharacterBase);
        SCOPED_TRACE(key);
        const engine::Rect frame = engine::TestHost::ScreenRect(figure->GetGameObject());
        const engine::Rect drawn = engine::TestHost::ScreenRect(*Tonvale::Story::CharacterViewHelper::ObjectOf(figure->ControlCharacterBase));
        const engine::Vector2 centre{drawn.x + drawn.width / 2, drawn.y + drawn.height / 2};
        // The centre is tested and not the whole outline, since a figure may be larger than its
        // frame. A figure placed at a wrong offset would move its centre out.
        EXPECT_TRUE(centre.x >= frame.x && centre.x <= frame.x + frame.width && centre.y >= frame.y && centre.y <= frame.y + frame.height)
            << "the figure's centre " << centre.x << "," << centre.y << " lies in its frame " << frame.x << "," << frame.y << " "
            << frame.width << "x" << frame.height;
        // Together with the next check this asks that the figure's vertical span meets the screen.
        // On a height of 720, a figure from -100 to 200 passes and one from 730 to 900 does not.
        EXPECT_GE(drawn.y + drawn.height, 0.0f);
        EXPECT_LE(drawn.y, static_cast<float>(engine::Screen::Height()));
    }
}

TEST_F(TeamChoice, TheTeamChoiceOnScreen) {
    // Open also closes the guide, which would otherwise lie over the picture.
    ASSERT_NE(Open(), nullptr);
    host.StepSeconds(0.5);
    const std::string path = tests::TestFolders::Root() + "/team_competition_select_team.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/team_competition_select_team.png");
    // The second picture comes from the same popup. ShowDetail returns after the choice view is
    // hidden, so the two views do not overlap in the capture.
    ShowDetail(1);
    host.StepSeconds(0.5);
    const std::string detail = tests::TestFolders::Root() + "/team_competition_team_detail.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(detail));
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/team_competition_team_detail.png");
}

}  // namespace

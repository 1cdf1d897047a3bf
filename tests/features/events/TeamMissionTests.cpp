// The team competition's mission rows against a loopback server: the event mission row's progress and
// its one-at-a-time claim, the team mission row under and over the minimum points, and the team list's order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/UiTestKit.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Task.h"
#include "engine/core/Templates.h"
#include "features/events/ControlCompetitionTeamMissionManager.h"
#include "features/events/ControlTeamCompetitionEventMissionItem.h"
#include "features/events/ITeamCompetitionEventMissionRow.h"
#include "features/gacha/PopupReward3.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "models/events/CompetitionTeamMission.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/events/TeamCompetitionEventInfo.h"
#include "models/events/TeamCompetitionEventMission.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "models/events/UserTeamCompetitionEventMission.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using Tonvale::UI::ControlCompetitionTeamMissionItem;
using Tonvale::UI::ControlCompetitionTeamMissionManager;
using Tonvale::UI::ControlTeamCompetitionEventMissionItem;
using Tonvale::UI::PopupManager;
namespace nodes = tests::nodes;
namespace M = Tonvale::Models;

// The tests share one fixture that signs a user in, fixes the clock, fills in the mission
// definitions and instantiates row templates under a common canvas. The rows take definitions,
// points and the play window from that user and clock, so a test changes those first, then calls
// Setup, RefreshUI or Init, and only then reads the widgets. Claims run as tasks against scripted
// replies, and the tests step the host until a popup, flag or counter shows that the task has
// moved on. Visibility is judged by a part's own active flag, and a null part counts as hidden.
bool Shown(const engine::Component* part) { return part && part->GetGameObject().ActiveSelf(); }

class TeamMissions : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        Tonvale::UserConfigs::Language.SetValue("en");
        user = SignedInUser();
        user->isReadyToReceiveInfo = true;
        // Inside the play window, with a minimum of 100 points for the team rewards.
        engine::Clock::SetFixed(engine::DateTime(2025, 5, 3, 0, 0, 0, engine::DateTimeKind::Utc));
        user->TeamCompetitionEvent = std::make_shared<M::TeamCompetitionEvent>(tests::ParsedJson(nodes::TeamCompetitionEvent({})));
        // 150 is above the minimum of 100, so rows start out entitled to team rewards until a test
        // calls Points with less.
        Points(150);
        // Mission 1 gives the numbers used later: its goal of 5 turns a count of 2 into a fill of
        // 0.4, and its 20 reward points are the amount the claim popup must show.
        user->TeamCompetitionEventMissions = nodes::Records<M::TeamCompetitionEventMission>(
            nlohmann::json::array({nodes::TeamCompetitionEventMission({{"pk", 1}, {"goal", 5}, {"rewardPoint", 20}}),
                                   nodes::TeamCompetitionEventMission({{"pk", 2}, {"goal", 3}})})
                .dump()
                .c_str());
        // The four differ on purpose: mission 2 carries two rewards, so a row reused for a
        // one-reward mission has a slot to hide, and mission 4 has state 0, which keeps it out of
        // the list.
        user->CompetitionTeamMissions = nodes::Records<M::CompetitionTeamMission>(
            nlohmann::json::array(
                {nodes::CompetitionTeamMission({{"pk", 1}, {"goal", 5}}),
                 nodes::CompetitionTeamMission({{"pk", 2}, {"goal", 4}, {"rewardItems", {{{"key", "fragment"}, {"value", 5}}, {{"key", "darkmatter"}, {"value", 1}}}}}),
                 nodes::CompetitionTeamMission({{"pk", 3}, {"goal", 2}}), nodes::CompetitionTeamMission({{"pk", 4}, {"state", 0}})})
                .dump()
                .c_str());
        canvas = &uikit::MakeCanvas("Rows", 1);
    }
    // The fixed time is set through a static call and would outlive this fixture, so it is reset
    // here or later tests would run in May 2025.
    void TearDown() override {
        engine::Clock::Reset();
        ApiTest::TearDown();
    }
    // Replaces the whole record and tells no row about it. A row already on screen keeps its old
    // look until Setup or RefreshUI runs again.
    void Points(int64_t point) {
        user->UserTeamCompetitionEvent =
            std::make_shared<M::UserTeamCompetitionEvent>(tests::ParsedJson(nodes::UserTeamCompetitionEvent({{"point", point}})));
    }
    // Returns null when the template can't be instantiated or lacks the component, so callers
    // assert on the result before using it. The host is stepped once before the component is
    // handed out.
    template <class T>
    T* Row(const char* key) {
        engine::Ref<engine::GameObject> row = engine::TemplateRegistry::Main().Instantiate(key, canvas);
        host.Step();
        return row ? row->GetComponent<T>() : nullptr;
    }
    // The callback given to Setup only counts, which lets a test tell how often the row asked for
    // its list to be drawn again. A null row is passed on to the caller's assert.
    ControlTeamCompetitionEventMissionItem* EventRow(const nlohmann::json& fields) {
        auto* row = Row<ControlTeamCompetitionEventMissionItem>(Tonvale::UI::ITeamCompetitionEventMissionRow::TemplateKey);
        if (row) row->Setup(M::UserTeamCompetitionEventMission(tests::ParsedJson(nodes::UserTeamCompetitionEventMission(fields))), [this] { ++refreshed; });
        host.Step();
        return row;
    }
    ControlCompetitionTeamMissionItem* TeamRow(const nlohmann::json& fields) {
        auto* row = Row<ControlCompetitionTeamMissionItem>(ControlCompetitionTeamMissionManager::RowTemplateKey);
        if (row) row->Setup(M::UserCompetitionTeamMission(tests::ParsedJson(nodes::UserCompetitionTeamMission(fields))), [this] { ++refreshed; });
        host.Step();
        return row;
    }
    // The press goes through the screen position, not straight to a handler, so the control has to
    // be visible and laid out by the time this is called.
    void Tap(const engine::Component& control) {
        host.Tap(engine::TestHost::ScreenCentre(control.GetGameObject()));
        host.Step(2);
    }
    // Matches the exact path and ignores the HTTP method. The count runs over all the requests the
    // server has recorded, so a second claim in the same test adds to the first.
    size_t Sent(const char* path) const {
        size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Path == path) ++count;
        return count;
    }

    std::shared_ptr<Tonvale::User> user;
    engine::GameObject* canvas = nullptr;
    // Raised by the rows' callback; it stays at 0 while a failed claim still waits for its popup
    // to close.
    int refreshed = 0;
};

TEST_F(TeamMissions, AnEventMissionRowShowsItsCountCappedAtTheGoal) {
    struct Case {
        const char* name;
        int state, current;
        std::string progress;
        float fill;
        bool receive, move, completed;
    };
    // State 0 offers the move button, 1 the reward button and 2 the completed mark. The count is
    // capped, so 9 of 5 reads "(5/5)", and state 2 reads as full even with a count of 1.
    const Case cases[] = {
        {"in progress", 0, 2, "(2/5)", 0.4f, false, true, false},
        {"current above the goal", 1, 9, "(5/5)", 1.0f, true, false, false},
        {"completed shows the goal whatever its count", 2, 1, "(5/5)", 1.0f, false, false, true},
    };
    // One row serves all the cases, so each Setup must also undo what the case before it left
    // visible.
    auto* row = EventRow({{"TeamCompetitionEventMissionPk", 1}});
    ASSERT_TRUE(row);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        row->Setup(M::UserTeamCompetitionEventMission(tests::ParsedJson(
                       nodes::UserTeamCompetitionEventMission({{"TeamCompetitionEventMissionPk", 1}, {"state", c.state}, {"current", c.current}}))),
                   nullptr);
        EXPECT_EQ(row->TextProgress->GetText(), c.progress);
        EXPECT_FLOAT_EQ(row->ImageProgress->FillAmount(), c.fill);
        EXPECT_EQ(Shown(row->ButtonGetReward.Get()), c.receive);
        EXPECT_EQ(Shown(row->ButtonMove.Get()), c.move);
        EXPECT_EQ(Shown(row->RectCompleted.Get()), c.completed);
        // A completed row hides its progress text, yet the text checked above is still filled in.
        EXPECT_EQ(Shown(row->TextProgress.Get()), !c.completed);
    }
    ASSERT_FALSE(row->controlitemList.empty());
    EXPECT_EQ(row->controlitemList[0]->RewardItemKey(), "point.teamcompetition");
}

TEST_F(TeamMissions, TwoPressesDuringAClaimSendOneRequestAndAFailureLetsTheRowClaimAgain) {
    server.On("POST", "/api/userTeamCompetitionEventMission/receive/reward/1", apitest::Reply(nullptr, 400));
    auto* row = EventRow({{"TeamCompetitionEventMissionPk", 1}, {"state", 1}, {"current", 5}});
    ASSERT_TRUE(row);
    // No host step separates the two calls, so the second starts while the first is still waiting
    // for its reply. The row must therefore raise isProgressing before it waits, or two requests
    // would go out.
    engine::Run(row->ReceiveReward());
    engine::Run(row->ReceiveReward());
    EXPECT_TRUE(row->isProgressing);
    ASSERT_TRUE(StepUntil([this] { return PopupManager::GetCurrentPopup() != nullptr; }));
    EXPECT_EQ(Sent("/api/userTeamCompetitionEventMission/receive/reward/1"), 1u);
    // The server may have paid it all the same: no second claim before the account is read again.
    EXPECT_TRUE(row->isProgressing);
    EXPECT_EQ(refreshed, 0);

    // Closing the popup is what lets the recovery go on: the account is read again through
    // initialinfo, the callback fires once and isProgressing drops.
    PopupManager::GetCurrentPopup()->Close();
    ASSERT_TRUE(StepUntil([&] { return !row->isProgressing; })) << "a refused claim can be pressed again once the account is read";
    EXPECT_EQ(Sent("/api/initialinfo"), 1u);
    EXPECT_EQ(refreshed, 1) << "the list drawn again";
    // The updated record travels beside an empty data object. The test never calls Setup with
    // state 2, so the completed look checked at the end has to come from this reply.
    nlohmann::json envelope = {{"state", 0}, {"message", ""}, {"data", nlohmann::json::object()},
                               {"userTeamCompetitionEventMissions",
                                nlohmann::json::array({nodes::UserTeamCompetitionEventMission({{"TeamCompetitionEventMissionPk", 1}, {"state", 2}, {"current", 5}})})}};
    server.On("POST", "/api/userTeamCompetitionEventMission/receive/reward/1", tests::ScriptedReply{200, envelope.dump(), "application/json"});
    // This claim goes through the real button, which also shows that it is visible and pressable
    // again after the failure.
    Tap(*row->ButtonGetReward);
    auto* reward = dynamic_cast<Tonvale::UI::PopupReward3*>(PopupManager::GetCurrentPopup());
    // The reward popup opens only after the reply has arrived, so the cast is repeated on each
    // step; until then it yields null.
    ASSERT_TRUE(StepUntil([&reward] {
        reward = dynamic_cast<Tonvale::UI::PopupReward3*>(PopupManager::GetCurrentPopup());
        return reward != nullptr;
    }));
    host.Step(2);
    ASSERT_EQ(reward->RewardItemList.size(), 1u);
    EXPECT_EQ(reward->RewardItemList[0].Key(), "point.teamcompetition");
    EXPECT_EQ(reward->RewardItemList[0].Value, 20);
    reward->Close();
    // The first refresh came from the failed claim, the second follows the closing of the reward
    // popup.
    ASSERT_TRUE(StepUntil([this] { return refreshed == 2; }));
    EXPECT_TRUE(row->IsUserMissionComplete());
    EXPECT_TRUE(Shown(row->RectCompleted.Get()));
    EXPECT_TRUE(row->isNowMissionCompleted);
}

TEST_F(TeamMissions, BelowTheMinimumPointsATeamRowShowsOnlyTheNoticeAndClaimsNothing) {
    struct Case {
        const char* name;
        int64_t points;
        int state, current;
        bool notice, receive, move, completed;
    };
    // With 50 points the notice replaces the buttons and the completed mark in all three states;
    // with 150 the state alone decides, as in an event row.
    const Case cases[] = {
        {"lacking, in progress", 50, 0, 1, true, false, false, false},
        {"lacking, reached", 50, 1, 5, true, false, false, false},
        {"lacking, completed", 50, 2, 5, true, false, false, false},
        {"enough, in progress", 150, 0, 1, false, false, true, false},
        {"enough, current above the goal", 150, 1, 9, false, true, false, false},
        {"enough, completed", 150, 2, 5, false, false, false, true},
    };
    auto* row = TeamRow({{"CompetitionTeamMissionPk", 1}});
    ASSERT_TRUE(row);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The points must be in place before Setup, which decides there whether the notice is
        // shown.
        Points(c.points);
        row->Setup(M::UserCompetitionTeamMission(tests::ParsedJson(
                       nodes::UserCompetitionTeamMission({{"CompetitionTeamMissionPk", 1}, {"state", c.state}, {"current", c.current}}))),
                   nullptr);
        EXPECT_EQ(Shown(row->RectNeedPoint.Get()), c.notice);
        EXPECT_EQ(Shown(row->ButtonGetReward.Get()), c.receive);
        EXPECT_EQ(Shown(row->ButtonMove.Get()), c.move);
        EXPECT_EQ(Shown(row->RectCompleted.Get()), c.completed);
        if (c.current > 5) {
            EXPECT_EQ(row->TextProgress->GetText(), "(5/5)");
            EXPECT_FLOAT_EQ(row->ImageProgress->FillAmount(), 1.0f);
        }
    }

    // The client refuses the claim of a player below the minimum.
    Points(50);
    // The row was last set up with 150 points and has not been refreshed since, so the claim has
    // to check the user's current points itself, not what the row shows.
    engine::Run(row->ReceiveReward());
    auto* alert = dynamic_cast<Tonvale::UI::PopupAlert*>(PopupManager::GetCurrentPopup());
    ASSERT_TRUE(StepUntil([&alert] {
        alert = dynamic_cast<Tonvale::UI::PopupAlert*>(PopupManager::GetCurrentPopup());
        return alert != nullptr;
    }));
    EXPECT_EQ(alert->TxtContent->GetText(), Tonvale::L::Get("popup.teamcompetitionevent.lesspoint", 100));
    // Counts requests to any path, so the refusal must happen before anything is sent.
    EXPECT_EQ(server.RequestCount(), 0u);

    // After the play window the notice goes too.
    engine::Clock::SetFixed(engine::DateTime(2025, 5, 15, 0, 0, 0, engine::DateTimeKind::Utc));
    // The points are still 50 and the record is unchanged, so only the later date can make the
    // notice disappear.
    row->RefreshUI();
    EXPECT_FALSE(Shown(row->RectNeedPoint.Get()));
    EXPECT_FALSE(Shown(row->ButtonMove.Get()));
}

TEST_F(TeamMissions, TheListPutsCompletedMissionsLastAndReusedRowsShowOnlyTheirRewards) {
    const auto info = [](const nlohmann::json& records) {
        return std::make_shared<M::TeamCompetitionEventInfo>(tests::ParsedJson(nlohmann::json{{"totalUserCompetitionTeamMissions", records}}));
    };
    // Mission 4 is in state 0 and 9 has no definition, so both drop out. Of the rest, 2 is
    // completed and moves to the end, while 3 and 1 keep the order they arrived in: 3, 1, 2.
    user->TeamCompetitionEventInfo = info(nlohmann::json::array({nodes::UserCompetitionTeamMission({{"CompetitionTeamMissionPk", 2}, {"state", 2}}),
                                                                 nodes::UserCompetitionTeamMission({{"CompetitionTeamMissionPk", 3}}),
                                                                 nodes::UserCompetitionTeamMission({{"CompetitionTeamMissionPk", 4}}),
                                                                 nodes::UserCompetitionTeamMission({{"CompetitionTeamMissionPk", 9}}),
                                                                 nodes::UserCompetitionTeamMission({{"CompetitionTeamMissionPk", 1}})}));
    engine::Ref<engine::GameObject> list = engine::TemplateRegistry::Main().Instantiate("prefab/ui/event/ControlCompetitionTeamMissionManager", canvas);
    ASSERT_TRUE(list);
    auto* manager = list->GetComponent<ControlCompetitionTeamMissionManager>();
    ASSERT_TRUE(manager);
    // Reads the rows in list order and skips inactive ones, since the manager keeps rows for reuse
    // and a hidden one may still hold an old mission.
    const auto shown = [manager] {
        std::vector<int32_t> ids;
        for (const auto& row : manager->controlCompetitionTeamMissionItemList)
            if (row && row->GetGameObject().ActiveSelf()) ids.push_back(row->currentCompetitionTeamMission->ID);
        return ids;
    };
    manager->Init(nullptr);
    host.Step(2);
    EXPECT_EQ(shown(), (std::vector<int32_t>{3, 1, 2})) << "unreleased and unknown missions get no row";
    const auto slots = [](const ControlCompetitionTeamMissionItem& row) {
        size_t count = 0;
        for (const auto& slot : row.controlitemList)
            if (slot && slot->GetGameObject().ActiveSelf()) ++count;
        return count;
    };
    // The third row holds mission 2, whose fragment and darkmatter rewards fill two slots.
    EXPECT_EQ(slots(*manager->controlCompetitionTeamMissionItemList[2]), 2u);

    // The next opening reuses the rows: the row of two rewards now shows a mission of one.
    user->TeamCompetitionEventInfo = info(nlohmann::json::array({nodes::UserCompetitionTeamMission({{"CompetitionTeamMissionPk", 3}}),
                                                                 nodes::UserCompetitionTeamMission({{"CompetitionTeamMissionPk", 1}, {"state", 2}}),
                                                                 nodes::UserCompetitionTeamMission({{"CompetitionTeamMissionPk", 2}})}));
    manager->Init(nullptr);
    host.Step(2);
    // Still three, so the second Init added no rows. The third one passes from mission 2 to the
    // completed mission 1 and must hide its second slot.
    EXPECT_EQ(manager->controlCompetitionTeamMissionItemList.size(), 3u);
    EXPECT_EQ(shown(), (std::vector<int32_t>{3, 2, 1}));
    EXPECT_EQ(slots(*manager->controlCompetitionTeamMissionItemList[2]), 1u);

    user->TeamCompetitionEventInfo = nullptr;
    // Without event info the rows must be hidden within Init itself, as no host step runs before
    // the check.
    manager->Init(nullptr);
    EXPECT_TRUE(shown().empty());
}

}  // namespace

// The mission popup against a loopback server: the order of a tab's rows, the tabs that are offered, the
// clear tickets of the top bar, receive-all with its stamps, the countdowns, and a look at the daily tab.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/render/ScreenCapture.h"
#include "features/gacha/PopupReward3.h"
#include "features/missions/MissionTestKit.h"
#include "features/missions/PopupMission2.h"
#include "features/missions/rows/ControlMissionTypeItem.h"
#include "features/missions/rows/ControlPeriodicMissionItem.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/events/TeamCompetitionEventMission.h"
#include "models/events/UserTeamCompetitionEventMission.h"
#include "models/items/Item.h"
#include "models/missions/BattlePass.h"
#include "models/missions/Mission.h"
#include "models/missions/UserMission.h"
#include "play/field/PlaySoundKit.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using Tonvale::MissionTabType;
using Tonvale::UI::ControlPeriodicMissionItem;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupMission2;
using Tonvale::UI::PopupMission2Args;
namespace nodes = tests::nodes;
namespace M = Tonvale::Models;

constexpr const char* kMissions = R"([
    {"pk": 1, "periodType": 0, "category": 0, "goal": 3, "itemRewards": [{"key": "fragment", "value": 50}]},
    {"pk": 2, "periodType": 0, "category": 8, "goal": 500, "itemRewards": [{"key": "fragment", "value": 30}]},
    {"pk": 3, "periodType": 0, "category": 6, "goal": 5, "itemRewards": [{"key": "fragment", "value": 200}]},
    {"pk": 4, "periodType": 0, "category": 12, "goal": 4, "itemRewards": [{"key": "gachaticket.basic", "value": 2}]},
    {"pk": 5, "periodType": 1, "category": 6, "goal": 5, "itemRewards": [{"key": "fragment", "value": 100}]},
    {"pk": 6, "periodType": 1, "category": 0, "goal": 9, "itemRewards": [{"key": "fragment", "value": 90}]},
    {"pk": 7, "periodType": 1, "category": 8, "goal": 900, "itemRewards": [{"key": "fragment", "value": 60}]}])";

nlohmann::json Record(int64_t missionPk, int state, int current, int periodType = 0, double remaining = 7200.0) {
    return nodes::UserMission({{"pk", 100 + missionPk}, {"MissionPk", missionPk}, {"state", state}, {"current", current},
                               {"periodType", periodType}, {"remainingTime", remaining}});
}

class MissionPopup : public missiontest::MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        Tonvale::UserConfigs::Language.SetValue("en");
        engine::Clock::SetFixed(engine::DateTime(2024, 6, 1, 0, 0, 0, engine::DateTimeKind::Utc));
        user->Missions = nodes::Records<M::Mission>(kMissions, nodes::Mission);
        user->Items = nodes::Records<M::Item>(R"([{"pk": 2, "key": "fragment"}, {"pk": 31, "key": "missionclearticket.daily", "category": 105},
            {"pk": 32, "key": "missionclearticket.weekly", "category": 106}])",
                                              nodes::Item);
    }
    void TearDown() override {
        engine::Clock::Reset();
        MissionTest::TearDown();
    }
    void Records(const nlohmann::json& records) { user->SetUserMissions(nodes::Records<M::UserMission>(records.dump().c_str())); }
    void LivePass() { user->BattlePasses = nodes::Records<M::BattlePass>(nlohmann::json::array({nodes::BattlePass({})}).dump().c_str()); }
    PopupMission2* Open(MissionTabType tab) {
        PopupManager::ShowPopup<PopupMission2>(PopupMission2Args(tab), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        auto* popup = WaitFor<PopupMission2>();
        if (popup) StepUntil([popup] { return !popup->isRefreshing; });
        host.Step(2);
        return popup;
    }
    // The missions of the shown periodic rows, top to bottom.
    static std::vector<int64_t> ShownMissions(const PopupMission2& popup) {
        std::vector<int64_t> shown;
        for (const auto& row : popup.controlPeriodicMissionItemList)
            if (row && row->GetGameObject().ActiveSelf() && row->userMission) shown.push_back(row->userMission->MissionID);
        return shown;
    }
    static std::vector<MissionTabType> ShownTabs(const PopupMission2& popup) {
        std::vector<MissionTabType> tabs;
        for (const auto& tab : popup.MissionTypeItemList)
            if (tab && tab->GetGameObject().ActiveSelf()) tabs.push_back(tab->MissionTabType);
        return tabs;
    }
    static std::vector<std::string> Tickets(const PopupMission2& popup) {
        std::vector<std::string> keys;
        for (const auto& item : popup.MultiPurposeItemKey.MultiPurposeItemKeyList()) keys.push_back(item.Key);
        return keys;
    }
};

TEST_F(MissionPopup, RewardsWaitingComeFirstThenProgressThenCompletedInTheServersOrder) {
    Records(nlohmann::json::array({Record(1, 0, 1), Record(2, 2, 500), Record(3, 1, 5), Record(4, 0, 2), Record(5, 1, 5, 1)}));
    auto* popup = Open(MissionTabType::DAILY);
    ASSERT_TRUE(popup);
    EXPECT_EQ(ShownMissions(*popup), (std::vector<int64_t>{3, 1, 4, 2}));
    EXPECT_TRUE(popup->ButtonGetAll->Interactable());
    EXPECT_EQ(ShownTabs(*popup), (std::vector<MissionTabType>{MissionTabType::DAILY, MissionTabType::WEEKLY})) << "no pass, no event";
}

TEST_F(MissionPopup, ThePassTabWithoutALivePassFallsBackToDailyAndHidesItsButton) {
    Records(nlohmann::json::array({Record(1, 0, 1)}));
    LivePass();
    auto* popup = Open(MissionTabType::BATTLEPASSMISSION);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->missionTabType, MissionTabType::BATTLEPASSMISSION);
    popup->Close();
    host.Step(3);

    // The season ends: the same opening shows the daily tab.
    engine::Clock::SetFixed(engine::DateTime(2025, 2, 1, 0, 0, 0, engine::DateTimeKind::Utc));
    user->BattlePasses = nodes::Records<M::BattlePass>(
        nlohmann::json::array({nodes::BattlePass({{"closeDate", "2025-01-31T00:00:00Z"}})}).dump().c_str());
    popup = Open(MissionTabType::BATTLEPASSMISSION);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->missionTabType, MissionTabType::DAILY);
    EXPECT_EQ(ShownTabs(*popup), (std::vector<MissionTabType>{MissionTabType::DAILY, MissionTabType::WEEKLY}));
    EXPECT_EQ(ShownMissions(*popup), (std::vector<int64_t>{1}));
}

TEST_F(MissionPopup, EachTabPutsItsOwnClearTicketInTheTopBarAndThePassTabNone) {
    Records(nlohmann::json::array({Record(1, 0, 1), Record(5, 0, 1, 1)}));
    LivePass();
    auto* popup = Open(MissionTabType::DAILY);
    ASSERT_TRUE(popup);
    EXPECT_EQ(Tickets(*popup), std::vector<std::string>{"missionclearticket.daily"});
    popup->SelectMissionType(MissionTabType::WEEKLY);
    EXPECT_EQ(Tickets(*popup), std::vector<std::string>{"missionclearticket.weekly"});
    EXPECT_EQ(ShownMissions(*popup), (std::vector<int64_t>{5}));
    popup->SelectMissionType(MissionTabType::BATTLEPASSMISSION);
    EXPECT_TRUE(Tickets(*popup).empty());
    EXPECT_EQ(ShownMissions(*popup), std::vector<int64_t>{});
}

TEST_F(MissionPopup, AWeeklyReceiveAllStampsEveryRowThatWentToCompletedWithOneSound) {
    playsound::CacheSfx({"sfx/sfx_mission_stamp", "sfx/sfx_scroll_con"});
    Records(nlohmann::json::array({Record(1, 0, 1), Record(5, 1, 5, 1), Record(6, 1, 9, 1), Record(7, 0, 10, 1)}));
    nlohmann::json after = nlohmann::json::array({Record(1, 0, 1), Record(5, 2, 5, 1), Record(6, 2, 9, 1), Record(7, 0, 10, 1)});
    nlohmann::json envelope = {{"state", 0},
                               {"message", ""},
                               {"data", {{"rewardItems", nlohmann::json::array({{{"key", "fragment"}, {"value", 190}}})}}},
                               {"usermissions", after}};
    server.On("POST", "/api/usermission/1/receive/rewards", tests::ScriptedReply{200, envelope.dump(), "application/json"});
    auto* popup = Open(MissionTabType::WEEKLY);
    ASSERT_TRUE(popup);
    EXPECT_EQ(ShownMissions(*popup), (std::vector<int64_t>{5, 6, 7}));
    playsound::PlayedSfx();
    Tap(*popup->ButtonGetAll);
    auto* reward = WaitFor<Tonvale::UI::PopupReward3>();
    ASSERT_TRUE(reward);
    host.Step(2);
    reward->Close();
    ASSERT_TRUE(StepUntil([popup] { return ShownMissions(*popup) == std::vector<int64_t>{7, 5, 6}; }));
    const std::vector<std::string> played = playsound::PlayedSfx();
    EXPECT_EQ(std::count(played.begin(), played.end(), "sfx/sfx_mission_stamp"), 1);
    for (const auto& row : popup->controlPeriodicMissionItemList) {
        if (!row || !row->GetGameObject().ActiveSelf()) continue;
        const bool stamped = row->ImageCompleteMark->GetTransform().LocalScale().x > 1.05f;
        EXPECT_EQ(stamped, row->userMission->MissionID != 7) << "mission " << row->userMission->MissionID;
    }
    EXPECT_FALSE(popup->ButtonGetAll->Interactable());
    EXPECT_EQ(Sent("POST", "/api/usermission/1/receive/rewards"), 1u);
}

TEST_F(MissionPopup, AFailedReceiveAllShowsTheServersWordsAndKeepsTheList) {
    Records(nlohmann::json::array({Record(1, 1, 3)}));
    server.On("POST", "/api/usermission/0/receive/rewards", apitest::Reply(nullptr, 400));
    auto* popup = Open(MissionTabType::DAILY);
    ASSERT_TRUE(popup);
    Tap(*popup->ButtonGetAll);
    auto* alert = WaitFor<Tonvale::UI::PopupAlert>();
    ASSERT_TRUE(alert);
    // The server may have paid them all the same: the tab takes no tap before its records are read again.
    EXPECT_TRUE(popup->isRefreshing);
    alert->Close();
    ASSERT_TRUE(StepUntil([popup] { return !popup->isRefreshing; }));
    EXPECT_EQ(Sent("GET", "/api/usermission"), 1u);
    EXPECT_EQ(Sent("GET", "/api/useritem"), 1u);
    EXPECT_EQ(ShownMissions(*popup), (std::vector<int64_t>{1}));
    EXPECT_TRUE(popup->controlPeriodicMissionItemList[0]->ButtonGetReward->GetGameObject().ActiveSelf());
}

// Claiming mission 1 completes a daily mission, which reaches the goal of mission 4 (complete daily
// missions): the reply's records redraw every shown row in place, so mission 4 can be claimed at once.
TEST_F(MissionPopup, AClaimThatReachesAnotherMissionsGoalShowsThatMissionClaimable) {
    Records(nlohmann::json::array({Record(1, 1, 3), Record(4, 0, 3), Record(2, 0, 100)}));
    const nlohmann::json after = nlohmann::json::array({Record(1, 2, 3), Record(4, 1, 4), Record(2, 0, 100)});
    const nlohmann::json envelope = {
        {"state", 0}, {"message", ""}, {"data", {{"isMissionResearchable", false}}}, {"usermissions", after}};
    server.On("POST", "/api/usermission/1/receive/reward", tests::ScriptedReply{200, envelope.dump(), "application/json"});
    auto* popup = Open(MissionTabType::DAILY);
    ASSERT_TRUE(popup);
    ASSERT_EQ(ShownMissions(*popup), (std::vector<int64_t>{1, 4, 2}));
    const auto row = [popup](int64_t missionID) -> ControlPeriodicMissionItem& {
        for (const auto& shown : popup->controlPeriodicMissionItemList)
            if (shown && shown->GetGameObject().ActiveSelf() && shown->userMission->MissionID == missionID) return *shown;
        throw std::runtime_error("no row of mission " + std::to_string(missionID));
    };
    EXPECT_FALSE(row(4).ButtonGetReward->GetGameObject().ActiveSelf());
    EXPECT_EQ(row(4).TextProgress->GetText(), "(3/4)");
    Tap(*row(1).ButtonGetReward);
    auto* reward = WaitFor<Tonvale::UI::PopupReward3>();
    ASSERT_TRUE(reward);
    host.Step(2);
    reward->Close();
    ASSERT_TRUE(StepUntil([&] { return row(4).ButtonGetReward->GetGameObject().ActiveSelf(); })) << "mission 4 still reads as in progress";
    EXPECT_TRUE(row(4).ButtonGetReward->Interactable());
    EXPECT_EQ(row(4).TextProgress->GetText(), "(4/4)");
    EXPECT_TRUE(row(1).RectCompleted->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row(2).ButtonGetReward->GetGameObject().ActiveSelf());
    // The rows stay where they were until the next layout.
    EXPECT_EQ(ShownMissions(*popup), (std::vector<int64_t>{1, 4, 2}));
    EXPECT_TRUE(popup->ButtonGetAll->Interactable()) << "mission 4 waits to be received";
}

TEST_F(MissionPopup, ATabWithoutRecordsShowsNoTimeAndLaysNothingOutEachFrame) {
    Records(nlohmann::json::array({Record(1, 0, 1, 0, 0.5)}));
    auto* popup = Open(MissionTabType::WEEKLY);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->TextRemainTime->GetText(), "");
    EXPECT_FALSE(popup->CurrentRemainingTime().has_value());
    host.StepSeconds(0.3);
    EXPECT_EQ(popup->TextRemainTime->GetText(), "");
    EXPECT_EQ(ShownMissions(*popup), std::vector<int64_t>{});
}

TEST_F(MissionPopup, TheDailyTabCountsTheFirstRecordDownAndTheTeamTabItsOwnTime) {
    Records(nlohmann::json::array({Record(1, 0, 1, 0, 90061.95)}));
    auto* popup = Open(MissionTabType::DAILY);
    ASSERT_TRUE(popup);
    const std::string first = popup->TextRemainTime->GetText();
    EXPECT_EQ(first, Tonvale::L::Get("popup.battlepass.remaintime", 1, "01", "01", "01"));
    host.StepSeconds(2.0);
    EXPECT_NE(popup->TextRemainTime->GetText(), first) << "the scene manager's count shows";

    user->TeamCompetitionEvent = std::make_shared<M::TeamCompetitionEvent>(tests::ParsedJson(
        nodes::TeamCompetitionEvent({{"openDate", "2024-05-01T00:00:00Z"}, {"closeDate", "2024-07-01T00:00:00Z"}})));
    user->TeamCompetitionEventMissions = nodes::Records<M::TeamCompetitionEventMission>(
        nlohmann::json::array({nodes::TeamCompetitionEventMission({})}).dump().c_str());
    user->UserTeamCompetitionEventMissions = nodes::Records<M::UserTeamCompetitionEventMission>(
        nlohmann::json::array({nodes::UserTeamCompetitionEventMission({{"remainingTime", 100.0}})}).dump().c_str());
    popup->SelectMissionType(MissionTabType::TEAMCOMPETITIONEVENT);
    EXPECT_DOUBLE_EQ(popup->remainingTime, 100.0);
    host.StepSeconds(3.0);
    EXPECT_LT(popup->remainingTime, 98.0);
    EXPECT_EQ(popup->controlTeamCompetitionEventMissionItemList.size(), 1u);
}

TEST_F(MissionPopup, ChoosingTheOpenTabDoesNothing) {
    playsound::CacheSfx({"sfx/sfx_scroll_con"});
    Records(nlohmann::json::array({Record(1, 0, 1)}));
    auto* popup = Open(MissionTabType::DAILY);
    ASSERT_TRUE(popup);
    playsound::PlayedSfx();
    popup->SelectMissionType(MissionTabType::DAILY);
    EXPECT_TRUE(playsound::PlayedSfx().empty());
    popup->SelectMissionType(MissionTabType::WEEKLY);
    EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx/sfx_scroll_con"});
}

TEST_F(MissionPopup, TheDailyTab) {
    Records(nlohmann::json::array({Record(1, 1, 3), Record(2, 0, 320), Record(3, 2, 5), Record(4, 0, 1)}));
    auto* popup = Open(MissionTabType::DAILY);
    ASSERT_TRUE(popup);
    host.StepSeconds(1.0);
    const std::string path = tests::TestFolders::Root() + "/mission-popup-daily.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/mission-popup-daily.png");
    EXPECT_EQ(ShownMissions(*popup), (std::vector<int64_t>{1, 2, 4, 3}));
}

}  // namespace

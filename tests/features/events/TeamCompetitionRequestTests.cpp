// The team competition's requests against a loopback server: their shape, the records each reply
// stores, the point-threshold banners of a reply's event record, and the refresh's cool-down.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "features/events/TeamCompetitionEventHelper.h"
#include "frame/data/ScriptManager.h"
#include "frame/localisation/L.h"
#include "frame/settings/UserConfigs.h"
#include "frame/toasts/ToastTopMessageManager.h"
#include "models/notices/ToastTopMessageInfo.h"
#include "models/events/CompetitionTeamPointReward.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/events/TeamCompetitionEventInfo.h"
#include "models/events/TeamCompetitionEventRankingInfo.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "net/events/ApiTeamCompetitionEvent.h"
#include "net/events/ApiTeamCompetitionEventMoreRanking.h"
#include "net/events/ApiTeamCompetitionRequests.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace {

using namespace Tonvale::Api;
using apitest::Make;
namespace Models = Tonvale::Models;

// A reply with `data` and the piggy-backed `keys` beside it.
tests::ScriptedReply ReplyWith(const nlohmann::json& data, const nlohmann::json& keys) {
    // The extra keys are merged into the top level, so they end up as siblings of data and not
    // inside it. A key called state, message or data would overwrite the envelope's own.
    nlohmann::json envelope = {{"state", 0}, {"message", ""}, {"data", data}};
    envelope.update(keys);
    return tests::ScriptedReply{200, envelope.dump(), "application/json"};
}

// Pairs are written id first, then state: {1, 2} is reward 1 in state 2. Starting from array()
// makes an empty list serialise as [] and not as null.
nlohmann::json Claims(std::initializer_list<std::pair<int, int>> claims) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [id, state] : claims) list.push_back({{"state", state}, {"CompetitionTeamPointRewardPk", id}});
    return list;
}

// Gives each test a signed-in user who has an event but no TeamCompetitionEventInfo yet. Tests
// that need earlier claims seed them with Info, run a request against the server, then look at
// what the reply changed on the user.
class TeamRequests : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        user = SignedInUser();
        user->ID = 41;
        user->isReadyToReceiveInfo = true;
        user->TeamCompetitionEvent =
            std::make_shared<Models::TeamCompetitionEvent>(tests::ParsedJson(tests::nodes::TeamCompetitionEvent({})));
        // The banner list is static and would carry over between tests, so it is emptied before
        // each one.
        Tonvale::UI::ToastTopMessageManager::Reset();
    }
    // Matches the whole path, so a request to /api/teamCompetitionEvent/moreRanking is not counted
    // as one to /api/teamCompetitionEvent.
    size_t Sent(const char* method, const char* path) const {
        size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Method == method && request.Path == path) ++count;
        return count;
    }
    void Info(const nlohmann::json& data) {
        user->TeamCompetitionEventInfo = std::make_shared<Models::TeamCompetitionEventInfo>(tests::ParsedJson(data));
    }
    // Returns (reward id, state) pairs in stored order, so a comparison checks the position of
    // each claim as well as its content. TeamCompetitionEventInfo must be set before calling, as
    // it is dereferenced directly.
    std::vector<std::pair<int32_t, int>> HeldClaims() const {
        std::vector<std::pair<int32_t, int>> held;
        for (const auto& claim : user->TeamCompetitionEventInfo->UserCompetitionTeamPointRewards)
            held.emplace_back(claim.CompetitionTeamPointRewardID, static_cast<int>(claim.State));
        return held;
    }
    std::shared_ptr<Tonvale::User> user;
};

// Claim requests carry their id at the end of the path and send no fields, as in teamMission/9.
// The team choice is the exception: its path is fixed and the id travels as the text field
// selectedTeamPk.
TEST_F(TeamRequests, EachRequestGoesToItsPathWithItsFields) {
    ExpectShapes({
        {"event", Make<ApiTeamCompetitionEvent>(std::string("tok")), "GET", "/api/teamCompetitionEvent", {}, "tok", 30},
        {"ranking", Make<ApiTeamCompetitionEventMoreRanking>(std::string("tok")), "GET", "/api/teamCompetitionEvent/moreRanking", {}, "tok", 30,
         true},
        {"team choice", Make<ApiTeamCompetitionEventSelectTeam>(int32_t{2}, std::string("tok")), "POST", "/api/teamCompetitionEvent/selectTeam",
         {{"selectedTeamPk", "2"}}, "tok", 30},
        {"team mission", Make<ApiTeamCompetitionEventReceiveTeamMission>(int32_t{9}, std::string("tok")), "POST",
         "/api/teamCompetitionEvent/receive/teamMission/9", {}, "tok", 30},
        {"point reward", Make<ApiTeamCompetitionEventReceiveTeamPointReward>(int32_t{12}, std::string("tok")), "POST",
         "/api/teamCompetitionEvent/receive/teamPointReward/12", {}, "tok", 30},
        {"all point rewards", Make<ApiTeamCompetitionEventReceiveAllTeamPointReward>(std::string("tok")), "POST",
         "/api/teamCompetitionEvent/receive/all/teamPointReward", {}, "tok", 30},
        {"event mission", Make<ApiUserTeamCompetitionEventMissionReceiveReward>(int32_t{4}, std::string("tok")), "POST",
         "/api/userTeamCompetitionEventMission/receive/reward/4", {}, "tok", 30},
        {"all event missions", Make<ApiUserTeamCompetitionEventMissionReceiveAllRewards>(std::string("tok")), "POST",
         "/api/userTeamCompetitionEventMission/receive/all/rewards", {}, "tok", 30},
    });
}

TEST_F(TeamRequests, MorePointsInAReplyRaiseOneBannerPerThresholdOfMyTeamCrossedInOrder) {
    const engine::Ref<engine::GameObject> holder = engine::GameObject::Create("Texts");
    holder->AddComponent<Tonvale::ScriptManager>();
    // Banner messages are built from this entry, with the threshold put in place of {0}, so the
    // table has to be loaded before the claim runs.
    constexpr std::string_view table = "key,en\ntoasttopmessage.teamcompetition_point,{0} team points\n";
    Tonvale::L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
    // The thresholds are deliberately out of order, so the ascending banners expected below can't
    // simply follow the list.
    user->CompetitionTeamPointRewards = tests::nodes::Records<Models::CompetitionTeamPointReward>(
        R"([{"pk": 3, "requiredPoint": 300, "CompetitionTeamPk": 1}, {"pk": 1, "requiredPoint": 100, "CompetitionTeamPk": 1},
            {"pk": 4, "requiredPoint": 250, "CompetitionTeamPk": 2}, {"pk": 2, "requiredPoint": 200, "CompetitionTeamPk": 1}])",
        tests::nodes::CompetitionTeamPointReward);
    // This record is the starting point for the comparison. Going from 150 to 320 crosses 200 and
    // 300 for team 1; 100 was passed before, and 250 belongs to team 2.
    user->UserTeamCompetitionEvent = std::make_shared<Models::UserTeamCompetitionEvent>(
        tests::ParsedJson(tests::nodes::UserTeamCompetitionEvent({{"selectedTeamPk", 1}, {"point", 150}})));
    // The data part is null, so the new points can only come from the record beside it. The
    // request is a mission claim, which shows that the banners don't depend on asking for points.
    server.On("POST", "/api/userTeamCompetitionEventMission/receive/reward/4",
              ReplyWith(nullptr, {{"userTeamCompetitionEvent", tests::nodes::UserTeamCompetitionEvent({{"selectedTeamPk", 1}, {"point", 320}})}}));
    ApiUserTeamCompetitionEventMissionReceiveReward claim(4, "tok");
    ASSERT_TRUE(Run(claim));
    ASSERT_TRUE(claim.Response->IsSucceed);
    std::vector<std::string> banners;
    for (const auto& info : Tonvale::UI::ToastTopMessageManager::ToastTopMessageInfoList()) {
        EXPECT_EQ(info->ToastTopMessageType, Models::ToastTopMessageType::TEAMCOMPETITION_POINT);
        banners.push_back(info->Message);
    }
    EXPECT_EQ(banners, (std::vector<std::string>{"200 team points", "300 team points"}));
    // The reply's record is stored as well as compared, so the user now holds 320 points.
    EXPECT_EQ(user->UserTeamCompetitionEvent->Point, 320);
    // The text table is shared state; dropping it keeps this entry out of other tests.
    Tonvale::L::Reset();
}

TEST_F(TeamRequests, ATeamChoiceStoresTheInformationAndCountsItsResultDayAsShown) {
    // The shown day is kept in a setting that outlasts a request, so it is cleared first. The 3
    // read below must then come from this test's reply.
    Tonvale::UserConfigs::TeamCompetitionDay.SetValue(std::string());
    server.On("POST", "/api/teamCompetitionEvent/selectTeam", apitest::Reply(nullptr, 400));
    ApiTeamCompetitionEventSelectTeam failed(2, "tok");
    // Run returns true even for a failed reply: it tells that the request finished, not that it
    // succeeded. The missing info is what shows that nothing was stored.
    ASSERT_TRUE(Run(failed));
    EXPECT_FALSE(user->TeamCompetitionEventInfo);

    // One reply feeds two places: the result in data becomes the user's TeamCompetitionEventInfo,
    // and the record beside it becomes UserTeamCompetitionEvent.
    server.On("POST", "/api/teamCompetitionEvent/selectTeam",
              ReplyWith({{"teamCompetitionEventResult", {{"superiorityTeamPk", 1}, {"day", 3}, {"isFinalResult", false}}}},
                        {{"userTeamCompetitionEvent", tests::nodes::UserTeamCompetitionEvent({{"selectedTeamPk", 2}, {"point", 0}})}}));
    ApiTeamCompetitionEventSelectTeam choice(2, "tok");
    ASSERT_TRUE(Run(choice));
    ASSERT_TRUE(user->TeamCompetitionEventInfo);
    // Choosing a team marks the result's day as already seen. With day 3 in the reply, 3 is
    // recorded and no result animation is due for it.
    EXPECT_EQ(Tonvale::Helper::TeamCompetitionEventHelper::GetEventUserDay(), 3);
    EXPECT_FALSE(Tonvale::Helper::TeamCompetitionEventHelper::IsNeedShowResultAnimation()) << "no standing until day 4";
    ASSERT_TRUE(user->UserTeamCompetitionEvent);
    EXPECT_EQ(user->UserTeamCompetitionEvent->SelectedTeamID, 2);
}

TEST_F(TeamRequests, ASingleClaimMovesItsRecordToTheEndOfItsList) {
    Info({{"userCompetitionTeamPointRewards", Claims({{1, 0}, {2, 0}})},
          {"totalUserCompetitionTeamMissions", {{{"state", 1}, {"current", 5}, {"CompetitionTeamMissionPk", 7}},
                                                {{"state", 0}, {"current", 1}, {"CompetitionTeamMissionPk", 8}}}}});
    // The rows build on each other. Claiming 1 takes it out of [1, 2] and appends it in state 2,
    // giving [2, 1]; claiming 9, which was not held, just appends it, giving [2, 1, 9].
    const std::pair<int, std::vector<std::pair<int32_t, int>>> claims[] = {
        {1, {{2, 0}, {1, 2}}}, {9, {{2, 0}, {1, 2}, {9, 2}}}};
    for (const auto& [id, expected] : claims) {
        SCOPED_TRACE(id);
        const std::string path = "/api/teamCompetitionEvent/receive/teamPointReward/" + std::to_string(id);
        server.On("POST", path, apitest::Reply({{"userCompetitionTeamPointReward", {{"state", 2}, {"CompetitionTeamPointRewardPk", id}}}}));
        ApiTeamCompetitionEventReceiveTeamPointReward claim(id, "tok");
        ASSERT_TRUE(Run(claim));
        ASSERT_TRUE(claim.UserCompetitionTeamPointReward);
        EXPECT_EQ(claim.UserCompetitionTeamPointReward->CompetitionTeamPointRewardID, id);
        EXPECT_EQ(HeldClaims(), expected);
    }

    // Missions follow the same remove-and-append rule, but the reply holds a single record under
    // totalUserCompetitionTeamMission, while the seeded list uses the plural key.
    server.On("POST", "/api/teamCompetitionEvent/receive/teamMission/7",
              apitest::Reply({{"totalUserCompetitionTeamMission", {{"state", 2}, {"current", 5}, {"CompetitionTeamMissionPk", 7}}}}));
    ApiTeamCompetitionEventReceiveTeamMission mission(7, "tok");
    ASSERT_TRUE(Run(mission));
    const auto& missions = user->TeamCompetitionEventInfo->UserCompetitionTeamMissions;
    ASSERT_EQ(missions.size(), 2u);
    // Mission 7 was first and has moved behind 8; the list still has two entries, so the old
    // record was replaced and not duplicated.
    EXPECT_EQ(missions[0].CompetitionTeamMissionID, 8);
    EXPECT_EQ(missions[1].CompetitionTeamMissionID, 7);
    EXPECT_EQ(missions[1].RewardState, Models::RewardState::COMPLETED);

    // Without the record, or with a failed reply, nothing moves.
    server.On("POST", "/api/teamCompetitionEvent/receive/teamMission/8", apitest::Reply(nlohmann::json::object()));
    ApiTeamCompetitionEventReceiveTeamMission bare(8, "tok");
    ASSERT_TRUE(Run(bare));
    // Had the empty reply moved mission 8 to the end, 7 would be first here.
    EXPECT_EQ(user->TeamCompetitionEventInfo->UserCompetitionTeamMissions[0].CompetitionTeamMissionID, 8);
    server.On("POST", "/api/teamCompetitionEvent/receive/teamPointReward/2",
              apitest::Reply({{"userCompetitionTeamPointReward", {{"state", 2}, {"CompetitionTeamPointRewardPk", 2}}}}, 500));
    // This reply does contain a usable record, so only its failure keeps it from being applied.
    // Reward 2 stays first and in state 0, and the request's own result stays null.
    ApiTeamCompetitionEventReceiveTeamPointReward failed(2, "tok");
    ASSERT_TRUE(Run(failed));
    EXPECT_FALSE(failed.UserCompetitionTeamPointReward);
    EXPECT_EQ(HeldClaims(), (std::vector<std::pair<int32_t, int>>{{2, 0}, {1, 2}, {9, 2}}));
}

TEST_F(TeamRequests, AClaimOfEverythingReplacesTheClaimsWholeAndKeepsThemWithoutAList) {
    Info({{"userCompetitionTeamPointRewards", Claims({{1, 2}, {5, 0}})}});
    // A reply without the claims key means no change, not an empty list, so both held claims
    // survive while the items are still read.
    server.On("POST", "/api/teamCompetitionEvent/receive/all/teamPointReward", apitest::Reply({{"receivableItems", {{{"key", "fragment"}, {"value", 20}}}}}));
    ApiTeamCompetitionEventReceiveAllTeamPointReward bare("tok");
    ASSERT_TRUE(Run(bare));
    ASSERT_EQ(bare.RewardItems.size(), 1u);
    EXPECT_EQ(HeldClaims(), (std::vector<std::pair<int32_t, int>>{{1, 2}, {5, 0}}));

    // The new list shares no id with the held 1 and 5. A merge would leave those behind; a
    // replacement leaves exactly 2 and 3.
    server.On("POST", "/api/teamCompetitionEvent/receive/all/teamPointReward",
              apitest::Reply({{"userCompetitionTeamPointRewards", Claims({{2, 2}, {3, 2}})}}));
    ApiTeamCompetitionEventReceiveAllTeamPointReward all("tok");
    ASSERT_TRUE(Run(all));
    // A reply without items gives an empty list, so callers can loop over it without a special
    // case.
    EXPECT_TRUE(all.RewardItems.empty());
    EXPECT_EQ(HeldClaims(), (std::vector<std::pair<int32_t, int>>{{2, 2}, {3, 2}}));

    // The items arrive under rewardItems here and under receivableItems for the point rewards, yet
    // both requests expose them as RewardItems.
    server.On("POST", "/api/userTeamCompetitionEventMission/receive/all/rewards",
              apitest::Reply({{"rewardItems", {{{"key", "point.teamcompetition"}, {"value", 170}}}}}));
    ApiUserTeamCompetitionEventMissionReceiveAllRewards missions("tok");
    ASSERT_TRUE(Run(missions));
    ASSERT_EQ(missions.RewardItems.size(), 1u);
    EXPECT_EQ(missions.RewardItems[0].Value, 170);
}

TEST_F(TeamRequests, TheRankingsComeCompressed) {
    // The body has to be unpacked before it can be parsed. In it, myRanking sits next to
    // competitionTeamRanking and not inside it, and the parsed result is stored on the user.
    server.On("GET", "/api/teamCompetitionEvent/moreRanking",
              apitest::CompressedReply({{"competitionTeamRanking",
                                         {{"team1Rankings", {tests::nodes::RankingTeamCompetitionEvent({{"point", 900}})}},
                                          {"team2Rankings", nlohmann::json::array()}}},
                                        {"myRanking", 12}}));
    ApiTeamCompetitionEventMoreRanking ranking("tok");
    ASSERT_TRUE(Run(ranking));
    ASSERT_TRUE(user->TeamCompetitionEventRankingInfo);
    ASSERT_EQ(user->TeamCompetitionEventRankingInfo->CompetitionTeamRanking.Team1Rankings.size(), 1u);
    EXPECT_EQ(user->TeamCompetitionEventRankingInfo->CompetitionTeamRanking.Team1Rankings[0].Point, 900);
    EXPECT_EQ(user->TeamCompetitionEventRankingInfo->MyRanking, 12);
}

TEST_F(TeamRequests, TwoRefreshesWithinTheCoolDownSendOneRequest) {
    // A fixed clock makes the elapsed time exact, so the limit can be tested to the second without
    // waiting.
    engine::Clock::SetFixed(engine::DateTime(2025, 5, 3, 0, 0, 0, engine::DateTimeKind::Utc));
    server.On("GET", "/api/teamCompetitionEvent", apitest::Reply(nlohmann::json::object()));
    std::vector<bool> finished;
    const auto report = [&finished](bool succeeded) { finished.push_back(succeeded); };
    ASSERT_TRUE(RunTask(user->RefreshTeamCompetitionEventInfo(report)));
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(119));
    // At 119 seconds the cool-down still holds, so the call completes without sending anything.
    ASSERT_TRUE(RunTask(user->RefreshTeamCompetitionEventInfo(report)));
    EXPECT_EQ(Sent("GET", "/api/teamCompetitionEvent"), 1u);
    // The second call must not restart the cool-down. Counted from the first request, 119 + 1 =
    // 120 seconds have passed and a new one goes out; counted from the skipped call it would be
    // only 1.
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(1));
    ASSERT_TRUE(RunTask(user->RefreshTeamCompetitionEventInfo(report)));
    EXPECT_EQ(Sent("GET", "/api/teamCompetitionEvent"), 2u);
    // Three reports for two requests: a skipped refresh still calls back with true, so a caller
    // waiting for the report is not left hanging.
    EXPECT_EQ(finished, (std::vector<bool>{true, true, true}));
    engine::Clock::Reset();
}

}  // namespace

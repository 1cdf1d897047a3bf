// The mission requests against a loopback server: their shape, what a reply without data still sets,
// and a claim that opened a research, which ends only once the lab missions are read again.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "models/items/UserItem.h"
#include "models/json/ValueBounds.h"
#include "models/lab/UserLabMission.h"
#include "models/missions/MissionType.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "net/missions/ApiMissionListGet.h"
#include "net/missions/ApiMissionRequests.h"
#include "net/missions/ApiUserMissionListGet.h"

namespace {

using namespace Tonvale::Api;
using apitest::Make;
using Tonvale::Models::MissionType;

// Each test starts with a player signed in, so a reply has an account to write into. The tests run
// a request to its end and then compare three things: the request's own fields, that account, and
// the server's log of what was sent.
class MissionRequests : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        user = SignedInUser();
    }
    // Counts logged requests whose method and path both match exactly, so a claim at
    // /api/usermission/31/receive/reward does not count towards /api/usermission. Counts run over
    // the whole log: a test that runs two claims expects 1 and then 2, not 1 each time.
    size_t Sent(const char* method, const char* path) const {
        size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Method == method && request.Path == path) ++count;
        return count;
    }
    std::shared_ptr<Tonvale::User> user;
};

TEST_F(MissionRequests, EachRequestGoesToItsPathWithItsFields) {
    // A claim puts the mission's number in the path, while a receive-all puts the period there:
    // DAILY is 0 and WEEKLY is 1. The clear ticket is the one request here with a body field; the
    // others are expected with none.
    ExpectShapes({
        {"mission list", Make<ApiMissionListGet>(std::string("tok")), "GET", "/api/mission", {}, "tok", 30},
        {"user missions", Make<ApiUserMissionListGet>(std::string("tok")), "GET", "/api/usermission", {}, "tok", 30},
        {"claim", Make<ApiReceiveMissionReward>(int64_t{31}, std::string("tok")), "POST", "/api/usermission/31/receive/reward", {}, "tok", 30},
        {"daily receive-all", Make<ApiMissionGetAll>(MissionType::DAILY, std::string("tok")), "POST", "/api/usermission/0/receive/rewards", {}, "tok", 30},
        {"weekly receive-all", Make<ApiMissionGetAll>(MissionType::WEEKLY, std::string("tok")), "POST", "/api/usermission/1/receive/rewards", {}, "tok",
         30},
        {"clear ticket", Make<ApiMissionImmediatedComplete>(int64_t{31}, std::string("missionclearticket.weekly"), std::string("tok")), "POST",
         "/api/usermission/31/immediatecomplete", {{"periodicClearTicketKey", "missionclearticket.weekly"}}, "tok", 30},
        {"attendance", Make<ApiMissionAttendance>(std::string("tok")), "POST", "/api/mission/attendance", {}, "tok", 30},
        {"pass missions", Make<ApiGetUserBattlePassMission>(std::string("tok")), "GET", "/api/userBattlePassMission", {}, "tok", 30},
        {"pass receive-all", Make<ApiBattlePassMissionGetAll>(std::string("tok")), "POST", "/api/userBattlePassMission/receive/rewards", {}, "tok", 30},
        {"pass claim", Make<ApiReceiveBattlePassMissionReward>(int32_t{5}, std::string("tok")), "POST", "/api/userBattlePassMission/5/receive/reward",
         {}, "tok", 30},
    });
}

TEST_F(MissionRequests, AnAttendanceReplyWithoutDataMarksTheRewardReceivedAndAFailureDoesNot) {
    // The failure runs first because the flag starts out false. Run the other way round, the
    // success would already have set it, and the failed reply could not be told apart.
    server.On("POST", "/api/mission/attendance", apitest::Reply(nullptr, 500));
    ApiMissionAttendance failed("tok");
    // Run is true here although the reply failed, so it says that the request came to an end, not
    // that it succeeded. Success has to be read from Response->IsSucceed.
    ASSERT_TRUE(Run(failed));
    EXPECT_FALSE(failed.Response->IsSucceed);
    EXPECT_FALSE(user->IsAttendanceReceived);
    server.On("POST", "/api/mission/attendance", apitest::Reply(nullptr));
    ApiMissionAttendance request("tok");
    ASSERT_TRUE(Run(request));
    EXPECT_TRUE(user->IsAttendanceReceived);
}

TEST_F(MissionRequests, AReceiveAllWithoutAListOfRewardsGivesNoRewards) {
    // Three ways to have no list: the field is missing, it is a string, or it is null. Each must
    // count as an empty list in a reply that still succeeds, not as a read failure.
    const nlohmann::json replies[] = {nlohmann::json::object(), {{"rewardItems", "none"}}, {{"rewardItems", nullptr}}};
    for (const nlohmann::json& data : replies) {
        SCOPED_TRACE(data.dump());
        server.On("POST", "/api/usermission/1/receive/rewards", apitest::Reply(data));
        server.On("POST", "/api/userBattlePassMission/receive/rewards", apitest::Reply(data));
        ApiMissionGetAll periodic(MissionType::WEEKLY, "tok");
        ApiBattlePassMissionGetAll pass("tok");
        ASSERT_TRUE(Run(periodic));
        ASSERT_TRUE(Run(pass));
        EXPECT_TRUE(periodic.Response->IsSucceed);
        EXPECT_TRUE(periodic.RewardItems.empty());
        // None of the replies names this flag, so a missing flag has to read as false.
        EXPECT_FALSE(periodic.IsMissionResearchable);
        EXPECT_TRUE(pass.RewardItems.empty());
    }
    // The same request with a proper list, so that the empty results above are known to come from
    // the data and not from a request that never fills RewardItems. The second entry is the one
    // checked, which also shows that order is kept.
    server.On("POST", "/api/usermission/1/receive/rewards",
              apitest::Reply({{"rewardItems", {{{"key", "fragment"}, {"value", 40}}, {{"key", "gachaticket.basic"}, {"value", 2}}}}}));
    ApiMissionGetAll periodic(MissionType::WEEKLY, "tok");
    ASSERT_TRUE(Run(periodic));
    ASSERT_EQ(periodic.RewardItems.size(), 2u);
    EXPECT_EQ(periodic.RewardItems[1].Key(), "gachaticket.basic");
    EXPECT_EQ(periodic.RewardItems[1].Value, 2);
}

// A reward that no amount can be fails the claim's reply whole: no reward is shown, and neither the holdings
// nor the missions it carries are kept.
TEST_F(MissionRequests, AReceiveAllWithARewardOutsideAnAmountChangesNothing) {
    user->isReadyToReceiveInfo = true;
    // Present but empty, so that the comparison after the requests starts from a known list and
    // not from a null pointer.
    user->UserItems = std::make_shared<const std::vector<Tonvale::Models::UserItem>>();
    // The lowest int64_t, the nearest value below zero, and the nearest value above the upper
    // limit: a check that is off by one at either end lets one of the last two through.
    const std::pair<const char*, int64_t> cases[] = {
        {"a reward of -2^63", INT64_MIN}, {"a reward of -1", -1}, {"a reward past the largest amount shown", Tonvale::Models::LargestShownAmount + 1}};
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(name);
        // The envelope is written out because the holdings sit beside data, not inside it. The
        // first reward, 40 fragments, is valid, so the test also shows that one bad entry discards
        // the good one before it.
        const nlohmann::json body = {
            {"state", 0}, {"message", ""},
            {"data", {{"rewardItems", {{{"key", "fragment"}, {"value", 40}}, {{"key", "gachaticket.basic"}, {"value", value}}}}}},
            {"updatedUserItems", {tests::nodes::UpdatedUserItem({{"pk", 9}, {"ItemPk", 10}, {"amount", 4}}, {})}}};
        const tests::ScriptedReply reply{200, body.dump(), "application/json"};
        server.On("POST", "/api/usermission/0/receive/rewards", reply);
        server.On("POST", "/api/userBattlePassMission/receive/rewards", reply);
        // Keeps the pointer, not a copy of the list. The comparison further down therefore fails
        // even if the holdings were replaced by a new list with equal contents.
        const auto holdings = user->UserItems;
        ApiMissionGetAll periodic(MissionType::DAILY, "tok");
        ApiBattlePassMissionGetAll pass("tok");
        ASSERT_TRUE(Run(periodic));
        ASSERT_TRUE(Run(pass));
        EXPECT_FALSE(periodic.Response->IsSucceed);
        EXPECT_FALSE(pass.Response->IsSucceed);
        EXPECT_EQ(periodic.Response->Message, NetworkError());
        EXPECT_TRUE(periodic.RewardItems.empty());
        EXPECT_TRUE(pass.RewardItems.empty());
        EXPECT_EQ(user->UserItems, holdings);
        // The index in the log counts from zero, so the second reward is rewardItems[1]. For the
        // case -1 the text is "rewardItems[1].value": is -1, not an amount.
        EXPECT_TRUE(LoggedReadFailure("\"rewardItems[1].value\": is " + std::to_string(value) + ", not an amount"));
    }
}

TEST_F(MissionRequests, AClaimThatOpensAResearchEndsOnlyAfterTheLabMissionsAreReadAgain) {
    tests::ScriptedReply lab = apitest::Reply({{"userLabMissions", {tests::nodes::UserLabMission({{"pk", 4}})}}});
    // The slow answer is what gives the test its force: a claim that ended without waiting for
    // this read would leave UserLabMissions unset when Run returns.
    lab.DelaySeconds = 0.4;
    server.On("GET", "/api/lab/userlabmission", lab);
    server.On("POST", "/api/usermission/31/receive/reward", apitest::Reply({{"isMissionResearchable", true}}));
    server.On("POST", "/api/usermission/31/immediatecomplete", apitest::Reply({{"isMissionResearchable", true}}));
    ApiReceiveMissionReward claim(31, "tok");
    ASSERT_TRUE(Run(claim));
    EXPECT_TRUE(claim.IsMissionResearchable);
    EXPECT_EQ(Sent("GET", "/api/lab/userlabmission"), 1u);
    ASSERT_TRUE(user->UserLabMissions);
    EXPECT_EQ(user->UserLabMissions->size(), 1u) << "read before the claim ended";
    // Cleared so that the list left by the first claim cannot pass for the one the ticket must
    // read. The count of lab reads then has to go from 1 to 2.
    user->UserLabMissions = nullptr;
    ApiMissionImmediatedComplete ticket(31, "missionclearticket.daily", "tok");
    ASSERT_TRUE(Run(ticket));
    EXPECT_TRUE(ticket.IsMissionResearchable);
    EXPECT_EQ(Sent("GET", "/api/lab/userlabmission"), 2u);
    EXPECT_TRUE(user->UserLabMissions);

    // A flag that is false and a flag that is absent must behave alike: the claim ends without
    // another lab read, so the count after the loop is still 2.
    for (const nlohmann::json& data : {nlohmann::json{{"isMissionResearchable", false}}, nlohmann::json::object()}) {
        server.On("POST", "/api/usermission/31/receive/reward", apitest::Reply(data));
        ApiReceiveMissionReward plain(31, "tok");
        ASSERT_TRUE(Run(plain));
        EXPECT_FALSE(plain.IsMissionResearchable);
    }
    EXPECT_EQ(Sent("GET", "/api/lab/userlabmission"), 2u);
}

TEST_F(MissionRequests, AFailedClaimReadsNothingAndLeavesTheLabMissions) {
    // The failing reply says true on purpose. If the flag were read without looking at success
    // first, the claim would report a research and fetch the lab missions.
    server.On("POST", "/api/usermission/31/receive/reward", apitest::Reply({{"isMissionResearchable", true}}, 400));
    ApiReceiveMissionReward claim(31, "tok");
    ASSERT_TRUE(Run(claim));
    EXPECT_FALSE(claim.Response->IsSucceed);
    EXPECT_FALSE(claim.IsMissionResearchable);
    EXPECT_EQ(Sent("GET", "/api/lab/userlabmission"), 0u);
}

}  // namespace

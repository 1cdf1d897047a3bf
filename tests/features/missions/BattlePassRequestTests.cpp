// The battle-pass requests against a loopback server: their shape, and what a claim's reply stores.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "models/missions/UserBattlePassRewardItem.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "net/missions/ApiBattlePassAllReceiveReward.h"
#include "net/missions/ApiBattlePassRequests.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace {

using namespace Tonvale::Api;
using apitest::Make;
namespace Models = Tonvale::Models;

// Fixture for running battle-pass requests against the loopback server with a signed-in user. That
// user's claim list is where a single claim stores its reply, so the tests compare the list before
// and after a request.
class BattlePassRequests : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        user = SignedInUser();
    }
    // Returns the ids in list order, because the order is part of what is tested. The list is
    // dereferenced unchecked, so a test must assign it before calling this.
    std::vector<int32_t> HeldClaimIDs() const {
        std::vector<int32_t> ids;
        for (const auto& claim : *user->UserBattlePassRewardItems) ids.push_back(claim.ID);
        return ids;
    }
    std::shared_ptr<Tonvale::User> user;
};

// The id given first becomes part of the path, while the other values travel as text fields: the
// free flag turns into "1" or "0" and the amount 150 into "150". Claiming everything sends no
// fields at all.
TEST_F(BattlePassRequests, EachRequestGoesToItsPathWithItsFields) {
    ExpectShapes({
        {"free claim", Make<ApiBattlePassSingleReceiveReward>(int32_t{12}, true, std::string("tok")), "POST",
         "/api/battlepass/single/12/receive/reward", {{"isFree", "1"}}, "tok", 30},
        {"royal claim", Make<ApiBattlePassSingleReceiveReward>(int32_t{12}, false, std::string("tok")), "POST",
         "/api/battlepass/single/12/receive/reward", {{"isFree", "0"}}, "tok", 30},
        {"claim all", Make<ApiBattlePassAllReceiveReward>(int64_t{3}, std::string("tok")), "POST", "/api/battlepass/all/3/receive/reward", {},
         "tok", 30},
        {"experience", Make<ApiBattlePassBuyExp>(int32_t{3}, int32_t{150}, std::string("tok")), "POST", "/api/battlepass/3/buy/exp",
         {{"battleEXPAmount", "150"}}, "tok", 30},
    });
}

TEST_F(BattlePassRequests, ASingleClaimReplacesItsRecordAtTheEndAndAReplyWithoutOneChangesNothing) {
    user->UserBattlePassRewardItems = tests::nodes::Records<Models::UserBattlePassRewardItem>(
        R"([{"pk": 1, "BattlePassRewardItemPk": 11}, {"pk": 2, "BattlePassRewardItemPk": 12}])", tests::nodes::UserBattlePassRewardItem);
    // A successful reply without a claim record must leave the list untouched, both in content and
    // in order.
    server.On("POST", "/api/battlepass/single/11/receive/reward", apitest::Reply(nlohmann::json::object()));
    ApiBattlePassSingleReceiveReward bare(11, true, "tok");
    ASSERT_TRUE(Run(bare));
    EXPECT_EQ(HeldClaimIDs(), (std::vector<int32_t>{1, 2}));

    // Registering the same path again makes the later reply the one served, so the next request to
    // reward 11 gets a record.
    server.On("POST", "/api/battlepass/single/11/receive/reward",
              apitest::Reply({{"userBattlePassRewardItem", tests::nodes::UserBattlePassRewardItem(
                                                              {{"pk", 1}, {"BattlePassRewardItemPk", 11}, {"freeItemState", 2}, {"royalItemState", 0}})}}));
    server.On("POST", "/api/battlepass/single/12/receive/reward",
              apitest::Reply({{"userBattlePassRewardItem", tests::nodes::UserBattlePassRewardItem({{"pk", 2}})}}, 400));
    ApiBattlePassSingleReceiveReward refused(12, true, "tok");
    // Run returns true even for status 400, so it says that the request ended and not that the
    // server accepted it.
    ASSERT_TRUE(Run(refused));
    EXPECT_EQ(HeldClaimIDs(), (std::vector<int32_t>{1, 2}));

    ApiBattlePassSingleReceiveReward claim(11, true, "tok");
    ASSERT_TRUE(Run(claim));
    // The old record with id 1 is removed and the new one appended, so 1, 2 becomes 2, 1. The
    // claimed record is therefore read from the back of the list.
    EXPECT_EQ(HeldClaimIDs(), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(user->UserBattlePassRewardItems->back().FreeItemState, Models::BattlePassItemState::TAKE);
}

TEST_F(BattlePassRequests, AClaimOfEverythingListsTheRecordsAndStoresNothing) {
    // The first reply lacks the list and the second has a string in its place. Both count as a
    // success that claimed nothing, so callers can loop over the result without a null check after
    // a successful reply.
    const nlohmann::json replies[] = {nlohmann::json::object(), {{"userBattlePassRewardItems", "none"}}};
    for (const nlohmann::json& data : replies) {
        SCOPED_TRACE(data.dump());
        server.On("POST", "/api/battlepass/all/3/receive/reward", apitest::Reply(data));
        ApiBattlePassAllReceiveReward all(3, "tok");
        ASSERT_TRUE(Run(all));
        ASSERT_TRUE(all.UserBattlePassRewardItems) << "an empty list, not a missing one";
        EXPECT_TRUE(all.UserBattlePassRewardItems->empty());
    }
    // Two json objects in braces form an array, since nlohmann builds an object only when each
    // element is a pair that starts with a string. The ids run 5 then 4 to show that the server's
    // order is kept and not sorted.
    server.On("POST", "/api/battlepass/all/3/receive/reward",
              apitest::Reply({{"userBattlePassRewardItems", {tests::nodes::UserBattlePassRewardItem({{"pk", 5}}),
                                                             tests::nodes::UserBattlePassRewardItem({{"pk", 4}})}}}));
    ApiBattlePassAllReceiveReward all(3, "tok");
    ASSERT_TRUE(Run(all));
    ASSERT_EQ(all.UserBattlePassRewardItems->size(), 2u);
    EXPECT_EQ(all.UserBattlePassRewardItems->at(0).ID, 5);
    // The user's claim list was never assigned in this test, so it stays null unless the request
    // writes to it. Unlike a single claim, this request leaves the storing to its caller.
    EXPECT_FALSE(user->UserBattlePassRewardItems) << "the caller stores them";

    server.On("POST", "/api/battlepass/all/3/receive/reward", apitest::Reply(nullptr, 500));
    ApiBattlePassAllReceiveReward failed(3, "tok");
    ASSERT_TRUE(Run(failed));
    // After a failed request the list is null, not empty, which lets a caller tell a failure from
    // a claim that yielded nothing.
    EXPECT_FALSE(failed.UserBattlePassRewardItems);
}

}  // namespace

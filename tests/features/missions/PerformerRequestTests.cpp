// The performer reward requests against a loopback server: their shape, which granted items they keep
// to present, the cosmic tickets, and the claim records they store.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "models/items/Item.h"
#include "models/missions/UserPerformerLevelReward.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/missions/ApiPerformerRewardRequests.h"
#include "support/RecordCollections.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"

namespace {

using namespace Tonvale::Api;
using apitest::Make;
using Json = nlohmann::json;
namespace Models = Tonvale::Models;

// A reply with `data` in its envelope and the changed holdings beside it.
tests::ScriptedReply ClaimReply(const Json& data, const Json& updatedUserItems) {
    // The changed holdings are a sibling of data, not a field inside it, so a test that needs
    // items granted must pass them as the second argument. State 0 with an empty message is the
    // shape these tests use for a reply that succeeds.
    Json envelope = {{"state", 0}, {"message", ""}, {"data", data}, {"updatedUserItems", updatedUserItems}};
    return tests::ScriptedReply{200, envelope.dump(), "application/json"};
}

// Builds one changed holding. The record's own pk is 100 + itemPk, so Gain(7, 1) is record 107 for
// item 7, and the two numbers can't be mixed up unnoticed. The amount held is 5 whatever the gain,
// so Gain(8, 0) still holds 5.
Json Gain(int itemPk, int64_t total) {
    return tests::nodes::UpdatedUserItem({{"pk", 100 + itemPk}, {"ItemPk", itemPk}, {"amount", 5}}, {{"totalGainedAmount", total}});
}

// Gives a signed-in user a small catalogue. The tests then look in two places after a claim: on
// the request for what it kept to present, and on the user for what was stored.
class PerformerRequests : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        user = SignedInUser();
        user->isReadyToReceiveInfo = true;
        std::vector<Models::Item> items;
        // The Gain calls below refer to these items by pk, so renumbering a node means changing
        // them too. The nodes differ in key, category or provideType because the choice of what to
        // present is tested against those. No node has pk 77, which the keep test uses as an
        // unknown item.
        const Json nodes[] = {
            tests::nodes::Item({{"pk", 1}, {"key", "fragment"}}),
            tests::nodes::Item({{"pk", 2}, {"key", "pack.dawn"}, {"category", 50}}),
            tests::nodes::Item({{"pk", 3}, {"key", "map.dawn.1"}, {"category", 52}}),
            tests::nodes::Item({{"pk", 4}, {"key", "fragment.hard"}}),
            tests::nodes::Item({{"pk", 5}, {"key", "fragment.soft"}}),
            tests::nodes::Item({{"pk", 6}, {"key", "performerexp"}}),
            tests::nodes::Item({{"pk", 7}, {"key", "sticker.owl"}}),
            tests::nodes::Item({{"pk", 8}, {"key", "energy.green"}, {"provideType", 1}}),
            tests::nodes::Item({{"pk", 9}, {"key", "title.first"}, {"provideType", 0}}),
            tests::nodes::Item({{"pk", 10}, {"key", "gachaticket.basic"}, {"provideType", 1}}),
        };
        for (const Json& node : nodes) items.emplace_back(tests::ParsedJson(node));
        // The user holds a shared pointer to a const vector, so the list is finished first and
        // then moved in as a whole. Changing it later means putting a new vector in its place.
        user->Items = std::make_shared<const std::vector<Models::Item>>(std::move(items));
    }
    // Lists the stored level records in their stored order, so comparing with it checks order as
    // well as content. A null list reads as an empty one.
    std::vector<int> HeldRewardIDs() const {
        std::vector<int> ids;
        if (user->UserPerformerLevelRewards)
            for (const auto& record : *user->UserPerformerLevelRewards) ids.push_back(record.ID);
        return ids;
    }
    // Reads the pk of the catalogue item, not that of the holding: Gain(9, 0) appears here as 9
    // and not as 109.
    static std::vector<int64_t> KeptItemIDs(const ApiPerformerRewardRequest& request) {
        std::vector<int64_t> ids;
        for (const auto& item : request.UpdatedUserItems) ids.push_back(item.UserItem.ItemID);
        return ids;
    }
    std::shared_ptr<Tonvale::User> user;
};

TEST_F(PerformerRequests, EachClaimGoesToItsPathWithoutFields) {
    // The level and hurdle claims put their number in the last path segment, so 7 ends in /level/7
    // and 12 in /hurdlemission/12. The claim for everything has no number to send.
    ExpectShapes({
        {"level", Make<ApiPerformerLevelReward>(int32_t{7}, std::string("tok")), "POST", "/api/performerlevel/receive/reward/level/7", {}, "tok", 30},
        {"hurdle", Make<ApiPerformerHurdleMissionReward>(int32_t{12}, std::string("tok")), "POST",
         "/api/performerlevel/receive/reward/hurdlemission/12", {}, "tok", 30},
        {"all", Make<ApiPerformerRewardAll>(std::string("tok")), "POST", "/api/performerlevel/receive/reward/all", {}, "tok", 30},
    });
}

// The gains are paired so that one property decides. Items 8 and 9 both gain 0 and differ in
// provideType, 1 against 0, and only 9 is kept. Items 8 and 10 share provideType 1 and differ in
// the gain, 0 against 2, and only 10 is kept.
TEST_F(PerformerRequests, OnlyItemsWorthPresentingAreKept) {
    // Kept: fragment (money with a gain), the title (provided once, even at 0) and a ticket with a gain.
    // Left out: the pack, the map, both fragments, the experience, a duplicated sticker, energy at 0,
    // and a holding of an item the catalogue lacks.
    const Json gains = Json::array({Gain(1, 30), Gain(2, 1), Gain(3, 1), Gain(4, 5), Gain(5, 5), Gain(6, 120), Gain(7, 1), Gain(8, 0),
                                    Gain(9, 0), Gain(10, 2), Gain(77, 1)});
    // Duplicates are named by item key while the gains name items by pk, so sticker.owl has to be
    // matched to item 7 through the catalogue. The two tickets share one key on purpose: merging
    // them by key would leave one entry instead of two.
    const Json data = {{"userPerformerLevelRewards", Json::array()},
                       {"duplicatedItemKeys", {"sticker.owl"}},
                       {"vovireTicketRewards", {{{"key", "vovireticket.cosmicticket"}, {"value", 1}}, {{"key", "vovireticket.cosmicticket"}, {"value", 2}}}}};
    server.On("POST", "/api/performerlevel/receive/reward/all", ClaimReply(data, gains));
    ApiPerformerRewardAll all("tok");
    ASSERT_TRUE(Run(all));
    // Run also returns true for a reply with status 400, as the refused claim in the last test
    // shows, so success has to be asked of the response itself.
    ASSERT_TRUE(all.Response->IsSucceed);
    // The comparison covers order too: the kept items stay in the order in which the reply lists
    // them.
    EXPECT_EQ(KeptItemIDs(all), (std::vector<int64_t>{1, 9, 10}));
    ASSERT_EQ(all.VovireTickets.size(), 2u);
    EXPECT_EQ(all.VovireTickets[1].Value, 2);
    // The holdings themselves are all applied, the left-out ones too.
    EXPECT_EQ(user->GetItemAmount("performerexp"), 5);
    // The hard fragment both gains 5 and holds 5, so it is the experience above, with a gain of
    // 120 and an amount of 5, that proves the stored number is the amount and not the gain.
    EXPECT_EQ(user->GetItemAmount("fragment.hard"), 5);
}

TEST_F(PerformerRequests, MissingListsGiveEmptyResults) {
    // The first payload lacks every list. The second has text where the ticket list belongs, so a
    // value of the wrong type must give the same empty result as a missing one.
    const Json replies[] = {Json::object(), {{"vovireTicketRewards", "none"}, {"duplicatedItemKeys", Json::array()}}};
    for (const Json& data : replies) {
        SCOPED_TRACE(data.dump());
        server.On("POST", "/api/performerlevel/receive/reward/hurdlemission/3", apitest::Reply(data));
        ApiPerformerHurdleMissionReward hurdle(3, "tok");
        ASSERT_TRUE(Run(hurdle));
        EXPECT_TRUE(hurdle.UpdatedUserItems.empty());
        EXPECT_TRUE(hurdle.VovireTickets.empty());
        EXPECT_TRUE(HeldRewardIDs().empty()) << "a hurdle claim stores no level record";
    }
}

TEST_F(PerformerRequests, LevelClaimsUpsertTheirRecordsAndAFailureChangesNothing) {
    // The held record and the one in the reply share pk 1 and differ in state, 0 against 2, so the
    // claim must find the old record by its pk and replace it.
    user->UserPerformerLevelRewards = std::make_shared<const std::vector<Models::UserPerformerLevelReward>>(
        std::vector<Models::UserPerformerLevelReward>{Models::UserPerformerLevelReward(
            tests::ParsedJson(tests::nodes::UserPerformerLevelReward({{"pk", 1}, {"state", 0}, {"PerformerLevelPk", 11}})))});
    const Json record = tests::nodes::UserPerformerLevelReward({{"pk", 1}, {"state", 2}, {"PerformerLevelPk", 11}});
    // A single level claim answers with one object under userPerformerLevelReward, while the claim
    // for everything answers with an array under the plural name.
    server.On("POST", "/api/performerlevel/receive/reward/level/11",
              ClaimReply({{"userPerformerLevelReward", record}, {"duplicatedItemKeys", Json::array()}}, Json::array({Gain(1, 30)})));
    // The one scripted reply answers both passes. Appending instead of replacing would leave two
    // or more records with pk 1.
    for (int time = 0; time < 2; ++time) {
        ApiPerformerLevelReward level(11, "tok");
        ASSERT_TRUE(Run(level));
        EXPECT_EQ(KeptItemIDs(level), (std::vector<int64_t>{1}));
    }
    ASSERT_EQ(HeldRewardIDs(), (std::vector<int>{1})) << "claimed twice, still one record";
    // The ID check would also pass if the old record had been left alone; the state shows that it
    // was replaced.
    EXPECT_EQ(user->UserPerformerLevelRewards->front().State, Models::ReceiveState::RECEIVED);

    server.On("POST", "/api/performerlevel/receive/reward/all",
              apitest::Reply({{"userPerformerLevelRewards",
                               {tests::nodes::UserPerformerLevelReward({{"pk", 2}, {"state", 2}, {"PerformerLevelPk", 12}}),
                                tests::nodes::UserPerformerLevelReward({{"pk", 3}, {"state", 2}, {"PerformerLevelPk", 13}})}},
                              {"duplicatedItemKeys", Json::array()}}));
    ApiPerformerRewardAll all("tok");
    ASSERT_TRUE(Run(all));
    // Record 1 is not in this reply and must still be there, so the records are merged into the
    // list and do not replace it.
    EXPECT_EQ(HeldRewardIDs(), (std::vector<int>{1, 2, 3}));

    // The refusal carries a record with pk 4, so a claim that stored its data without regard to
    // the status would make the list 1, 2, 3, 4.
    server.On("POST", "/api/performerlevel/receive/reward/all",
              apitest::Reply({{"userPerformerLevelRewards", {tests::nodes::UserPerformerLevelReward({{"pk", 4}})}}}, 400));
    ApiPerformerRewardAll refused("tok");
    ASSERT_TRUE(Run(refused));
    EXPECT_FALSE(refused.Response->IsSucceed);
    EXPECT_EQ(HeldRewardIDs(), (std::vector<int>{1, 2, 3}));
}

}  // namespace

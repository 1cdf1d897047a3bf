#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "features/missions/PerformerLevelHelper.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/items/Item.h"
#include "models/missions/PerformerHurdleMission.h"
#include "models/missions/PerformerLevel.h"
#include "models/missions/UserPerformerLevelReward.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"

namespace {

using Tonvale::PerformerLevelHelper;
using Json = nlohmann::json;

template <class T>
Tonvale::Collection<T> PerformerRecords(const std::vector<Json>& nodes) {
    std::vector<T> list;
    for (const Json& node : nodes) list.emplace_back(tests::ParsedJson(node));
    return std::make_shared<const std::vector<T>>(std::move(list));
}

// Levels 1 (a track reward), 2 (a hurdle level) and 3 (a track reward out of reach); 4,000 experience
// reaches level 2.
class PerformerLevelRules : public ::testing::Test {
protected:
    void SetUp() override {
        user = std::make_shared<Tonvale::User>();
        user->SetProfile(std::make_shared<Tonvale::Models::UserProfile>(tests::ParsedJson(tests::nodes::UserProfile({{"performerEXP", 4000}}))));
        user->Items = PerformerRecords<Tonvale::Models::Item>(
            {tests::nodes::Item({{"pk", 1}, {"key", "track.5"}, {"category", 51}}), tests::nodes::Item({{"pk", 2}, {"key", "track.6"}, {"category", 51}})});
        user->PerformerLevels = PerformerRecords<Tonvale::Models::PerformerLevel>(
            {tests::nodes::PerformerLevel({{"pk", 1}, {"level", 1}, {"requiredPerformerEXP", 100}, {"rewardItem", {{"key", "track.5"}, {"value", 1}}}}),
             tests::nodes::PerformerLevel({{"pk", 2}, {"level", 2}, {"requiredPerformerEXP", 500}, {"performerHurdleMissionPkOrZero", 3}}),
             tests::nodes::PerformerLevel({{"pk", 3}, {"level", 3}, {"requiredPerformerEXP", 9000}, {"rewardItem", {{"key", "track.6"}, {"value", 1}}}})});
        Hurdle(101);
        Tonvale::Global::SetUser(user);
    }
    void Hurdle(int category) {
        user->PerformerHurdleMissions =
            PerformerRecords<Tonvale::Models::PerformerHurdleMission>({tests::nodes::PerformerHurdleMission({{"pk", 3}, {"category", category}})});
    }
    // Reward records of levels 1 to 3 by state; -1 for none.
    void Rewards(std::vector<int> states) {
        std::vector<Json> nodes;
        for (std::size_t i = 0; i < states.size(); ++i)
            if (states[i] >= 0)
                nodes.push_back(tests::nodes::UserPerformerLevelReward(
                    {{"pk", static_cast<int>(i) + 1}, {"state", states[i]}, {"PerformerLevelPk", static_cast<int>(i) + 1}}));
        user->UserPerformerLevelRewards = PerformerRecords<Tonvale::Models::UserPerformerLevelReward>(nodes);
    }

    std::shared_ptr<Tonvale::User> user;
};

TEST_F(PerformerLevelRules, RewardsClaimedAndTrackRewardsLeftCountOnlyReleasedAndReachedLevels) {
    ASSERT_EQ(PerformerLevelHelper::GetUserPerformerLevel(), 2);
    struct Case {
        std::vector<int> states;
        bool allReceived, freeSong;
    };
    const Case cases[] = {
        {{-1, -1, -1}, false, true},  // level 1's track reward has no record
        {{0, 2, 2}, false, true},     // a record not yet received
        {{2, 2, -1}, false, false},   // level 3 is out of reach, so its track does not count here
        {{2, 2, 2}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.states[0] << c.states[1] << c.states[2]);
        Rewards(c.states);
        EXPECT_EQ(PerformerLevelHelper::IsAllRewardRecived(), c.allReceived);
        EXPECT_EQ(PerformerLevelHelper::IsFreeSongRewardRemaining(), c.freeSong);
    }
    user->PerformerLevels = PerformerRecords<Tonvale::Models::PerformerLevel>({});
    EXPECT_TRUE(PerformerLevelHelper::IsAllRewardRecived());  // nothing to claim
    user->IsGuest = true;
    EXPECT_FALSE(PerformerLevelHelper::IsAllRewardRecived());
    EXPECT_FALSE(PerformerLevelHelper::IsFreeSongRewardRemaining());
}

TEST_F(PerformerLevelRules, TheCurrentHurdleNamesItsKindByItsMissionCategory) {
    EXPECT_TRUE(PerformerLevelHelper::IsCurrentHurdleMissionProgress("CLEAR_GENERAL_LUNATIC"));
    EXPECT_FALSE(PerformerLevelHelper::IsCurrentHurdleMissionProgress("CLEAR_GENERAL_RISK"));
    EXPECT_FALSE(PerformerLevelHelper::IsCurrentHurdleMissionProgress("FREE_PLAY"));
    Hurdle(102);
    EXPECT_TRUE(PerformerLevelHelper::IsCurrentHurdleMissionProgress("CLEAR_GENERAL_RISK"));
    EXPECT_FALSE(PerformerLevelHelper::IsCurrentHurdleMissionProgress("CLEAR_GENERAL_LUNATIC"));
    // Without the mission in the table, or for a guest, there is no hurdle.
    user->PerformerHurdleMissions = PerformerRecords<Tonvale::Models::PerformerHurdleMission>({});
    EXPECT_FALSE(PerformerLevelHelper::IsCurrentHurdleMissionProgress("CLEAR_GENERAL_RISK"));
    Hurdle(102);
    user->IsGuest = true;
    EXPECT_FALSE(PerformerLevelHelper::IsCurrentHurdleMissionProgress("CLEAR_GENERAL_RISK"));
}

}  // namespace

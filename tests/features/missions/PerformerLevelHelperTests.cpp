/*
 * Checks the rules that turn a player's held experience, level table and reward and hurdle records
 * into levels, claimable rewards and list rows. The helper's methods are static and take no user,
 * so the fixture hands its user to Global and the tests then change that same object's tables
 * between calls. Tables refer to one another by pk, so a record counts for a level or hurdle only
 * if its pk matches. The second fixture builds on the first and swaps in a level table with an
 * unreleased row.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "features/missions/PerformerLevelHelper.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/missions/PerformerHurdleMission.h"
#include "models/missions/PerformerLevel.h"
#include "models/missions/UserPerformerHurdleMission.h"
#include "models/missions/UserPerformerLevelReward.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"

namespace {

using Tonvale::PerformerLevelHelper;
using Json = nlohmann::json;

// Builds a table from complete nodes, one record parsed from each. The result is a shared pointer
// to a constant list, so a test changes a table by assigning a new one, not by editing it in
// place.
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
    // Item 9 carries the key "performerexp" and Experience() holds an amount of that pk, which is
    // how the helper finds the player's experience. Items 1 and 2 are the tracks that the rewards
    // of levels 1 and 3 name by key.
    void SetUp() override {
        user = std::make_shared<Tonvale::User>();
        user->SetProfile(std::make_shared<Tonvale::Models::UserProfile>(tests::ParsedJson(tests::nodes::UserProfile({}))));
        user->Items = PerformerRecords<Tonvale::Models::Item>({tests::nodes::Item({{"pk", 1}, {"key", "track.5"}, {"category", 51}}),
                                                               tests::nodes::Item({{"pk", 2}, {"key", "track.6"}, {"category", 51}}),
                                                               tests::nodes::Item({{"pk", 9}, {"key", "performerexp"}})});
        Experience(4000);
        user->PerformerLevels = PerformerRecords<Tonvale::Models::PerformerLevel>(
            {tests::nodes::PerformerLevel({{"pk", 1}, {"level", 1}, {"requiredPerformerEXP", 100}, {"rewardItem", {{"key", "track.5"}, {"value", 1}}}}),
             tests::nodes::PerformerLevel({{"pk", 2}, {"level", 2}, {"requiredPerformerEXP", 500}, {"performerHurdleMissionPkOrZero", 3}}),
             tests::nodes::PerformerLevel({{"pk", 3}, {"level", 3}, {"requiredPerformerEXP", 9000}, {"rewardItem", {{"key", "track.6"}, {"value", 1}}}})});
        Hurdle(101);
        // Without this the helper would not see the user, as no call passes one.
        Tonvale::Global::SetUser(user);
    }
    void Experience(int64_t amount) {
        user->UserItems = PerformerRecords<Tonvale::Models::UserItem>({tests::nodes::Holding({{"pk", 90}, {"ItemPk", 9}, {"amount", amount}})});
    }
    // The pk stays 3, the one level 2 points to, so a test can change the category without
    // touching the level table.
    void Hurdle(int category) {
        user->PerformerHurdleMissions =
            PerformerRecords<Tonvale::Models::PerformerHurdleMission>({tests::nodes::PerformerHurdleMission({{"pk", 3}, {"category", category}})});
    }
    // Reward records of levels 1 to 3 by state; -1 for none.
    void Rewards(std::vector<int> states) {
        // The state at index i belongs to level pk i + 1, so {0, 2, 2} gives level 1 state 0 and
        // levels 2 and 3 state 2. A negative state adds no record, which is different from a
        // record of state 0.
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
    // State 2 is received and 0 is not. The two answers differ in reach: {2, 2, -1} fails "all
    // received" because level 3 has no record, although 4,000 experience is short of its 9,000,
    // while the track question leaves that level out.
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
    // An empty table has no reward open, so "all received" is true. The guest lines below keep
    // this table, so the change to false comes from the guest flag alone.
    user->PerformerLevels = PerformerRecords<Tonvale::Models::PerformerLevel>({});
    EXPECT_TRUE(PerformerLevelHelper::IsAllRewardRecived());  // nothing to claim
    user->IsGuest = true;
    EXPECT_FALSE(PerformerLevelHelper::IsAllRewardRecived());
    EXPECT_FALSE(PerformerLevelHelper::IsFreeSongRewardRemaining());
}

TEST_F(PerformerLevelRules, TheCurrentHurdleNamesItsKindByItsMissionCategory) {
    // With 4,000 experience the player is at level 2, whose hurdle is mission 3. Category 101
    // answers to CLEAR_GENERAL_LUNATIC and 102 to CLEAR_GENERAL_RISK; a name of another kind gives
    // false.
    EXPECT_TRUE(PerformerLevelHelper::IsCurrentHurdleMissionProgress("CLEAR_GENERAL_LUNATIC"));
    EXPECT_FALSE(PerformerLevelHelper::IsCurrentHurdleMissionProgress("CLEAR_GENERAL_RISK"));
    EXPECT_FALSE(PerformerLevelHelper::IsCurrentHurdleMissionProgress("FREE_PLAY"));
    Hurdle(102);
    EXPECT_TRUE(PerformerLevelHelper::IsCurrentHurdleMissionProgress("CLEAR_GENERAL_RISK"));
    EXPECT_FALSE(PerformerLevelHelper::IsCurrentHurdleMissionProgress("CLEAR_GENERAL_LUNATIC"));
    // Without the mission in the table, or for a guest, there is no hurdle.
    user->PerformerHurdleMissions = PerformerRecords<Tonvale::Models::PerformerHurdleMission>({});
    EXPECT_FALSE(PerformerLevelHelper::IsCurrentHurdleMissionProgress("CLEAR_GENERAL_RISK"));
    // The mission is put back first, so that the guest flag is the one reason for the false below.
    Hurdle(102);
    user->IsGuest = true;
    EXPECT_FALSE(PerformerLevelHelper::IsCurrentHurdleMissionProgress("CLEAR_GENERAL_RISK"));
}

// Released thresholds 100, 300 and 600 with an unreleased 200 row between them; level 2 is a hurdle level.
class PerformerLadder : public PerformerLevelRules {
protected:
    void SetUp() override {
        PerformerLevelRules::SetUp();
        // Level 3 stands before level 2 in the table, so the results must not rest on the order of
        // the rows. The row with state 0 shares level number 2 with pk 12, so matching by level
        // number has to skip it.
        user->PerformerLevels = PerformerRecords<Tonvale::Models::PerformerLevel>(
            {tests::nodes::PerformerLevel({{"pk", 11}, {"level", 1}, {"requiredPerformerEXP", 100}}),
             tests::nodes::PerformerLevel({{"pk", 99}, {"state", 0}, {"level", 2}, {"requiredPerformerEXP", 200}}),
             tests::nodes::PerformerLevel({{"pk", 13}, {"level", 3}, {"requiredPerformerEXP", 600}}),
             tests::nodes::PerformerLevel({{"pk", 12}, {"level", 2}, {"requiredPerformerEXP", 300}, {"performerHurdleMissionPkOrZero", 3}})});
        user->UserPerformerLevelRewards = PerformerRecords<Tonvale::Models::UserPerformerLevelReward>({});
    }
    // Record 5 is tied to hurdle mission 3, the one the released level 2 carries. The tests use
    // state 0 for a hurdle in play and 1 for one cleared but not yet claimed.
    void HurdleRecord(int state) {
        user->UserPerformerHurdleMissions = PerformerRecords<Tonvale::Models::UserPerformerHurdleMission>(
            {tests::nodes::UserPerformerHurdleMission({{"pk", 5}, {"state", state}, {"PerformerHurdleMissionPk", 3}})});
    }
};

TEST_F(PerformerLadder, TheLevelCountsTheReleasedThresholdsReached) {
    struct Case {
        int64_t exp;
        int level;
    };
    // A threshold counts as reached when experience equals it: 99 gives 0 and 100 gives 1. 200
    // still gives 1, because the row at 200 is unreleased, and 5000 stays at 3, the top level.
    const Case cases[] = {{0, 0}, {99, 0}, {100, 1}, {200, 1}, {299, 1}, {300, 2}, {599, 2}, {600, 3}, {5000, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        Experience(c.exp);
        EXPECT_EQ(PerformerLevelHelper::GetUserPerformerEXP(), c.exp);
        EXPECT_EQ(PerformerLevelHelper::GetUserPerformerLevel(), c.level);
    }
    // Level 0 has no row and gives 0; level 2 gives 300 from the released row, not 200 from the
    // unreleased one.
    EXPECT_EQ(PerformerLevelHelper::GetLastRequiredExpAmount(0), 0);
    EXPECT_EQ(PerformerLevelHelper::GetLastRequiredExpAmount(2), 300);
    EXPECT_EQ(PerformerLevelHelper::GetLastRequiredExpAmount(3), 600);
    // Level 3 is the top and not yet over it; 4 is the first level past the top.
    EXPECT_FALSE(PerformerLevelHelper::IsMaxLevelOver(3));
    EXPECT_TRUE(PerformerLevelHelper::IsMaxLevelOver(4));
    // A first threshold of 0 is not reached by no experience at all.
    user->PerformerLevels = PerformerRecords<Tonvale::Models::PerformerLevel>({tests::nodes::PerformerLevel({{"level", 1}, {"requiredPerformerEXP", 0}})});
    Experience(0);
    EXPECT_EQ(PerformerLevelHelper::GetUserPerformerLevel(), 0);
    // Without a released level, experience reaches nothing and nothing is read past the table.
    user->PerformerLevels = PerformerRecords<Tonvale::Models::PerformerLevel>({tests::nodes::PerformerLevel({{"state", 0}})});
    // 750 would pass all the earlier thresholds, so level 0 follows from the lack of released
    // rows.
    Experience(750);
    EXPECT_EQ(PerformerLevelHelper::GetUserPerformerLevel(), 0);
    EXPECT_EQ(PerformerLevelHelper::GetLastRequiredExpAmount(1), 0);
    EXPECT_TRUE(PerformerLevelHelper::IsMaxLevelOver(1));
    // The 750 is still held, yet a guest's experience reads as 0.
    user->IsGuest = true;
    EXPECT_EQ(PerformerLevelHelper::GetUserPerformerEXP(), 0);
}

TEST_F(PerformerLadder, TheListPutsEachHurdleRightAfterItsLevel) {
    const auto rows = PerformerLevelHelper::GetPerformerLevelScrollInfoList();
    // One start row, three released levels and one hurdle make five. The unreleased row adds none.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_TRUE(rows[0]->IsStartInfo);
    EXPECT_EQ(rows[0]->Level, 0);
    // Both arrays leave out the start row, so row i is compared with entry i - 1. Level 2 appears
    // twice: first the level itself, then its hurdle, which carries the same level number.
    const int levels[] = {1, 2, 2, 3};
    const bool hurdles[] = {false, false, true, false};
    for (std::size_t i = 1; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(rows[i]->IsStartInfo);
        EXPECT_EQ(rows[i]->Level, levels[i - 1]);
        EXPECT_EQ(rows[i]->IsHurdleMission, hurdles[i - 1]);
    }
    ASSERT_TRUE(rows[3]->PerformerHurdleMission);
    EXPECT_EQ(rows[3]->PerformerHurdleMission->ID, 3);
    // The mission hangs on the hurdle row alone; the level row before it has none.
    EXPECT_FALSE(rows[2]->PerformerHurdleMission);
}

TEST_F(PerformerLadder, ClaimsFollowTheRecordsOfReachedLevelsAndClearedHurdles) {
    Experience(350);  // level 2, the hurdle level
    EXPECT_TRUE(PerformerLevelHelper::IsAnyRewardCanRecieved()) << "reached levels without a record";
    // Levels 1 and 2 are the ones reached with 350 experience, and both now have a record, one
    // unreceived and one received. No hurdle record exists yet, so nothing else could make a claim
    // possible.
    user->UserPerformerLevelRewards = PerformerRecords<Tonvale::Models::UserPerformerLevelReward>(
        {tests::nodes::UserPerformerLevelReward({{"pk", 1}, {"state", 0}, {"PerformerLevelPk", 11}}),
         tests::nodes::UserPerformerLevelReward({{"pk", 2}, {"state", 2}, {"PerformerLevelPk", 12}})});
    EXPECT_FALSE(PerformerLevelHelper::IsAnyRewardCanRecieved()) << "a record of any state counts as handed out";
    EXPECT_FALSE(PerformerLevelHelper::IsAllRewardRecived()) << "an unreceived record and level 3 without one";

    // The hurdle: no record is PROCEEDING for the state, but not "being played".
    EXPECT_EQ(PerformerLevelHelper::GetHurdleMissionStateFromLevel(2), Tonvale::Models::PerformerHurdleMissionState::PROCEEDING);
    // The state method falls back to PROCEEDING when there is no record, so it cannot tell a
    // hurdle not started from one in play. This call can, since it needs a record.
    EXPECT_FALSE(PerformerLevelHelper::IsCurrentHurdleProceeding(2));
    HurdleRecord(0);
    EXPECT_TRUE(PerformerLevelHelper::IsCurrentHurdleProceeding(2));
    // Level 1 carries no hurdle, so the record of mission 3 does not count for it.
    EXPECT_FALSE(PerformerLevelHelper::IsCurrentHurdleProceeding(1));
    HurdleRecord(1);
    EXPECT_FALSE(PerformerLevelHelper::IsCurrentHurdleProceeding(2));
    // The level records have not changed since the check above gave false, so this true comes from
    // the hurdle alone.
    EXPECT_TRUE(PerformerLevelHelper::IsAnyRewardCanRecieved()) << "a cleared hurdle is claimable";
    // A hurdle the table lacks has nothing to claim.
    user->PerformerHurdleMissions = PerformerRecords<Tonvale::Models::PerformerHurdleMission>({});
    // The cleared record is still there, but without its mission in the table it gives no claim,
    // and the lookup by level gives null.
    EXPECT_FALSE(PerformerLevelHelper::IsAnyRewardCanRecieved());
    EXPECT_EQ(PerformerLevelHelper::GetHudleMissionFromLevel(2), nullptr);
}

}  // namespace

// The battle-pass rules over a user built from records: the level from the experience held, each
// level's reward states, the rewards a receive-all newly grants, the season window and the alarm.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "features/missions/BattlePassHelper.h"
#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/missions/BattlePass.h"
#include "models/missions/BattlePassRewardItem.h"
#include "models/missions/UserBattlePassRewardItem.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace Tonvale::Helper {
namespace {

using Models::RewardState;
// These ids must match the pks of the catalogue items made in SetUp, because holdings point to an
// item by its pk while a battle pass names it by key.
constexpr int64_t ExpItem = 7;
constexpr int64_t RoyalItem = 8;

// Sets up a player whose catalogue, holdings, reward levels and claims are plain records. Tests
// choose the experience and royal pass with Hold, the levels and claims with TwoLevels, and the
// thresholds with Pass, then ask the helper for the outcome.
class BattlePassRules : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixed time lies inside the default season of the test records, which runs from 1
        // January to 31 December 2024.
        engine::Clock::SetFixed(engine::DateTime(2024, 6, 1, 0, 0, 0, engine::DateTimeKind::Utc));
        user = std::make_shared<User>(false);
        user->Items = tests::nodes::Records<Models::Item>(
            R"([{"pk": 7, "key": "battlepassexp.1"}, {"pk": 8, "key": "battlepassroyalticket.1", "category": 800}])", tests::nodes::Item);
        // The helper calls take no user, so they find the player through this global. Later
        // changes to the user's lists reach them because both hold the same object.
        Global::SetUser(user);
    }
    // The user and the clock are global, so both are put back; otherwise the next test would
    // inherit this player and a stopped clock.
    void TearDown() override {
        Global::SetUser(nullptr);
        engine::Clock::Reset();
    }
    // The extra fields are merged last, so they replace any default of the same name, the
    // thresholds included.
    Models::BattlePass Pass(const std::vector<int32_t>& thresholds, const nlohmann::json& fields = nlohmann::json::object()) {
        nlohmann::json node = tests::nodes::BattlePass({{"requiredExpList", thresholds}});
        node.update(fields);
        return Models::BattlePass(tests::ParsedJson(node));
    }
    // Holds `exp` experience and, when `royal`, the royal pass.
    void Hold(int64_t exp, bool royal) {
        // The whole holdings list is replaced on each call, so cases in a loop do not add up, and
        // a call without royal takes the ticket away again. Zero experience still makes a holding,
        // with amount 0.
        nlohmann::json holdings = nlohmann::json::array({tests::nodes::Holding({{"pk", 1}, {"ItemPk", ExpItem}, {"amount", exp}})});
        if (royal) holdings.push_back(tests::nodes::Holding({{"pk", 2}, {"ItemPk", RoyalItem}, {"amount", 1}}));
        user->UserItems = tests::nodes::Records<Models::UserItem>(holdings.dump().c_str());
    }
    // Two levels: pk 11 (level 1) and pk 12 (level 2), each with a free and two royal rewards.
    void TwoLevels(const char* claims = "[]") {
        // Level 2 is listed first on purpose of order: index 0 must still mean passLevel 1, so the
        // helper cannot rely on the position in the list.
        user->BattlePassRewardItems = tests::nodes::Records<Models::BattlePassRewardItem>(
            R"([{"pk": 12, "passLevel": 2, "freeItem": {"key": "fragment", "value": 20}}, {"pk": 11, "passLevel": 1}])",
            tests::nodes::BattlePassRewardItem);
        // Claims are replaced too, so the default empty list clears those of an earlier case.
        user->UserBattlePassRewardItems = tests::nodes::Records<Models::UserBattlePassRewardItem>(claims, tests::nodes::UserBattlePassRewardItem);
    }
    std::shared_ptr<User> user;
};

TEST_F(BattlePassRules, TheLevelCountsTheThresholdsReached) {
    struct Case {
        std::vector<int32_t> thresholds;
        int64_t exp;
        int32_t level, listIndex;
        int64_t lastExp;
        bool isMax;
    };
    // Thresholds are running totals. With {100, 250, 500} and 260 held, two are reached, so the
    // level is 2, the index points to the 500 entry and 260 - 250 leaves 10. At the top the index
    // stays on the last entry and LastExp is that entry's full span: 250 - 100 = 150, whether 250
    // or 9000 is held. With no thresholds the level stays 0, all 40 are left over, and the pass
    // does not count as maxed.
    const Case cases[] = {
        {{100, 250}, 0, 0, 0, 0, false},     {{100, 250}, 99, 0, 0, 99, false},        {{100, 250}, 100, 1, 1, 0, false},
        {{100, 250}, 250, 2, 1, 150, true},  {{100, 250}, 9000, 2, 1, 150, true},      {{300}, 400, 1, 0, 300, true},
        {{100, 250, 500}, 260, 2, 2, 10, false}, {{}, 40, 0, 0, 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.thresholds.size() << " thresholds, " << c.exp << " held");
        Hold(c.exp, false);
        const auto position = BattlePassHelper::GetBattlePassExp(Pass(c.thresholds));
        EXPECT_EQ(position.Level, c.level);
        EXPECT_EQ(position.ListIndex, c.listIndex);
        EXPECT_EQ(position.LastExp, c.lastExp);
        EXPECT_EQ(position.IsMax, c.isMax);
    }
}

TEST_F(BattlePassRules, NoCatalogueItemForTheExperienceMeansNoExperience) {
    Hold(500, false);
    // The 500 held would pass both thresholds, but the experience is looked up by a key that no
    // catalogue item has, so it counts as none.
    const auto position = BattlePassHelper::GetBattlePassExp(Pass({100, 250}, {{"expItemKey", "battlepassexp.gone"}}));
    EXPECT_EQ(position.Level, 0);
    EXPECT_FALSE(position.IsMax);
}

TEST_F(BattlePassRules, EachSideOfALevelIsLockedTakenOrClaimable) {
    struct Case {
        const char* name;
        int64_t exp;
        bool royal;
        const char* claims;
        int32_t index;
        RewardState free, royalSide;
    };
    // Claim state 2 means taken and 0 means not yet. The two sides follow different rules: a free
    // reward once taken shows as completed even at 0 experience, while the royal side is locked
    // without the royal pass, even if it was taken earlier. An untaken side is claimable only once
    // its level is reached, so 100 experience opens index 0 but not index 1.
    const Case cases[] = {
        {"below the level", 99, true, "[]", 0, RewardState::LOCK, RewardState::LOCK},
        {"on the threshold", 100, true, "[]", 0, RewardState::REWARD, RewardState::REWARD},
        {"the next level is not reached", 100, true, "[]", 1, RewardState::LOCK, RewardState::LOCK},
        {"at the top every level", 200, true, "[]", 1, RewardState::REWARD, RewardState::REWARD},
        {"without the royal pass", 200, false, "[]", 0, RewardState::REWARD, RewardState::LOCK},
        {"taken free, royal open", 200, true, R"([{"pk": 1, "BattlePassRewardItemPk": 11, "freeItemState": 2, "royalItemState": 0}])", 0,
         RewardState::COMPLETED, RewardState::REWARD},
        {"taken free shows whatever the level", 0, true, R"([{"pk": 1, "BattlePassRewardItemPk": 11, "freeItemState": 2, "royalItemState": 0}])", 0,
         RewardState::COMPLETED, RewardState::LOCK},
        {"taken royal, but the royal pass is gone", 200, false, R"([{"pk": 1, "BattlePassRewardItemPk": 11, "freeItemState": 0, "royalItemState": 2}])",
         0, RewardState::REWARD, RewardState::LOCK},
        {"taken royal with the pass", 200, true, R"([{"pk": 1, "BattlePassRewardItemPk": 11, "freeItemState": 0, "royalItemState": 2}])", 0,
         RewardState::REWARD, RewardState::COMPLETED},
    };
    // One pass serves all cases, since only the holdings and records change between them.
    const Models::BattlePass pass = Pass({100, 200});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(c.exp, c.royal);
        TwoLevels(c.claims);
        // The last argument picks the side: true for free, false for royal.
        EXPECT_EQ(BattlePassHelper::GetBattlePassRewardItemState(pass, c.index, true), c.free);
        EXPECT_EQ(BattlePassHelper::GetBattlePassRewardItemState(pass, c.index, false), c.royalSide);
    }
}

TEST_F(BattlePassRules, ALevelWithoutAFreeOrRoyalRewardIsLockedOnThatSide) {
    // The experience and royal pass are both sufficient here, so the lock can only come from the
    // reward flags being off.
    Hold(200, true);
    user->BattlePassRewardItems = tests::nodes::Records<Models::BattlePassRewardItem>(
        R"([{"pk": 11, "passLevel": 1, "isFree": false, "isRoyal": false, "isRoyal2": false}])", tests::nodes::BattlePassRewardItem);
    const Models::BattlePass pass = Pass({100, 200});
    EXPECT_EQ(BattlePassHelper::GetBattlePassRewardItemState(pass, 0, true), RewardState::LOCK);
    EXPECT_EQ(BattlePassHelper::GetBattlePassRewardItemState(pass, 0, false), RewardState::LOCK);
    // An index past the end gives LOCK instead of reading outside the list.
    EXPECT_EQ(BattlePassHelper::GetBattlePassRewardItemState(pass, 5, true), RewardState::LOCK) << "a level the pass lacks";
}

TEST_F(BattlePassRules, TheRoyalPassNeedsItsCatalogueItemAndAnUnlockedHolding) {
    Hold(0, true);
    EXPECT_TRUE(BattlePassHelper::IsRoyalPass(Pass({100})));
    // The ticket is held here, but the pass names a key the catalogue lacks, so the holding cannot
    // be matched to it.
    EXPECT_FALSE(BattlePassHelper::IsRoyalPass(Pass({100}, {{"royalPassItemKey", "battlepassroyalticket.gone"}})));
    // Replaces the earlier holdings, so the ticket is gone while the catalogue item remains.
    Hold(0, false);
    EXPECT_FALSE(BattlePassHelper::IsRoyalPass(Pass({100})));
}

TEST_F(BattlePassRules, AReceiveAllListsOnlyWhatItNewlyTookFreeFirst) {
    Hold(200, true);
    TwoLevels(R"([{"pk": 1, "BattlePassRewardItemPk": 11, "freeItemState": 2, "royalItemState": 0}])");
    // Level 1's free reward was taken before: only its royal rewards are new; level 2 is new to the client.
    const auto received = tests::nodes::Records<Models::UserBattlePassRewardItem>(
        R"([{"pk": 1, "BattlePassRewardItemPk": 11, "freeItemState": 2, "royalItemState": 2},
            {"pk": 2, "BattlePassRewardItemPk": 12, "freeItemState": 2, "royalItemState": 2}])");
    std::vector<std::string> keys;
    // The helper compares the received records with those the user holds now. The list must
    // therefore be taken before the received records are stored, or nothing would look new.
    for (const auto& item : BattlePassHelper::GetUpdateReawrdItemList(*received)) keys.push_back(item.Key() + "x" + std::to_string(item.Value));
    // Free comes first within each level, not across the whole list: level 1 gives its two royal
    // rewards, then level 2 gives the fragments followed by its own two.
    EXPECT_EQ(keys, (std::vector<std::string>{"icon.starx1", "darkmatterx5", "fragmentx20", "icon.starx1", "darkmatterx5"}));

    // The same records once more grant nothing.
    user->UserBattlePassRewardItems = received;
    EXPECT_TRUE(BattlePassHelper::GetUpdateReawrdItemList(*received).empty());
}

TEST_F(BattlePassRules, TheSeasonWindowIncludesBothEndsAndTheRemainingTimeCountsToTheClose) {
    const engine::DateTime opens(2024, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc);
    const engine::DateTime closes(2024, 12, 31, 0, 0, 0, engine::DateTimeKind::Utc);
    const engine::TimeSpan second = engine::TimeSpan::FromSeconds(1);
    // An empty record takes every field from the test defaults, so the dates above must match the
    // season set there.
    user->BattlePasses = tests::nodes::Records<Models::BattlePass>("[{}]", tests::nodes::BattlePass);
    const std::pair<engine::DateTime, bool> times[] = {{opens - second, false}, {opens, true}, {closes, true}, {closes + second, false}};
    for (const auto& [now, open] : times) {
        SCOPED_TRACE(now.ToString("o"));
        // Moves the clock for each case, since the season checks take no time argument.
        engine::Clock::SetFixed(now);
        EXPECT_EQ(BattlePassHelper::IsBattlePassSeasonOpen(), open);
        EXPECT_EQ(BattlePassHelper::IsBattlePassReleased(user->BattlePasses->front()), open);
        // The remaining time runs from 365 days at the opening down to 0 at the close. It is also
        // 0 before the opening, so a 0 alone does not tell whether the season is over.
        EXPECT_DOUBLE_EQ(BattlePassHelper::GetBattlePassRemainTime(), open ? (closes - now).TotalSeconds() : 0.0);
    }
    // The clock now stands one second after the close, so the period text does not depend on the
    // season being open.
    EXPECT_EQ(BattlePassHelper::GetPeriodString(user->BattlePasses->front()), "2024.01.01~2024.12.31");
}

TEST_F(BattlePassRules, TheAlarmShowsWhileSomeSideOfSomeLevelIsClaimable) {
    const Models::BattlePass pass = Pass({100, 200});
    struct Case {
        const char* name;
        int64_t exp;
        bool royal;
        const char* claims;
        bool alarm;
    };
    // The experience never reaches the second threshold of 200, so level 2 stays locked and each
    // result rests on level 1 alone. In the last case the royal reward is untaken, but without the
    // royal pass it is locked and raises no alarm.
    const Case cases[] = {
        {"nothing reached", 50, true, "[]", false},
        {"level 1 reached", 100, true, "[]", true},
        {"level 1 all taken", 100, true, R"([{"pk": 1, "BattlePassRewardItemPk": 11, "freeItemState": 2, "royalItemState": 2}])", false},
        {"level 1 free taken, no royal pass", 100, false, R"([{"pk": 1, "BattlePassRewardItemPk": 11, "freeItemState": 2, "royalItemState": 0}])",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(c.exp, c.royal);
        TwoLevels(c.claims);
        EXPECT_EQ(BattlePassHelper::IsBattlePassShowAlarm(&pass), c.alarm);
    }
    // Clears the levels but keeps the 100 experience from the last case, so a reached threshold
    // without reward records raises no alarm.
    user->BattlePassRewardItems = tests::nodes::Records<Models::BattlePassRewardItem>("[]");
    EXPECT_FALSE(BattlePassHelper::IsBattlePassShowAlarm(&pass)) << "no levels";
    // A null pass is accepted and means no alarm, so a caller without a pass needs no check of its
    // own.
    EXPECT_FALSE(BattlePassHelper::IsBattlePassShowAlarm(nullptr));
}

}  // namespace
}  // namespace Tonvale::Helper

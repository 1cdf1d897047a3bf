/*
 * Builds a battle pass, a cooperative event and an achievement from JSON and checks their fields,
 * their release windows against a fixed clock, and the text shown when a key has no translation.
 * The two node functions hold the complete input, and the three dates below repeat the dates
 * written in them, so both have to change together.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "models/RecordFixtures.h"
#include "models/events/AllPlayerCoopPointGatheringEvent.h"
#include "models/missions/Achievement.h"
#include "models/missions/BattlePass.h"
#include "support/RecordNodes.h"

namespace Tonvale::Models {
namespace {

using Testing::Build;

// The reward date lies ten days after the closing date, so a check that mixed up the two ends
// would fail.
const engine::DateTime Open(2025, 5, 1, 0, 0, 0, engine::DateTimeKind::Utc);
const engine::DateTime Reward(2025, 5, 20, 0, 0, 0, engine::DateTimeKind::Utc);
const engine::DateTime Close(2025, 5, 10, 0, 0, 0, engine::DateTimeKind::Utc);

// Only the state varies: 1 is a released pass and 0 is not. The dates stay the same, so a
// difference in the result comes from the state.
nlohmann::json PassNode(int state) {
    return {{"pk", 3}, {"key", "bp.s3"}, {"state", state}, {"royalPassItemKey", "royal.s3"}, {"expItemKey", "bpexp.s3"},
            {"requiredExpList", {100, 200}}, {"topRewardItemIndexList", {4}}, {"openDate", "2025-05-01T00:00:00Z"},
            {"closeDate", "2025-05-10T00:00:00Z"}, {"royalBonusEXP", 10}};
}

nlohmann::json CoopNode() {
    return {{"pk", 8}, {"eventKey", "star"}, {"state", 1}, {"maxPoint", 1000}, {"rtMaxCount", 5},
            {"playMoneyKey", "energy.green"}, {"playMoneyValue", 2}, {"rtHyperlink", "https://example.invalid"},
            {"startDate", "2025-05-01T00:00:00Z"}, {"rewardEndDate", "2025-05-20T00:00:00Z"},
            {"endDate", "2025-05-10T00:00:00Z"}};
}

TEST(BattlePass, ReadsItsSeasonAndIsOpenOnlyWhenReleasedWithinItsDates) {
    const auto pass = Build<BattlePass>(PassNode(1));
    EXPECT_EQ(pass.ID, 3);
    EXPECT_EQ(pass.RoyalPassItemKey, "royal.s3");
    EXPECT_EQ(pass.RequiredExpList, (std::vector<int32_t>{100, 200}));
    EXPECT_EQ(pass.RoyalBonusEXP, 10);
    Testing::ExpectReleasedFromTo(pass, Open, Close);

    // The clock is set again because the window check above works with its own times. The node
    // differs from the released one by its state alone.
    engine::Clock::SetFixed(Open);
    EXPECT_FALSE(Build<BattlePass>(PassNode(0)).IsReleased());
    nlohmann::json incomplete = PassNode(1);
    incomplete.erase("closeDate");
    EXPECT_THROW(Build<BattlePass>(incomplete), RecordReadError);
}

// The play and reward windows of a cooperative event share their start.
class CoopWindow {
public:
    // Gives the event the single IsReleased method that the shared window check is called with.
    // The event has two such methods, and the play flag picks which one answers.
    explicit CoopWindow(AllPlayerCoopPointGatheringEvent event) : event(std::move(event)) {}
    bool IsReleased() const { return play ? event.IsPlayEventReleased() : event.IsRewardEventReleased(); }
    AllPlayerCoopPointGatheringEvent event;
    bool play = true;
};

TEST(AllPlayerCoopPointGatheringEvent, PlayAndRewardWindowsAndThePointBonus) {
    const auto event = Build<AllPlayerCoopPointGatheringEvent>(CoopNode());
    EXPECT_EQ(event.EventID, 8);
    EXPECT_EQ(event.PlayMoneyValue, 2);
    EXPECT_FALSE(event.IsPointBonusUse);
    CoopWindow window(event);
    Testing::ExpectReleasedFromTo(window, Open, Close);
    // Switching the flag reuses the same event for the second window, which opens on the same date
    // but runs until the reward date.
    window.play = false;
    Testing::ExpectReleasedFromTo(window, Open, Reward);

    // Bonus dates are read only with a bonus type.
    nlohmann::json node = CoopNode();
    // A null type reads as an empty string, and the start date sent along with it is skipped and
    // stays at its default.
    node["pointBonusType"] = nullptr;
    node["pointBonusStartDate"] = "2025-05-02T00:00:00Z";
    const auto withoutBonus = Build<AllPlayerCoopPointGatheringEvent>(node);
    EXPECT_EQ(withoutBonus.PointBonusType, "");
    EXPECT_EQ(withoutBonus.PointBonusStartDate, engine::DateTime());
    // Giving a type to the same node turns the bonus on and makes its dates count.
    node["pointBonusType"] = "X2";
    node["pointBonusEndDate"] = "2025-05-03T00:00:00Z";
    const auto withBonus = Build<AllPlayerCoopPointGatheringEvent>(node);
    EXPECT_TRUE(withBonus.IsPointBonusUse);
    EXPECT_EQ(withBonus.PointBonusEndDate, engine::DateTime(2025, 5, 3, 0, 0, 0, engine::DateTimeKind::Utc));
    // A key without text is shown as "None " followed by the key. The key ends in the event's own
    // key, here "star", and its spelling has to match the lookup exactly.
    EXPECT_EQ(withBonus.Name(), "None allplayercooppointgateringevent.title.star");  // no text for it yet
}

TEST(Achievement, ConditionIsTheTextOfItsKey) {
    const auto achievement = Build<Achievement>(tests::nodes::Achievement({{"key", "play.100"}}));
    // The condition is looked up under a fixed prefix followed by the achievement's key, with the
    // same fallback when there is no text.
    EXPECT_EQ(achievement.Condition(), "None achievement.condition.play.100");
}

}  // namespace
}  // namespace Tonvale::Models

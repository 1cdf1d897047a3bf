/*
 * Checks the performer level, hurdle mission and guide mission records against JSON nodes, from
 * their required keys and defaults to the joined hurdle title. Build gives the finished record,
 * while FailedPath gives the name of the key on which a read failed, so the failure checks prove
 * that the right key was refused. The performer tests start from complete nodes and change them;
 * the guide test writes its nodes out in full to show exactly which keys may be left out.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "models/RecordFixtures.h"
#include "models/missions/MissionTitle.h"
#include "models/missions/PerformerHurdleMission.h"
#include "models/missions/PerformerLevel.h"
#include "models/missions/UserPerformerHurdleMission.h"
#include "models/missions/UserPerformerLevelReward.h"
#include "models/missions/ViziGuideGroup.h"
#include "models/missions/ViziGuideMission.h"
#include "models/missions/ViziGuideStep.h"
#include "support/RecordNodes.h"

namespace Tonvale::Models {
namespace {

using Testing::Build;
using Testing::FailedPath;
using Json = nlohmann::json;
namespace nodes = tests::nodes;

// The one number PkOrZero carries two facts: zero means no hurdle, and any other value is the id
// of the hurdle mission. The unchanged node holds zero, so 12 is what turns the gate on.
TEST(PerformerLevel, AHurdleGatesTheLevelWhenItsIdIsNotZero) {
    const auto plain = Build<PerformerLevel>(nodes::PerformerLevel({}));
    EXPECT_FALSE(plain.IsHurdleMission());
    EXPECT_EQ(plain.State, PerformerLevelState::RELEASED);
    EXPECT_EQ(plain.Level, 2);
    EXPECT_EQ(plain.RequiredPerformerEXP, 500);
    EXPECT_EQ(plain.RewardItem.Key(), "fragment");
    const auto gated = Build<PerformerLevel>(nodes::PerformerLevel({{"performerHurdleMissionPkOrZero", 12}}));
    EXPECT_TRUE(gated.IsHurdleMission());
    EXPECT_EQ(gated.PerformerHurdleMissionPkOrZero, 12);

    Json withoutReward = nodes::PerformerLevel({});
    withoutReward.erase("rewardItem");
    EXPECT_EQ(FailedPath<PerformerLevel>(withoutReward), "rewardItem");
    // 2^31 is one past the largest signed 32-bit number. The failure is reported under the key
    // that holds it, not for the record as a whole.
    EXPECT_EQ(FailedPath<PerformerLevel>(nodes::PerformerLevel({{"requiredPerformerEXP", 1LL << 31}})), "requiredPerformerEXP");
}

// The title is the targets joined by the or word, then the action and the goal, once each. Targets
// 5 and 6 give "<5> or <6> <action> <goal>". With no targets the title starts at the action, with
// no leading space, and category 19 puts the stage mode text in front.
TEST(PerformerHurdleMission, TitleJoinsItsTargetsWithTheOrWord) {
    const Testing::LocalisedTexts texts("word.or,or\nmissiontarget.stagemode,Stage mode\n");
    // The goal is fixed at 2, and most cases below use category 3. Both must match what the
    // unchanged hurdle node holds, because those cases change only targetPks.
    const auto words = [](int64_t target, int32_t category) { return GetMissionTitleWords(target, category, 2); };
    struct Case {
        Json fields;
        std::string title;
    };
    const Case cases[] = {
        {{{"targetPks", Json::array()}}, engine::Format("{0} {1}", words(0, 3).Action, words(0, 3).Goal)},
        {{{"targetPks", {5}}}, engine::Format("{0} {1} {2}", words(5, 3).Target, words(5, 3).Action, words(5, 3).Goal)},
        {{{"targetPks", {5, 6}}},
         engine::Format("{0} or {1} {2} {3}", words(5, 3).Target, words(6, 3).Target, words(5, 3).Action, words(5, 3).Goal)},
        {{{"category", 19}, {"targetPks", {8}}},
         engine::Format("Stage mode {0} {1} {2}", words(8, 19).Target, words(8, 19).Action, words(8, 19).Goal)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.dump());
        EXPECT_EQ(Build<PerformerHurdleMission>(nodes::PerformerHurdleMission(c.fields)).Title(), c.title);
    }
    const auto mission = Build<PerformerHurdleMission>(nodes::PerformerHurdleMission({}));
    EXPECT_EQ(mission.MissionCategory, MissionCategory::CLEAR_APPOINTED_SONG);
    EXPECT_EQ(mission.TargetIDs, (std::vector<int64_t>{5}));
    // An empty list of targets is valid, as the first case shows, but null in its place is
    // refused.
    EXPECT_EQ(FailedPath<PerformerHurdleMission>(nodes::PerformerHurdleMission({{"targetPks", nullptr}})), "targetPks");
}

TEST(PerformerRecords, ThePlayersHurdlesAndClaims) {
    const auto hurdle = Build<UserPerformerHurdleMission>(nodes::UserPerformerHurdleMission({{"state", 1}, {"current", 3}}));
    EXPECT_EQ(hurdle.ID, 1);
    EXPECT_EQ(hurdle.State, PerformerHurdleMissionState::REWARD);
    EXPECT_EQ(hurdle.Current, 3);
    EXPECT_EQ(hurdle.PerformerHurdleMissionID, 1);
    // The record's own id is held to 32 bits, so 2147483648 is refused instead of being cut.
    EXPECT_EQ(FailedPath<UserPerformerHurdleMission>(nodes::UserPerformerHurdleMission({{"pk", 1LL << 31}})), "pk") << "32 bits";

    const auto claim = Build<UserPerformerLevelReward>(nodes::UserPerformerLevelReward({}));
    EXPECT_EQ(claim.State, ReceiveState::RECEIVED);
    EXPECT_EQ(claim.PerformerLevelID, 1);
    // The unchanged node holds a received claim, so state 0 is sent here to cover the other value.
    EXPECT_EQ(Build<UserPerformerLevelReward>(nodes::UserPerformerLevelReward({{"state", 0}})).State, ReceiveState::UNRECEIVED);
    Json withoutLevel = nodes::UserPerformerLevelReward({});
    // A claim has to name its level. Without that key it could not be tied to one, and the read
    // fails.
    withoutLevel.erase("PerformerLevelPk");
    EXPECT_EQ(FailedPath<UserPerformerLevelReward>(withoutLevel), "PerformerLevelPk");
}

TEST(ViziGuideRecords, OptionalKeysOfTheGuideMission) {
    // Only the four keys sent here are needed for a guide mission. The rest take the defaults
    // checked below, among them the text "err" for a missing mission key.
    const auto bare = Build<ViziGuideMission>(Json{{"pk", 3}, {"goal", 2}, {"parameter1", 9}, {"GuideStepPk", 4}});
    EXPECT_EQ(bare.MissionKey, "err");
    EXPECT_EQ(bare.State, StateType::UNRELEASED);
    EXPECT_EQ(bare.MissionNumber, 0);
    EXPECT_EQ(bare.Category, ViziGuideMissionCategory::DEFAULT);
    EXPECT_FALSE(bare.IsStory);
    EXPECT_TRUE(bare.RewardsForShow.empty());
    EXPECT_EQ(bare.ParameterA, 9);
    EXPECT_EQ(bare.ViziGuideStepID, 4);
    // The state 257 is 256 + 1, and its low 8 bits give 1, RELEASED. The remaining optional keys
    // are sent with values that differ from their defaults, so a key that was ignored would show
    // in the checks below.
    const auto full = Build<ViziGuideMission>(Json{{"pk", 3}, {"state", 257}, {"missionNum", 2}, {"category", 2}, {"missionKey", "play.one"},
                                                   {"goal", 2}, {"isStory", true}, {"rewardsForShow", {{{"key", "fragment"}, {"value", 1}}}},
                                                   {"parameter1", 9}, {"GuideStepPk", 4}});
    EXPECT_EQ(full.MissionKey, "play.one");
    EXPECT_EQ(full.State, StateType::RELEASED);
    EXPECT_EQ(full.Category, ViziGuideMissionCategory::CERTAIN_TRACK_PLAY);
    EXPECT_EQ(full.RewardsForShow.size(), 1u);
    // State, number and category are missing here too, yet the failure names goal, the one
    // required key left out.
    EXPECT_EQ(FailedPath<ViziGuideMission>(Json{{"pk", 3}, {"parameter1", 9}, {"GuideStepPk", 4}}), "goal");

    // The rewards are sent as a text instead of a list. That reads as no rewards and does not fail
    // the group.
    const auto group = Build<ViziGuideGroup>(Json{{"pk", 1}, {"state", 1}, {"groupNum", 2}, {"rewardsForShow", "none"}});
    EXPECT_EQ(group.GroupNumber, 2);
    EXPECT_TRUE(group.RewardsForShow.empty());
    // 260 keeps 4 in its low 8 bits, the same cut as for the mission state.
    const auto step = Build<ViziGuideStep>(Json{{"pk", 5}, {"state", 260}, {"stepNum", 3}, {"GuideGroupPk", 1}});
    EXPECT_EQ(step.State, StateType::DELETED_SERVER);
    EXPECT_EQ(step.StepNumber, 3);
    EXPECT_EQ(step.ViziGuideGroupID, 1);
    // A step must name its group, so leaving out GuideGroupPk fails the read under that key.
    EXPECT_EQ(FailedPath<ViziGuideStep>(Json{{"pk", 5}, {"state", 1}, {"stepNum", 3}}), "GuideGroupPk");
}

}  // namespace
}  // namespace Tonvale::Models

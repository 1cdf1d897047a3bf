/*
 * Builds mission, achievement, battle pass and open-content records from JSON nodes and checks
 * their fields, defaults and derived answers. A test takes a node from the nodes helpers, changes
 * or erases keys, and passes it to Build, which returns the record or throws RecordReadError. Some
 * answers also draw on state outside the record, such as the signed-in user, the language setting
 * or the localised texts. Those tests put that state in place before asking the record, so the
 * order of their steps matters.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "frame/settings/UserConfigs.h"
#include "models/RecordFixtures.h"
#include "models/account/UserOpenContents.h"
#include "models/catalogue/Track.h"
#include "models/missions/Achievement.h"
#include "models/missions/AchievementGroup.h"
#include "models/missions/BattlePass.h"
#include "models/missions/BattlePassMission.h"
#include "models/missions/BattlePassRewardItem.h"
#include "models/missions/Mission.h"
#include "models/missions/MissionTitle.h"
#include "models/missions/UserBattlePassMission.h"
#include "models/missions/UserBattlePassRewardItem.h"
#include "models/missions/UserMission.h"
#include "support/RecordNodes.h"

namespace Tonvale::Models {
namespace {

using Testing::Build;
using Json = nlohmann::json;
namespace nodes = tests::nodes;

// The battle pass mission test pins the clock to this moment, so its results cannot vary with the
// day it runs.
const engine::DateTime MissionNow(2024, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc);

// Two fields come from the one state key: State keeps the number and FirstOrder is the sort key
// derived from it. 4294967297 is 2^32 + 1, so its low 32 bits are 1 and it must sort exactly as a
// plain 1 does.
TEST(Achievement, StateDecidesTheSortKey) {
    struct Case {
        Json state;  // null: absent
        RewardState kept;
        FirstOrder order;
    };
    const Case cases[] = {
        {1, RewardState::REWARD, FirstOrder::REWARD},
        {0, RewardState::PROCEEDING, FirstOrder::PROCEEDING},
        {2, RewardState::COMPLETED, FirstOrder::COMPLETED},
        {nullptr, RewardState::REWARD, FirstOrder::REWARD},
        {4, RewardState::NEXT_STEPS, FirstOrder::COMPLETED_STEPS},  // any other state keeps its number
        {4294967297LL, RewardState::REWARD, FirstOrder::REWARD},  // sent as 64 bits, kept in the low 32
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state.dump());
        Json node = nodes::Achievement({});
        // A null in the table means the key is erased, not sent as null, so this case covers the
        // default for a missing state only.
        if (c.state.is_null()) node.erase("state");
        else node["state"] = c.state;
        const Achievement achievement = Build<Achievement>(node);
        EXPECT_EQ(achievement.State, c.kept);
        EXPECT_EQ(achievement.FirstOrder, c.order);
    }
}

TEST(Achievement, ReadsItsKeysAndItsFirstReward) {
    // Two rewards with different keys and amounts show which one is picked: RewardKey and
    // RewardAmount must come from the first entry (7, not 9), while RewardItems keeps both.
    Json node = nodes::Achievement({{"itemRewards", {{{"key", "darkmatter"}, {"value", 7}}, {{"key", "fragment"}, {"value", 9}}}},
                                    {"isHidden", 2}});
    node.erase("achievementState");
    const Achievement achievement = Build<Achievement>(node);
    EXPECT_EQ(achievement.AchievementKey, "play.100");
    EXPECT_EQ(achievement.Category, 1);
    EXPECT_EQ(achievement.Goal, 100);
    EXPECT_EQ(achievement.Current, 5);
    EXPECT_EQ(achievement.IsHidden, 2);
    EXPECT_EQ(achievement.PackKey, "pack.first");
    EXPECT_EQ(achievement.AchievementState, AchievementState::UNRELEASED);
    EXPECT_EQ(achievement.RewardKey, "darkmatter");
    EXPECT_EQ(achievement.RewardAmount, 7);
    EXPECT_EQ(achievement.RewardItems.size(), 2u);
    EXPECT_EQ(Build<Achievement>(nodes::Achievement({{"achievementState", 2}})).AchievementState, AchievementState::LEGACY);
    // The first reward is copied out while the record is read, so an empty list fails the whole
    // record instead of leaving RewardKey blank.
    EXPECT_THROW(Build<Achievement>(nodes::Achievement({{"itemRewards", Json::array()}})), RecordReadError) << "no first reward";

    // The achievement was built before these texts existed, so the names are looked up when asked
    // for, not stored. The condition key is left out of the table, and a lookup that misses gives
    // "None " followed by the key.
    const Testing::LocalisedTexts texts("achievement.name.play.100,Hundred\nachievement.description.play.100,Play\n");
    EXPECT_EQ(achievement.AchievementName(), "Hundred");
    EXPECT_EQ(achievement.Description(), "Play");
    EXPECT_EQ(achievement.Condition(), "None achievement.condition.play.100");

    const auto group = Build<AchievementGroup>(Json{{"packKey", "pack.first"}, {"achievements", {node, nodes::Achievement({})}}});
    EXPECT_EQ(group.AchievementPackKey, "pack.first");
    EXPECT_EQ(group.Achievements.size(), 2u);
    // The achievements list is required: a group with only its pack key is refused.
    EXPECT_THROW(Build<AchievementGroup>(Json{{"packKey", "p"}}), RecordReadError);
}

TEST(Mission, DefaultsAndRewards) {
    // 260 is 256 + 4. Only the low 8 bits of the state count, so it reads as 4, DELETED_SERVER.
    Json node = nodes::Mission({{"state", 260}, {"goal", 4}, {"TrackPk", 9}});
    const Mission read = Build<Mission>(node);
    EXPECT_EQ(read.State, StateType::DELETED_SERVER);
    EXPECT_EQ(read.Goal, 4);
    EXPECT_EQ(read.TrackID, 9);
    EXPECT_EQ(read.RewardItems.size(), 1u);
    // These four keys are optional. Erasing them from the node that was just read shows that the
    // checks below see defaults, not values sent.
    for (const char* key : {"state", "periodType", "category", "TrackPk"}) node.erase(key);
    const Mission plain = Build<Mission>(node);
    EXPECT_EQ(plain.State, StateType::UNRELEASED);
    EXPECT_EQ(plain.MissionType, MissionType::DAILY);
    EXPECT_EQ(plain.MissionCategory, MissionCategory::FREE_PLAY);
    EXPECT_EQ(plain.TrackID, 0);
    EXPECT_EQ(Build<Mission>(nodes::Mission({{"category", 126}, {"periodType", 2}})).MissionCategory,
              MissionCategory::CLEAR_GENERAL_RANK_SPP_OVER);
}

TEST(Mission, TitleRunsTogetherForTheLanguagesWithoutSpaces) {
    const Mission mission = Build<Mission>(nodes::Mission({{"category", 3}, {"TrackPk", 9}, {"goal", 5}}));
    // The expected titles are joined from the same words the title is made of, so this test pins
    // the joining and not the wording.
    const MissionTitleWords words = GetMissionTitleWords(9, 3, 5);
    const std::string spaced = words.Target + " " + words.Action + " " + words.Goal;
    const std::string together = words.Target + words.Action + words.Goal;
    const std::pair<const char*, std::string> cases[] = {{"ko", spaced}, {"en", spaced}, {"jp", together}, {"zh-chs", together}, {"zh-cht", together}};
    for (const auto& [language, title] : cases) {
        SCOPED_TRACE(language);
        // The language is a global setting read when Title() is called, so one mission object can
        // be checked in all five languages without being rebuilt.
        UserConfigs::Language.SetValue(language);
        EXPECT_EQ(mission.Title(), title);
    }
    // If the two forms were equal, the loop above would pass whatever the joining did.
    EXPECT_NE(spaced, together);

    // This relies on the loop having left the language at zh-cht, where an ordinary mission runs
    // its words together. With a spaced language last in the table the check would prove nothing.
    const BattlePassMission passMission = Build<BattlePassMission>(nodes::BattlePassMission({{"targetPk", 9}, {"category", 3}, {"goal", 5}}));
    EXPECT_EQ(passMission.Title(), spaced) << "a pass mission keeps its spaces in every language";
}

TEST(Mission, ActionAndTargetNames) {
    const auto user = Testing::SignIn();
    // Category 3 takes its target name from the user's tracks, so they must be set before the
    // names are asked for. Track 11 is left out to cover a failed search.
    user->Tracks = Testing::CollectionOf<Track>({Build<Track>(nodes::Track({{"pk", 9}, {"title", "Moonrise"}})),
                                                  Build<Track>(nodes::Track({{"pk", 10}, {"title", ""}}))});
    // Keys missing from this table come back as "None " plus the key, which shows which key a
    // category asked for. Categories 8 and 15 ask for their own action text, while 20, 1 and 3
    // share the text of action 0. For targets, 20 and 1 use a text of their own number.
    const Testing::LocalisedTexts texts("mission.action.12,clear dailies\nmission.action.0,play\nmission.target.1,stage\n");
    struct Case {
        int32_t category;
        int64_t trackID;
        const char* action;
        const char* target;
    };
    const Case cases[] = {
        {12, 0, "clear dailies", ""}, {8, 0, "None mission.action.8", ""}, {15, 0, "None mission.action.15", ""},
        {20, 0, "play", "None mission.target.20"}, {1, 0, "play", "stage"}, {3, 9, "play", "Moonrise"},
        {3, 10, "play", "err"},  // a track without a title
        {3, 11, "play", "err"},  // no such track
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        const Mission mission = Build<Mission>(nodes::Mission({{"category", c.category}, {"TrackPk", c.trackID}}));
        EXPECT_EQ(mission.ActionName(), c.action);
        EXPECT_EQ(mission.TargetName(), c.target);
    }
}

TEST(UserMission, ReadsTheProgress) {
    const UserMission progress = Build<UserMission>(nodes::UserMission({{"state", 1}, {"current", 2}, {"periodType", 1}, {"MissionPk", 8}}));
    EXPECT_EQ(progress.MissionState, RewardState::REWARD);
    EXPECT_EQ(progress.Current, 2);
    EXPECT_EQ(progress.MissionType, MissionType::WEEKLY);
    // The remaining time is not among the changes above, so this value does not come from the
    // test's own input.
    EXPECT_DOUBLE_EQ(progress.RemainingTime, 3600.0);
    EXPECT_EQ(progress.MissionID, 8);
}

TEST(BattlePassMission, ReleasedWithItsPassAndCompletedByTheFirstRecord) {
    engine::Clock::SetFixed(MissionNow);
    const BattlePassMission mission = Build<BattlePassMission>(nodes::BattlePassMission({{"pk", 4}, {"BattlePassPk", 2}}));
    EXPECT_EQ(mission.MissionCategory, MissionCategory::CLEAR_APPOINTED_SONG);
    EXPECT_EQ(mission.RewardExp, 100);
    // These two checks must come before SignIn: without a user there are no passes or records to
    // search, and both answers are false rather than an error.
    EXPECT_FALSE(mission.IsReleased()) << "no user";
    EXPECT_FALSE(mission.IsCompleted());

    const auto user = Testing::SignIn();
    EXPECT_FALSE(mission.IsReleased()) << "its pass is not there";
    // The matching pass stands second in the collection, so it has to be found by its id, 2, and
    // not by position.
    user->BattlePasses = Testing::CollectionOf<BattlePass>({Build<BattlePass>(nodes::BattlePass({{"pk", 1}})),
                                                            Build<BattlePass>(nodes::BattlePass({{"pk", 2}}))});
    EXPECT_TRUE(mission.IsReleased());
    // The pass is released here, but the mission's own state is 0. Both have to be released for
    // the answer to be true.
    EXPECT_FALSE(Build<BattlePassMission>(nodes::BattlePassMission({{"BattlePassPk", 2}, {"state", 0}})).IsReleased());
    // The same mission object now gives a different answer, so IsReleased looks at the user's
    // passes on each call and keeps no result.
    user->BattlePasses = Testing::CollectionOf<BattlePass>({Build<BattlePass>(nodes::BattlePass({{"pk", 2}, {"state", 0}}))});
    EXPECT_FALSE(mission.IsReleased()) << "its pass is not released";

    struct Case {
        std::vector<std::pair<int, int>> records;  // mission id, state
        bool completed;
    };
    // The mission has id 4, and state 2 means completed. Records of missions 3 and 5 are passed
    // over. In the fourth case {4, 0} comes before {4, 2}, so the first match decides and the
    // later completed record does not count.
    const Case cases[] = {{{}, false}, {{{4, 2}}, true}, {{{4, 1}}, false}, {{{3, 2}, {4, 0}, {4, 2}}, false}, {{{5, 2}}, false}};
    for (const Case& c : cases) {
        std::vector<UserBattlePassMission> records;
        for (const auto& [id, state] : c.records)
            records.push_back(Build<UserBattlePassMission>(nodes::UserBattlePassMission({{"BattlePassMissionPk", id}, {"state", state}})));
        user->UserBattlePassMissions = Testing::CollectionOf(std::move(records));
        EXPECT_EQ(mission.IsCompleted(), c.completed);
    }
    // 2^31 is 2147483648, one more than a signed 32-bit number holds, so the read must fail rather
    // than wrap to a negative id.
    EXPECT_THROW(Build<BattlePassMission>(nodes::BattlePassMission({{"targetPk", 1LL << 31}})), RecordReadError) << "a 32-bit target";
}

TEST(BattlePassRewardItem, ItemsAreReadOnlyWhenTheirFlagIsSet) {
    const auto all = Build<BattlePassRewardItem>(nodes::BattlePassRewardItem({}));
    ASSERT_TRUE(all.FreeItem && all.RoyalItem && all.RoyalItem2);
    EXPECT_EQ(all.FreeItem->Key(), "fragment");
    EXPECT_EQ(all.RoyalItem->Key(), "icon.star");
    EXPECT_EQ(all.RoyalItem2->Value, 5);
    EXPECT_EQ(all.PassLevel, 1);

    // The royal item sent here is malformed. The flag is checked before the item is parsed, so the
    // bad body does no harm, and the free item, under its own flag, is still read.
    const auto notRoyal = Build<BattlePassRewardItem>(nodes::BattlePassRewardItem({{"isRoyal", false}, {"royalItem", {{"bad", 1}}}}));
    EXPECT_FALSE(notRoyal.RoyalItem.has_value()) << "not read at all when the flag is clear";
    EXPECT_TRUE(notRoyal.FreeItem.has_value());

    Json withoutItem = nodes::BattlePassRewardItem({});
    // The isFree flag stays set here. A flag whose item is missing leaves the item unset, whereas
    // a null item under a set flag, as below for royalItem2, fails the read.
    withoutItem.erase("freeItem");
    EXPECT_FALSE(Build<BattlePassRewardItem>(withoutItem).FreeItem.has_value());
    EXPECT_THROW(Build<BattlePassRewardItem>(nodes::BattlePassRewardItem({{"royalItem2", nullptr}})), RecordReadError);

    Json bare = nodes::BattlePassRewardItem({});
    // The items themselves stay in the node. A missing flag reads as false, and that alone keeps
    // them from being read.
    for (const char* key : {"isFree", "isRoyal", "isRoyal2", "royalItemOrder"}) bare.erase(key);
    const auto plain = Build<BattlePassRewardItem>(bare);
    EXPECT_FALSE(plain.IsFree || plain.IsRoyal || plain.IsRoyal2);
    EXPECT_FALSE(plain.FreeItem || plain.RoyalItem || plain.RoyalItem2);
    EXPECT_EQ(plain.RoyalItemOrder, 0);
}

TEST(BattlePassUserRecords, ReadTheirStates) {
    // The two states differ, so a mix-up between the free and the royal key would show.
    const auto claims = Build<UserBattlePassRewardItem>(nodes::UserBattlePassRewardItem({{"BattlePassRewardItemPk", 6}}));
    EXPECT_EQ(claims.FreeItemState, BattlePassItemState::NOT_TAKE);
    EXPECT_EQ(claims.RoyalItemState, BattlePassItemState::TAKE);
    EXPECT_EQ(claims.BattlePassRewardItemID, 6);
    const auto progress = Build<UserBattlePassMission>(nodes::UserBattlePassMission({{"state", 2}, {"current", 3}}));
    EXPECT_EQ(progress.State, BattlePassUserMissionState::COMPLETED);
    EXPECT_EQ(progress.Current, 3);
}

// A missing key and a null one are read alike, and neither fails the record. The record can also
// be made straight from a key, without JSON.
TEST(UserOpenContents, TheKeyOrNothing) {
    EXPECT_EQ(Build<UserOpenContents>(nodes::UserOpenContents({})).OpenContents, "content.darkarea");
    EXPECT_EQ(Build<UserOpenContents>("{}").OpenContents, "");
    EXPECT_EQ(Build<UserOpenContents>(R"({"key": null})").OpenContents, "");
    EXPECT_EQ(UserOpenContents(std::string("content.lab")).OpenContents, "content.lab");
}

}  // namespace
}  // namespace Tonvale::Models

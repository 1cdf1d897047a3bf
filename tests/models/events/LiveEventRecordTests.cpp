/*
 * Covers the records of live events: cooperative point gathering, task events and team
 * competitions. Most tests build a record from a fixture node, check its fields, then remove or
 * replace one key to show whether it is optional, may be null or must be valid. A few records also
 * depend on state outside their node: some take their update time from the clock, and others look
 * at the signed-in user. Those tests fix the clock or sign in first, and they check the case
 * without a user before signing in, since that order cannot be reversed.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "frame/util/Global.h"
#include "models/RecordFixtures.h"
#include "models/account/UserProfile.h"
#include "models/events/AllPlayerCoopPointGatheringEventInfo.h"
#include "models/events/CompetitionTeam.h"
#include "models/events/CompetitionTeamMission.h"
#include "models/events/CompetitionTeamPointReward.h"
#include "models/events/CompetitionTeamRankingReward.h"
#include "models/events/RankingTeamCompetitionEvent.h"
#include "models/events/TaskEvent.h"
#include "models/events/TaskEventMission.h"
#include "models/events/TaskEventRenewedMissionCycle.h"
#include "models/events/TaskEventReward.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/events/TeamCompetitionEventInfo.h"
#include "models/events/TeamCompetitionEventMission.h"
#include "models/events/TeamCompetitionEventRankingInfo.h"
#include "models/events/UserCompetitionTeamMission.h"
#include "models/events/UserTaskEventMission.h"
#include "models/events/UserTaskEventReward.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "models/events/UserTeamCompetitionEventMission.h"
#include "models/missions/MissionTitle.h"
#include "support/RecordNodes.h"
#include "support/ParsedJson.h"

namespace Tonvale::Models {
namespace {

using Testing::Build;
using Testing::FailedPath;
using Json = nlohmann::json;
namespace nodes = tests::nodes;

// Takes the node by value, so the caller's copy stays whole. Erasing a key that is not there does
// nothing, so a misspelled key leaves the node complete and the expected failure does not come.
Json Without(Json node, const char* key) {
    node.erase(key);
    return node;
}

TEST(AllPlayerCoopPointGatheringEventInfo, ContributorsRankByTheirPoints) {
    // The record stamps itself with the current time when it is built. A fixed clock makes that
    // time equal to the one asked for later in the test.
    engine::Clock::SetFixed(engine::DateTime(2025, 5, 2, 9, 0, 0, engine::DateTimeKind::Utc));
    // The profiles are sent with 10, 30 and 20 points. That order is neither rising nor falling,
    // so neither keeping it nor reversing it gives the expected result.
    const Json node = {{"rankingUserProfiles", {nodes::UserProfile({{"UserPk", 1}, {"point", 10}}), nodes::UserProfile({{"UserPk", 2}, {"point", 30}}),
                                                nodes::UserProfile({{"UserPk", 3}, {"point", 20}})}},
                       {"totalPoint", 600},
                       {"rtCount", 2},
                       {"userAllPlayerCoopPointGatheringEvent", nodes::UserAllPlayerCoopPointGatheringEvent({})},
                       {"allPlayerCoopPointGatheringEventRewards", {nodes::AllPlayerCoopPointGatheringEventReward({})}}};
    const auto info = Build<AllPlayerCoopPointGatheringEventInfo>(node);
    ASSERT_EQ(info.RankingUserProfileList.size(), 3u);
    // Contributors come out by falling points, 30, 20, 10, whatever order they were sent in.
    EXPECT_EQ(info.RankingUserProfileList[0].EventPoint, 30);
    EXPECT_EQ(info.RankingUserProfileList[1].EventPoint, 20);
    EXPECT_EQ(info.RankingUserProfileList[2].EventPoint, 10);
    // The event's total is a value of its own: 600 is sent, and it is not the 60 points of the
    // listed contributors added up.
    EXPECT_EQ(info.EventPoint, 600);
    EXPECT_EQ(info.RTCount, 2);
    ASSERT_TRUE(info.UserAllPlayerCoopPointGahteringEvent.has_value());
    EXPECT_EQ(info.UserAllPlayerCoopPointGahteringEvent->Point, 40);
    EXPECT_EQ(info.UserAllPlayerCoopPointGahteringEvent->ReceiveRewardStep, 1);
    EXPECT_EQ(info.UserAllPlayerCoopPointGahteringEvent->AllPlayerCoopPointGatehringEventID, 8);
    ASSERT_EQ(info.AllPlayerCoopPointGatheringEventRewards.size(), 1u);
    EXPECT_EQ(info.AllPlayerCoopPointGatheringEventRewards[0].RequiredPoint, 100);
    EXPECT_EQ(info.AllPlayerCoopPointGatheringEventRewards[0].RewardItemList.size(), 1u);
    EXPECT_EQ(info.LastUpdateTime, engine::Clock::UtcNow());
    // This list is not among the keys of the node and starts out empty.
    EXPECT_TRUE(info.UpdatedRewardItem.empty());
}

TEST(AllPlayerCoopPointGatheringEventInfo, OptionalListsAndTheOptionalUserRecord) {
    // These two keys are the smallest node that builds. The lists and the user's record may all be
    // missing.
    const Json bare = {{"totalPoint", 1}, {"rtCount", 0}};
    const auto info = Build<AllPlayerCoopPointGatheringEventInfo>(bare);
    EXPECT_TRUE(info.RankingUserProfileList.empty());
    EXPECT_TRUE(info.AllPlayerCoopPointGatheringEventRewards.empty());
    EXPECT_FALSE(info.UserAllPlayerCoopPointGahteringEvent.has_value());
    // A single profile object in place of the array gives an empty list; it is not taken as a list
    // of one.
    Json objectRanking = bare;
    objectRanking["rankingUserProfiles"] = nodes::UserProfile({});
    EXPECT_TRUE(Build<AllPlayerCoopPointGatheringEventInfo>(objectRanking).RankingUserProfileList.empty());
    // The user's record may be absent, but when the key is there it has to hold a record, so null
    // fails.
    Json nullUser = bare;
    nullUser["userAllPlayerCoopPointGatheringEvent"] = nullptr;
    EXPECT_EQ(FailedPath<AllPlayerCoopPointGatheringEventInfo>(nullUser), "userAllPlayerCoopPointGatheringEvent");
    EXPECT_EQ(FailedPath<AllPlayerCoopPointGatheringEventInfo>(Json{{"rtCount", 0}}), "totalPoint");
    EXPECT_EQ(FailedPath<AllPlayerCoopPointGatheringEventReward>(Without(nodes::AllPlayerCoopPointGatheringEventReward({}), "rewardItems")),
              "rewardItems");
}

TEST(TaskEventMission, TypeFromItsTwoFlags) {
    struct Case {
        bool daily, special;
        TaskEventMissionType type;
    };
    // Each flag alone picks its own type and neither flag means an accumulating mission. Both
    // together do not favour one of them but give NONE.
    const Case cases[] = {{true, false, TaskEventMissionType::DAILY},
                          {true, true, TaskEventMissionType::NONE},
                          {false, true, TaskEventMissionType::SPECAIL},
                          {false, false, TaskEventMissionType::ACCUMULATE}};
    for (const Case& c : cases) {
        // The trace prints the flags as digits, so "10" marks the daily case and "01" the special
        // one.
        SCOPED_TRACE(testing::Message() << c.daily << c.special);
        EXPECT_EQ(Build<TaskEventMission>(nodes::TaskEventMission({{"isDailyRenew", c.daily}, {"isSpecial", c.special}})).MissionType(),
                  c.type);
    }
}

TEST(TaskEventRecords, RewardKeysMissionsAndTheDailyCycle) {
    // The reward item is put together from two separate keys, one for the item and one for the
    // amount. The category arrives as a number, and 80 stands for INTERRECTION.
    const auto mission = Build<TaskEventMission>(nodes::TaskEventMission({{"category", 80}}));
    EXPECT_EQ(mission.RewardItem.Key(), "taskgauge.first");
    EXPECT_EQ(mission.RewardItem.Value, 10);
    EXPECT_EQ(mission.MissionCategory, TaskEventMissionCategory::INTERRECTION);
    EXPECT_EQ(mission.TargetItemKey, "energy.green");
    // A mission without a reward key still builds: the item gets an empty key and keeps its amount
    // of 10. The amount itself is required.
    const auto keyless = Build<TaskEventMission>(Without(nodes::TaskEventMission({}), "rewardItemKey"));
    EXPECT_EQ(keyless.RewardItem.Key(), "");
    EXPECT_EQ(keyless.RewardItem.Value, 10);
    EXPECT_EQ(FailedPath<TaskEventMission>(Without(nodes::TaskEventMission({}), "rewardItemAmount")), "rewardItemAmount");

    const auto reward = Build<TaskEventReward>(nodes::TaskEventReward({}));
    EXPECT_EQ(reward.RequiredGaugeValue, 100);
    EXPECT_EQ(reward.RewardItem.Key(), "fragment");
    EXPECT_EQ(reward.RewardItem.Value, 50);
    // A task event reward is stricter than a mission: here the item key is required as well.
    EXPECT_EQ(FailedPath<TaskEventReward>(Without(nodes::TaskEventReward({}), "rewardItemKey")), "rewardItemKey");

    const auto cycle = Build<TaskEventRenewedMissionCycle>(nodes::TaskEventRenewedMissionCycle({}));
    EXPECT_EQ(cycle.MissionIDList, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(cycle.OpenTime, engine::DateTime(2024, 6, 2, 0, 0, 0, engine::DateTimeKind::Utc));
    // The list of mission ids must be present, so a cycle cannot be built without it.
    EXPECT_EQ(FailedPath<TaskEventRenewedMissionCycle>(Without(nodes::TaskEventRenewedMissionCycle({}), "missionPks")), "missionPks");

    const auto event = Build<TaskEvent>(nodes::TaskEvent({}));
    EXPECT_EQ(event.Key, "task.first");
    EXPECT_EQ(event.State, EventMissionState::RELEASED);
    EXPECT_EQ(event.GaugeItemKey, "taskgauge.first");
    EXPECT_EQ(event.CloseDate, engine::DateTime(2024, 7, 1, 0, 0, 0, engine::DateTimeKind::Utc));
    // The user's progress and claim are records of their own. They point back to the mission by
    // its key and to the reward by its id.
    const auto progress = Build<UserTaskEventMission>(nodes::UserTaskEventMission({}));
    EXPECT_EQ(progress.CurrentGoal, 2);
    EXPECT_EQ(progress.TaskEventMissionKey, "task.mission.1");
    const auto claim = Build<UserTaskEventReward>(nodes::UserTaskEventReward({}));
    EXPECT_EQ(claim.State, TaskEventState::GET);
    EXPECT_EQ(claim.TaskEventRewardID, 1);
}

TEST(TeamCompetitionEvent, TheRecommendationBonusAndTheFinalRewards) {
    const auto event = Build<TeamCompetitionEvent>(nodes::TeamCompetitionEvent({}));
    EXPECT_EQ(event.State, TeamCompetitionEventState::RELEASED);
    EXPECT_EQ(event.CompetitionTeam2ID, 2);
    // The bonus item is optional, so its presence is asserted before it is dereferenced; a failed
    // ASSERT ends the test there.
    ASSERT_TRUE(event.RecommendTeamSelectBonusItem.has_value());
    EXPECT_EQ(event.RecommendTeamSelectBonusItem->Value, 30);
    EXPECT_EQ(event.ReceiveTeamMissionRewardMinPoint, 100);
    EXPECT_EQ(event.BothPointRankingShowDate, engine::DateTime(2025, 5, 5, 0, 0, 0, engine::DateTimeKind::Utc));
    EXPECT_EQ(event.WinReward.Key(), "icon.win");
    EXPECT_EQ(event.LoseReward.Value, 10);

    // With the recommended team at 0 the bonus item is skipped even though the key is there. Its
    // content is not a reward item, and the build still succeeds.
    const auto unrecommended = Build<TeamCompetitionEvent>(
        nodes::TeamCompetitionEvent({{"recommendTeamPk", 0}, {"recommendTeamSelectBonusItem", {{"unread", true}}}}));
    EXPECT_FALSE(unrecommended.RecommendTeamSelectBonusItem.has_value()) << "not read without a recommendation";
    EXPECT_FALSE(Build<TeamCompetitionEvent>(Without(nodes::TeamCompetitionEvent({}), "recommendTeamSelectBonusItem"))
                     .RecommendTeamSelectBonusItem.has_value());
    // The fixture does recommend a team, so the item is read when its key exists, and null is then
    // an error. A missing key, as in the check before, simply means no bonus.
    EXPECT_EQ(FailedPath<TeamCompetitionEvent>(nodes::TeamCompetitionEvent({{"recommendTeamSelectBonusItem", nullptr}})),
              "recommendTeamSelectBonusItem");
    // The rewards for winning and losing are both required, unlike the bonus item.
    EXPECT_EQ(FailedPath<TeamCompetitionEvent>(Without(nodes::TeamCompetitionEvent({}), "winReward")), "winReward");
    EXPECT_EQ(FailedPath<TeamCompetitionEvent>(Without(nodes::TeamCompetitionEvent({}), "loseReward")), "loseReward");
}

TEST(TeamCompetitionRecords, TeamsMissionsAndRewards) {
    const auto team = Build<CompetitionTeam>(nodes::CompetitionTeam({}));
    EXPECT_EQ(team.BonusPackIDs, (std::vector<int64_t>{3}));
    EXPECT_EQ(team.BonusTrackIDs, (std::vector<int64_t>{5, 6}));
    EXPECT_EQ(team.BonusCharacterFavoriteSongID, 2);
    EXPECT_EQ(team.SymbolItemKey, "character.mira");
    // The favourite song is optional and becomes 0 when absent, while the list of bonus packs must
    // be sent.
    EXPECT_EQ(Build<CompetitionTeam>(Without(nodes::CompetitionTeam({}), "bonusCharacterFavoriteSongPk")).BonusCharacterFavoriteSongID, 0);
    EXPECT_EQ(FailedPath<CompetitionTeam>(Without(nodes::CompetitionTeam({}), "bonusPackPks")), "bonusPackPks");

    // For these two records the key of the reward list has to exist, but its value is treated
    // loosely: null, or a string as tried below, gives an empty list.
    EXPECT_EQ(FailedPath<CompetitionTeamMission>(Without(nodes::CompetitionTeamMission({}), "rewardItems")), "rewardItems");
    EXPECT_EQ(FailedPath<CompetitionTeamRankingReward>(Without(nodes::CompetitionTeamRankingReward({}), "rewardItems")), "rewardItems");
    EXPECT_TRUE(Build<CompetitionTeamMission>(nodes::CompetitionTeamMission({{"rewardItems", nullptr}})).RewardItems.empty());
    EXPECT_TRUE(Build<CompetitionTeamRankingReward>(nodes::CompetitionTeamRankingReward({{"rewardItems", nullptr}})).RewardItems.empty());
    EXPECT_TRUE(Build<CompetitionTeamMission>(nodes::CompetitionTeamMission({{"rewardItems", "none"}})).RewardItems.empty());

    // 1LL << 40 is 1099511627776, far beyond 32 bits. It must survive both in the field and in the
    // title, so neither may narrow it on the way.
    const auto teamMission = Build<CompetitionTeamMission>(nodes::CompetitionTeamMission({{"targetPk", 1LL << 40}}));
    EXPECT_EQ(teamMission.TargetID, 1LL << 40) << "a 64-bit target";
    // The title comes from the shared MissionTitle function, given the target followed by two
    // numbers from the fixture. The event mission below uses the same function with its own
    // target, 5, so both kinds of mission are worded alike.
    EXPECT_EQ(teamMission.Title(), MissionTitle(1LL << 40, 3, 5));
    const auto eventMission = Build<TeamCompetitionEventMission>(nodes::TeamCompetitionEventMission({}));
    EXPECT_EQ(eventMission.RewardPoint, 20);
    EXPECT_EQ(eventMission.MissionCategory, MissionCategory::CLEAR_APPOINTED_SONG);
    EXPECT_EQ(eventMission.Title(), MissionTitle(5, 3, 5));

    const auto pointReward = Build<CompetitionTeamPointReward>(nodes::CompetitionTeamPointReward({}));
    EXPECT_TRUE(pointReward.IsTeamUniqueReward);
    // A missing flag means the reward is not unique to a team, whereas a missing reward item is an
    // error.
    EXPECT_FALSE(Build<CompetitionTeamPointReward>(Without(nodes::CompetitionTeamPointReward({}), "isTeamUniqueReward")).IsTeamUniqueReward);
    EXPECT_EQ(FailedPath<CompetitionTeamPointReward>(Without(nodes::CompetitionTeamPointReward({}), "rewardItem")), "rewardItem");
}

TEST(CompetitionTeamPointReward, ReceivedByTheStoredClaim) {
    // Builds a reward that differs only by its id, which is what ties it to a stored claim.
    const auto reward = [](int32_t id) { return Build<CompetitionTeamPointReward>(nodes::CompetitionTeamPointReward({{"pk", id}})); };
    // This has to run before SignIn, because IsReceived looks at the signed-in user and must cope
    // with there being none. Next comes a user who has no event state yet.
    EXPECT_FALSE(reward(1).IsReceived()) << "no user";
    const auto user = Testing::SignIn();
    EXPECT_FALSE(reward(1).IsReceived()) << "no event state";
    // The claims are stored on the user, not in the reward. Reward 1 has a claim in state 2, which
    // counts as received, reward 2 has one in state 0, which does not, and reward 3 has none.
    user->TeamCompetitionEventInfo = std::make_shared<TeamCompetitionEventInfo>(tests::ParsedJson(Json{
        {"userCompetitionTeamPointRewards",
         {nodes::UserCompetitionTeamPointReward({{"CompetitionTeamPointRewardPk", 1}, {"state", 2}}),
          nodes::UserCompetitionTeamPointReward({{"CompetitionTeamPointRewardPk", 2}, {"state", 0}})}}}));
    EXPECT_TRUE(reward(1).IsReceived());
    EXPECT_FALSE(reward(2).IsReceived());
    EXPECT_FALSE(reward(3).IsReceived()) << "no claim of it";
}

TEST(TeamCompetitionEventInfo, EveryKeyIsOptional) {
    // Even an empty object builds. Building does not stamp the update time either, unlike the
    // ranking info below, so it stays at its default.
    const auto bare = Build<TeamCompetitionEventInfo>(Json::object());
    EXPECT_TRUE(bare.UserCompetitionTeamMissions.empty());
    EXPECT_TRUE(bare.CompetitionTeamTop3rankings.empty());
    EXPECT_TRUE(bare.UserCompetitionTeamPointRewards.empty());
    EXPECT_FALSE(bare.TeamCompetitionEventResult.has_value());
    EXPECT_EQ(bare.LastUpdateTime, engine::DateTime()) << "set when the user stores it";

    // State 1 is read as RewardState::REWARD, the stage between the 0 and 2 used for the claims
    // above.
    const auto full = Build<TeamCompetitionEventInfo>(Json{
        {"totalUserCompetitionTeamMissions", {nodes::UserCompetitionTeamMission({{"state", 1}, {"current", 4}})}},
        {"competitionTeamTop3rankings", {nodes::RankingTeamCompetitionEvent({{"point", 900}})}},
        {"teamCompetitionEventResult", nodes::TeamCompetitionEventResult({{"isFinalResult", true}})},
        {"userCompetitionTeamPointRewards", {nodes::UserCompetitionTeamPointReward({})}}});
    ASSERT_EQ(full.UserCompetitionTeamMissions.size(), 1u);
    EXPECT_EQ(full.UserCompetitionTeamMissions[0].RewardState, RewardState::REWARD);
    EXPECT_EQ(full.UserCompetitionTeamMissions[0].Current, 4);
    EXPECT_EQ(full.CompetitionTeamTop3rankings.at(0).Point, 900);
    ASSERT_TRUE(full.TeamCompetitionEventResult.has_value());
    EXPECT_TRUE(full.TeamCompetitionEventResult->IsFinalResult);
    EXPECT_EQ(full.TeamCompetitionEventResult->SuperiorityTeamID, 2);
    EXPECT_EQ(full.TeamCompetitionEventResult->Day, 3);
    EXPECT_EQ(full.UserCompetitionTeamPointRewards.size(), 1u);
    // The result may be left out, but a null in its place is an error, in the same way as the
    // user's record of the cooperative event.
    EXPECT_EQ(FailedPath<TeamCompetitionEventInfo>(Json{{"teamCompetitionEventResult", nullptr}}), "teamCompetitionEventResult");
}

TEST(TeamCompetitionEventRankingInfo, ListsAndThePlayersPosition) {
    // The update time is taken from the clock while the record is built, so the clock has to be
    // fixed before the build.
    engine::Clock::SetFixed(engine::DateTime(2025, 5, 3, 0, 0, 0, engine::DateTimeKind::Utc));
    // Only the first team's rows are sent. The second team's list is then empty, and a player
    // without a position gets rank 0 and no place in the first thousand.
    const auto ranking = Build<TeamCompetitionEventRankingInfo>(
        Json{{"competitionTeamRanking", {{"team1Rankings", {nodes::RankingTeamCompetitionEvent({}), nodes::RankingTeamCompetitionEvent({})}}}}});
    EXPECT_EQ(ranking.CompetitionTeamRanking.Team1Rankings.size(), 2u);
    EXPECT_TRUE(ranking.CompetitionTeamRanking.Team2Rankings.empty());
    EXPECT_EQ(ranking.MyRanking, 0);
    EXPECT_FALSE(ranking.IsMyRankingInThousand);
    EXPECT_EQ(ranking.LastUpdateTime, engine::Clock::UtcNow());
    // The object holding the two teams must be there, but it may be empty.
    const auto placed = Build<TeamCompetitionEventRankingInfo>(
        Json{{"competitionTeamRanking", Json::object()}, {"myRanking", 37}, {"isMyRankingInThousand", true}});
    EXPECT_EQ(placed.MyRanking, 37);
    EXPECT_TRUE(placed.IsMyRankingInThousand);
    EXPECT_EQ(FailedPath<TeamCompetitionEventRankingInfo>(Json{{"myRanking", 1}}), "competitionTeamRanking");
    // A broken row deep inside the node is reported with the whole path, including the team's list
    // and the index of the row.
    EXPECT_EQ(FailedPath<TeamCompetitionEventRankingInfo>(
                  Json{{"competitionTeamRanking", {{"team2Rankings", {Without(nodes::RankingTeamCompetitionEvent({}), "UserPk")}}}}}),
              "competitionTeamRanking.team2Rankings[0].UserPk");
}

TEST(RankingTeamCompetitionEvent, RowsAndThePlayersOwnRow) {
    const auto row = Build<RankingTeamCompetitionEvent>(nodes::RankingTeamCompetitionEvent({}));
    EXPECT_EQ(row.Point, 300);
    EXPECT_EQ(row.ThumbAquaLevel, 2);
    EXPECT_EQ(row.MultiAquaLevel, 3);
    EXPECT_EQ(row.UserID, 7);

    // The default constructor does not just give an empty row: it fills the row from the signed-in
    // user. It is tried first without a user, where points are 0 and the name is empty, so it has
    // to stay above SignIn.
    const RankingTeamCompetitionEvent nobody;
    EXPECT_EQ(nobody.Point, 0);
    EXPECT_EQ(nobody.NickName, "");

    const auto user = Testing::SignIn();
    // The user and the profile are given different nicknames so that the test can tell which one
    // the row shows.
    user->NickName = "Mira";
    // The points of the own row come from the user's event record, so 75 here must reappear in the
    // row.
    user->UserTeamCompetitionEvent = std::make_shared<UserTeamCompetitionEvent>(tests::ParsedJson(nodes::UserTeamCompetitionEvent({{"point", 75}})));
    user->SetProfile(std::make_shared<UserProfile>(tests::ParsedJson(nodes::UserProfile({{"UserPk", 41}, {"nickname", "profile name"}}))));
    // Built after the user, the event record and the profile are in place, because the row copies
    // its values at construction.
    const RankingTeamCompetitionEvent mine;
    EXPECT_EQ(mine.Point, 75);
    EXPECT_EQ(mine.NickName, "Mira") << "the user's nickname";
    EXPECT_EQ(mine.TitleKey, "title.default");
    EXPECT_EQ(mine.IconKey, "icon.default");
    EXPECT_EQ(mine.IconBorderKey, "iconborder.default");
    EXPECT_EQ(mine.ThumbAquaLevel, 2);
    EXPECT_EQ(mine.MultiAquaLevel, 3);
    // The id is that of the profile, 41, which differs from the 7 of the fixture row.
    EXPECT_EQ(mine.UserID, 41);
}

TEST(TeamCompetitionRecords, ThePlayersRecords) {
    const auto mine = Build<UserTeamCompetitionEvent>(nodes::UserTeamCompetitionEvent({{"receivedResultRewardDay", 2}}));
    EXPECT_EQ(mine.SelectedTeamID, 1);
    EXPECT_EQ(mine.Point, 30);
    EXPECT_EQ(mine.ReceivedResultRewardDay, 2);
    EXPECT_EQ(mine.TeamCompetitionEventID, 1);
    // The node has a similar key without the "Pk" ending. It is not accepted in place of the
    // required one, and the path names the key that was looked for.
    EXPECT_EQ(FailedPath<UserTeamCompetitionEvent>(Json{{"selectedTeam", 1}, {"point", 30}}), "selectedTeamPk");
    // The remaining time can hold a fraction, so it is compared as a double. The key is required
    // even though the fixture normally supplies it.
    const auto mission = Build<UserTeamCompetitionEventMission>(nodes::UserTeamCompetitionEventMission({{"state", 1}, {"remainingTime", 12.5}}));
    EXPECT_EQ(mission.State, RewardState::REWARD);
    EXPECT_DOUBLE_EQ(mission.RemainingTime, 12.5);
    EXPECT_EQ(FailedPath<UserTeamCompetitionEventMission>(Without(nodes::UserTeamCompetitionEventMission({}), "remainingTime")),
              "remainingTime");
}

}  // namespace
}  // namespace Tonvale::Models

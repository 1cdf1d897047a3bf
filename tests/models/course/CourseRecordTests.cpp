/*
 * Turns JSON nodes into course records and checks what comes out, which keys may be absent, and
 * where reading stops when a node is wrong. Tests start from a fixture node with a few fields
 * overridden or erased, then pass it either to Build, which returns the record, or to FailedPath,
 * which returns the path of the key that could not be read. DarkMoon is the exception: it is
 * constructed directly because it takes a flag beside the node. The tests share no data, so each
 * can be read and changed alone.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <climits>

#include "models/RecordFixtures.h"
#include "models/course/DarkAreaBestScores.h"
#include "models/course/DarkAreaRankingInfo.h"
#include "models/course/DarkAreaRankingInfoList.h"
#include "models/course/DarkAreaRecord.h"
#include "models/course/DarkAreaSeason.h"
#include "models/course/DarkMoon.h"
#include "models/course/DarkMoonAstralBoost.h"
#include "models/course/RankingDarkMoon.h"
#include "models/course/UserDarkMoon.h"
#include "support/RecordNodes.h"
#include "support/ParsedJson.h"

namespace Tonvale::Models {
namespace {

using Testing::Build;
using Testing::FailedPath;
using Json = nlohmann::json;
namespace nodes = tests::nodes;

TEST(DarkAreaRecord, ReadsOneRecordKeyPerStagePlayed) {
    // endAt is the zero-based index of the last stage, so 2 asks for three numbered keys. The
    // fixture supplies the first two ids, 11 and 12, and the override adds the third.
    const auto run = Build<DarkAreaRecord>(nodes::DarkAreaRecord({{"endAt", 2}, {"UserRecordPk3", 13}}));
    EXPECT_EQ(run.ChallengeRecordIDs, (std::vector<int64_t>{11, 12, 13}));
    EXPECT_EQ(run.RecordID, 1);
    EXPECT_EQ(run.PackKeys, (std::vector<std::string>{"pack.a", "pack.b"}));
    EXPECT_EQ(run.EndState, IngameEndState::CLEAR);
    EXPECT_EQ(run.SkinKey, "skin.a");
    EXPECT_EQ(run.TotalCombo, 400);
    EXPECT_EQ(run.AvgRank, 6);
    EXPECT_EQ(run.AvgRate, 970000);
    EXPECT_EQ(run.TotalScore, 8000);
    // Without the added key the same endAt fails on the third one: a numbered key is required as
    // soon as endAt reaches it.
    EXPECT_EQ(FailedPath<DarkAreaRecord>(nodes::DarkAreaRecord({{"endAt", 2}})), "UserRecordPk3");

    struct Case {
        int32_t endAt;
        std::vector<int64_t> ids;
    };
    // The number of keys read is endAt + 1: 0 gives one id, 1 gives two and -1 gives none. INT_MAX
    // must also end with an empty list instead of a very long loop or a failure.
    const Case cases[] = {{0, {11}}, {1, {11, 12}}, {-1, {}}, {INT_MAX, {}}};  // endAt + 1 wraps for the largest
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endAt);
        Json node = nodes::DarkAreaRecord({{"endAt", c.endAt}});
        // With endAt 0 the second key is taken away, which shows that keys past the last stage are
        // not required.
        if (c.endAt == 0) node.erase("UserRecordPk2");
        EXPECT_EQ(Build<DarkAreaRecord>(node).ChallengeRecordIDs, c.ids);
    }
    // 259 is 256 + 3, so its low 8 bits are 3, the value of CLEAR. A larger state is cut down and
    // does not fail.
    EXPECT_EQ(Build<DarkAreaRecord>(nodes::DarkAreaRecord({{"endState", 259}})).EndState, IngameEndState::CLEAR)
        << "a 32-bit state keeps its low 8 bits";
    // The second element is an object where a string is expected. The failed path carries the
    // zero-based index of the element, not just the name of the list.
    EXPECT_EQ(FailedPath<DarkAreaRecord>(nodes::DarkAreaRecord({{"packKeys", {"a", Json::object()}}})), "packKeys[1]");

    // A default record has id -1, which tells it apart from one that was read, while its EndAt of
    // 0 is also a valid stage index. Test the id, not EndAt, to find out whether a record is
    // there.
    const DarkAreaRecord empty;
    EXPECT_EQ(empty.RecordID, -1);
    EXPECT_EQ(empty.EndAt, 0);
    EXPECT_TRUE(empty.PackKeys.empty());
}

TEST(DarkAreaRecords, AccumulatedScoresStopAtTheCap) {
    // The cap is 999999999. The cases cover a value far above it, the cap itself, the first value
    // past it and a small one that must pass unchanged.
    const std::pair<int64_t, int64_t> cases[] = {{1200000000, 999999999}, {999999999, 999999999}, {1000000000, 999999999}, {5, 5}};
    for (const auto& [sent, kept] : cases) {
        SCOPED_TRACE(sent);
        const auto best = Build<DarkAreaBestScores>(Json{{"acc", sent}, {"thumb", sent}, {"multi", sent}});
        EXPECT_EQ(best.Acc, kept);
        EXPECT_EQ(best.Thumb, sent) << "only the accumulated score has a cap";
        EXPECT_EQ(best.Multi, sent);
        // The ranking row applies the same cap to its own accumulated score, so a change to the
        // limit has to reach both records.
        EXPECT_EQ(Build<DarkAreaUserRanking>(nodes::DarkAreaUserRanking({{"accumulatedScore", sent}})).AccumulatedScore, kept);
    }
    // All three scores are optional and fall back to 0, but the node itself must be an object: a
    // bare number throws.
    const auto none = Build<DarkAreaBestScores>(Json::object());
    EXPECT_EQ(none.Acc + none.Thumb + none.Multi, 0);
    EXPECT_THROW(Build<DarkAreaBestScores>(Json(3)), RecordReadError);
}

TEST(DarkAreaUserRanking, ReadsItsStagesAndTheProfileOfTheSameNode) {
    // endAt 1 makes the row read two numbered keys from each of two families, the best records and
    // the maps. The fixture holds the first of each (21 and 31), so the second ones are added
    // here.
    const auto row = Build<DarkAreaUserRanking>(
        nodes::DarkAreaUserRanking({{"endAt", 1}, {"bestUserRecordPk2", 22}, {"MapPk2", 32}, {"nickname", "Lumi"}}));
    EXPECT_EQ(row.BestUserRecordIDs, (std::vector<int64_t>{21, 22}));
    EXPECT_EQ(row.MapIDs, (std::vector<int64_t>{31, 32}));
    EXPECT_EQ(row.NickName, "Lumi");
    // The row and its embedded profile are filled from one node, so a single nickname key shows up
    // in both.
    EXPECT_EQ(row.UserProfileSimple.Nickname, "Lumi");
    EXPECT_EQ(row.UserProfileSimple.CharacterSkinKey, "character.mira");
    EXPECT_EQ(row.BestAvgRate, 960000);
    Json withoutScore = nodes::DarkAreaUserRanking({});
    // A missing score reads as 0, unlike the numbered keys and the profile keys below, whose
    // absence is an error.
    withoutScore.erase("accumulatedScore");
    EXPECT_EQ(Build<DarkAreaUserRanking>(withoutScore).AccumulatedScore, 0);
    // Both families follow the same endAt. With the second best record given and the second map
    // left out, reading gets as far as the map key and fails there.
    EXPECT_EQ(FailedPath<DarkAreaUserRanking>(nodes::DarkAreaUserRanking({{"endAt", 1}, {"bestUserRecordPk2", 22}})), "MapPk2");
    Json withoutBackground = nodes::DarkAreaUserRanking({});
    withoutBackground.erase("backgroundKey");
    // The path has no prefix, because the profile is read from the row's own node and not from a
    // nested one.
    EXPECT_EQ(FailedPath<DarkAreaUserRanking>(withoutBackground), "backgroundKey") << "the profile part is read whole";
}

// formatType decides which field receives the value: 1 fills the percentile and 0 fills the rank.
// With another format, or none, both stay at their defaults.
TEST(DarkAreaRankingInfo, TheValueIsReadByTheFormat) {
    struct Case {
        const char* name;
        Json fields;
        int32_t format;
        int64_t rank;
        float percentile;
    };
    // A percentile without a value becomes 100, while a rank without one becomes 0. A missing
    // format is kept as -1 and its value of 42 is ignored. In the last case the value is a string,
    // so the build succeeds only because an unknown format leaves it unread.
    const Case cases[] = {
        {"percentile without a value", {{"formatType", 1}}, 1, 0, 100.0f},
        {"percentile", {{"formatType", 1}, {"value", 12.5}}, 1, 0, 12.5f},
        {"rank without a value", {{"formatType", 0}}, 0, 0, 0.0f},
        {"rank", {{"formatType", 0}, {"value", 42}}, 0, 42, 0.0f},
        {"no format", {{"value", 42}}, -1, 0, 0.0f},
        {"another format", {{"formatType", 2}, {"value", "not read"}}, 2, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto table = Build<DarkAreaRankingInfo>(c.fields);
        EXPECT_EQ(table.FormatType, c.format);
        EXPECT_EQ(table.MyRanking, c.rank);
        EXPECT_FLOAT_EQ(table.MyPercentile, c.percentile);
        EXPECT_FALSE(table.DarkAreaMyRanking.has_value());
        EXPECT_TRUE(table.DarkAreaTopRankings.empty());
    }

    // The top rows are sent with pk 2 before pk 1, so finding 2 first shows that the order sent is
    // kept and rows are not sorted by id.
    const auto rows = Build<DarkAreaRankingInfo>(Json{{"ranking", nodes::DarkAreaUserRanking({{"pk", 5}})},
                                                      {"topRankings", {nodes::DarkAreaUserRanking({{"pk", 2}}), nodes::DarkAreaUserRanking({{"pk", 1}})}}});
    ASSERT_TRUE(rows.DarkAreaMyRanking.has_value());
    EXPECT_EQ(rows.DarkAreaMyRanking->ID, 5);
    ASSERT_EQ(rows.DarkAreaTopRankings.size(), 2u);
    EXPECT_EQ(rows.DarkAreaTopRankings[0].ID, 2);
    // Null is accepted for both the player's row and the top rows.
    EXPECT_TRUE(Build<DarkAreaRankingInfo>(Json{{"ranking", nullptr}, {"topRankings", nullptr}}).DarkAreaTopRankings.empty());
    // A row that is present must be complete. The path names the list, the index and the missing
    // key.
    EXPECT_EQ(FailedPath<DarkAreaRankingInfo>(Json{{"topRankings", {Json::object()}}}), "topRankings[0].pk");
}

TEST(DarkAreaSeason, RewardBandsAreOptional) {
    const auto season = Build<DarkAreaSeason>(nodes::DarkAreaSeason({}));
    EXPECT_EQ(season.SeasonNumber, 2);
    EXPECT_EQ(season.StartDateTime.Kind(), engine::DateTimeKind::Local);
    // The start date is held in local time, so it is converted to UTC before the comparison. That
    // keeps the expected value independent of the time zone of the machine running the test.
    EXPECT_EQ(season.StartDateTime.ToUniversalTime(), engine::DateTime(2024, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc));
    ASSERT_TRUE(season.DarkAreaRewardInfo.has_value());
    ASSERT_EQ(season.DarkAreaRewardInfo->ThumbRewards.size(), 1u);
    const DarkAreaReward& band = season.DarkAreaRewardInfo->AccRewards.at(0);
    EXPECT_EQ(band.FormatType(), 0);
    EXPECT_EQ(band.EndPosition, 10);
    ASSERT_EQ(band.RewardUpdateItems.size(), 1u);
    EXPECT_EQ(band.RewardUpdateItems[0].Key(), "fragment");
    ASSERT_EQ(band.RewardItems.size(), 1u);
    EXPECT_EQ(band.RewardItems[0].Key, "icon.season");

    // An absent reward list and a null one give the same result: no reward info at all, rather
    // than info with empty lists.
    Json plain = nodes::DarkAreaSeason({});
    plain.erase("rewardListV3");
    EXPECT_FALSE(Build<DarkAreaSeason>(plain).DarkAreaRewardInfo.has_value());
    EXPECT_FALSE(Build<DarkAreaSeason>(nodes::DarkAreaSeason({{"rewardListV3", nullptr}})).DarkAreaRewardInfo.has_value());

    Json bandWithoutItems = nodes::DarkAreaReward({{"formatType", 1}});
    bandWithoutItems.erase("items");
    const auto percentileBand = Build<DarkAreaReward>(bandWithoutItems);
    EXPECT_TRUE(percentileBand.RewardItems.empty());
    EXPECT_EQ(percentileBand.FormatType(), 1);
    // An object in place of the items array is read as an empty list and does not fail.
    EXPECT_TRUE(Build<DarkAreaReward>(nodes::DarkAreaReward({{"items", Json::object()}})).RewardItems.empty());
    // Once the reward list is present, its three tables are all required. Here two are given as
    // empty arrays, which is enough for them, and the missing third one fails.
    EXPECT_EQ(FailedPath<DarkAreaSeason>(nodes::DarkAreaSeason({{"rewardListV3", {{"acc", Json::array()}, {"thumb", Json::array()}}}})),
              "rewardListV3.multi");
}

TEST(DarkAreaRankingInfoList, EachTableDefaultsToNoStanding) {
    // Each table must be present but may be empty. An empty one reads as format -1, value 0 and
    // percentage 100 on the side before the change, and as format -1 after it.
    const auto change = Build<DarkAreaRankingInfoList>(Json{
        {"acc", Json::object()},
        {"thumb", {{"beforeFormatType", 0}, {"beforeValue", 30}, {"afterFormatType", 1}, {"afterPercentage", 2.5}}},
        {"multi", Json::object()}});
    EXPECT_EQ(change.AccRankingInfo.BeforeFormatType, -1);
    EXPECT_EQ(change.AccRankingInfo.BeforValue, 0);
    EXPECT_FLOAT_EQ(change.AccRankingInfo.BeforPercentage, 100.0f);
    EXPECT_EQ(change.AccRankingInfo.AfterFormatType, -1);
    // The two sides of a table are independent: this one goes from rank 30 under format 0 to 2.5
    // percent under format 1. AfterValue was not sent, so it stays 0.
    EXPECT_EQ(change.ThumbRankingInfo.BeforValue, 30);
    EXPECT_EQ(change.ThumbRankingInfo.AfterFormatType, 1);
    EXPECT_FLOAT_EQ(change.ThumbRankingInfo.AfterPercentage, 2.5f);
    EXPECT_EQ(change.ThumbRankingInfo.AfterValue, 0);
    EXPECT_EQ(FailedPath<DarkAreaRankingInfoList>(Json{{"acc", Json::object()}, {"thumb", Json::object()}}), "multi");
    // A table that is not an object fails at its own name, with no key below it.
    EXPECT_EQ(FailedPath<DarkAreaRankingInfoList>(Json{{"acc", 5}, {"thumb", Json::object()}, {"multi", Json::object()}}), "acc");
}

TEST(DarkMoon, RewardListsAndTheFingerMode) {
    // The second argument alone sets IsThumb; the fixture node is the same kind for both modes.
    const DarkMoon thumb(tests::ParsedJson(nodes::DarkMoon({})), true);
    EXPECT_TRUE(thumb.IsThumb);
    EXPECT_EQ(thumb.Season, 3);
    EXPECT_EQ(thumb.DefaultMapID4, 14);
    EXPECT_EQ(thumb.SpecialMapID, 15);
    EXPECT_EQ(thumb.DefaultPenaltyCostAmount, 20);
    EXPECT_EQ(thumb.SpecialRequiredClearCount, 4);
    EXPECT_EQ(thumb.StartDate, engine::DateTime(2024, 6, 1, 0, 0, 0, engine::DateTimeKind::Utc));
    EXPECT_EQ(thumb.AchievRewardItems.size(), 1u);

    // Three ways of having no rewards are tried at once: null, a number in place of a list, and a
    // missing key. The first two give empty lists for the default and special rewards, the last
    // for the achievement rewards.
    Json node = nodes::DarkMoon({{"defaultRewardItems", nullptr}, {"specialRewardItems", 7}});
    node.erase("achievRewardItems");
    const DarkMoon multi(tests::ParsedJson(node), false);
    EXPECT_FALSE(multi.IsThumb);
    EXPECT_TRUE(multi.DefaultRewardItems.empty());
    EXPECT_TRUE(multi.SpecialRewardItems.empty());
    EXPECT_TRUE(multi.AchievRewardItems.empty());
    // Null was accepted for this key a moment ago, but its absence is an error. The achievement
    // rewards, still missing from the node, are not what makes it throw.
    node.erase("defaultRewardItems");
    EXPECT_THROW(DarkMoon(tests::ParsedJson(node), true), RecordReadError) << "the default rewards' key must be there";

    const auto boost = Build<DarkMoonAstralBoost>(nodes::DarkMoonAstralBoost({}));
    EXPECT_EQ(boost.CostMultiplier, 2);
    EXPECT_FLOAT_EQ(boost.RewardMultiplier, 1.5f);
}

TEST(UserDarkMoon, OptionalRerunsAndAchievementSteps) {
    Json node = nodes::UserDarkMoon({});
    // A missing rerun map reads as 0 and a missing achievement state as false; the fields that are
    // still sent keep their values.
    node.erase("rerunMapPk2");
    node.erase("achievReward3State");
    UserDarkMoon progress = Build<UserDarkMoon>(node);
    EXPECT_EQ(progress.RerunMapID1, 41);
    EXPECT_EQ(progress.RerunMapID2, 0);
    EXPECT_TRUE(progress.AchievReward2State);
    EXPECT_FALSE(progress.AchievReward3State);
    EXPECT_EQ(progress.CleardStageNum, 2);
    EXPECT_EQ(progress.DefaultBestRate4, 989996);
    EXPECT_EQ(progress.UserID, 7);
    // 1LL << 31 is 2147483648, one more than a signed 32-bit integer can hold. The read fails at
    // the key instead of wrapping to a negative id.
    EXPECT_EQ(FailedPath<UserDarkMoon>(nodes::UserDarkMoon({{"UserPk", 1LL << 31}})), "UserPk") << "sent as 32 bits";

    // All three states start as false, so any step that wrongly changes one is visible below.
    progress = Build<UserDarkMoon>(nodes::UserDarkMoon({{"achievReward1State", false}, {"achievReward2State", false}, {"achievReward3State", false}}));
    // Steps run from 1 to 3. The values on either side, 0 and 4, and a negative one must leave
    // every state as it was, without an error.
    for (const int32_t step : {0, 4, -1}) progress.SetAchievRewardState(step, true);
    EXPECT_FALSE(progress.AchievReward1State || progress.AchievReward2State || progress.AchievReward3State);
    progress.SetAchievRewardState(2, true);
    EXPECT_FALSE(progress.AchievReward1State);
    EXPECT_TRUE(progress.AchievReward2State);
    EXPECT_FALSE(progress.AchievReward3State);
}

TEST(RankingDarkMoon, ReadsItsRowIn32Bits) {
    const auto row = Build<RankingDarkMoon>(nodes::RankingDarkMoon({}));
    EXPECT_EQ(row.ID, 1);
    EXPECT_EQ(row.UserID, 7);
    EXPECT_EQ(row.BestTotalScore, 4000);
    EXPECT_EQ(row.Nickname, "mira");
    EXPECT_EQ(row.IconBorderKey, "iconborder.default");
    // 1LL << 32 would become 0 if cut to 32 bits. It is reported as a failure instead, unlike the
    // end state of DarkAreaRecord, which keeps its low bits.
    EXPECT_EQ(FailedPath<RankingDarkMoon>(nodes::RankingDarkMoon({{"bestTotalScore", 1LL << 32}})), "bestTotalScore");
    Json withoutTitle = nodes::RankingDarkMoon({});
    withoutTitle.erase("titleKey");
    EXPECT_EQ(FailedPath<RankingDarkMoon>(withoutTitle), "titleKey");
}

}  // namespace
}  // namespace Tonvale::Models

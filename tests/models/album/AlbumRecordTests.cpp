/*
 * Tests the album records: the album itself, play constraints, the player's progress, conditions,
 * rankings and challenge rewards. Nodes come from the support helpers with a few keys changed, and
 * FailedPath names the key at which a read stopped. Release checks depend on the fixed engine
 * clock and description checks on localised texts, so the tests set these up before asking.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "models/RecordFixtures.h"
#include "models/album/Album.h"
#include "models/album/AlbumLampCondition.h"
#include "models/album/AlbumOpenCondition.h"
#include "models/album/AlbumPlayConstraint.h"
#include "models/album/AlbumRanking.h"
#include "models/album/ReziAlbumChallengeReward.h"
#include "models/album/UserAlbum.h"
#include "support/RecordNodes.h"
#include "support/ParsedJson.h"

namespace Tonvale::Models {
namespace {

using Testing::Build;
using Testing::FailedPath;
using Json = nlohmann::json;
namespace nodes = tests::nodes;

// These two dates must equal those in the default album node, because the release test steps one
// second to either side of them.
const engine::DateTime AlbumOpens(2024, 6, 1, 0, 0, 0, engine::DateTimeKind::Utc);
const engine::DateTime AlbumCloses(2024, 7, 1, 0, 0, 0, engine::DateTimeKind::Utc);

TEST(Album, ReadsItsChartsOnlyWhenReleased) {
    // The charts keep the order of their numbered keys and are not sorted by id.
    const auto released = Build<Album>(nodes::Album({{"mapCount", 3}, {"mapPk1", 30}, {"mapPk2", 10}, {"mapPk3", 20}}));
    EXPECT_EQ(released.MapIDList, (std::vector<int32_t>{30, 10, 20}));
    // The count decides how many chart keys are required: with 3 and no third key, the read stops
    // at mapPk3.
    EXPECT_EQ(FailedPath<Album>(nodes::Album({{"mapCount", 3}})), "mapPk3");

    // The first chart key is gone and the read still succeeds, since an unreleased album does not
    // ask for its charts.
    Json unreleased = nodes::Album({{"state", 0}, {"mapCount", 3}});
    unreleased.erase("mapPk1");
    EXPECT_TRUE(Build<Album>(unreleased).MapIDList.empty()) << "whatever the count says";
    // A zero or negative count gives an empty list and no error.
    EXPECT_TRUE(Build<Album>(nodes::Album({{"mapCount", 0}})).MapIDList.empty());
    EXPECT_TRUE(Build<Album>(nodes::Album({{"mapCount", -2}})).MapIDList.empty());

    EXPECT_EQ(released.AlbumID, 1);
    EXPECT_EQ(released.AlbumType, AlbumType::CHALLENGE);
    EXPECT_EQ(released.AlbumFingerMode, AlbumFingerMode::BOTH);
    EXPECT_EQ(released.Difficulty, 10);
    EXPECT_EQ(released.HiddenCoverMapIDs, (std::vector<int32_t>{22}));
    EXPECT_TRUE(released.HiddenDifficultyMapIDs.empty());
    EXPECT_EQ(released.HiddenModeMapIDs, (std::vector<int32_t>{21}));
    ASSERT_EQ(released.LampRewardList.size(), 3u);
    EXPECT_EQ(released.LampRewardList[1].Value, 20);
    EXPECT_EQ(released.LampRewardList[2].Key(), "icon.album");
    EXPECT_EQ(released.PlayMoneyKey, "album.global");
    EXPECT_EQ(released.MaxPrice, 300);
    EXPECT_EQ(FailedPath<Album>(nodes::Album({{"lampReward2", nullptr}})), "lampReward2");

    // The album was built before these texts existed, so Title looks its text up when called, and
    // the texts must be alive at that moment.
    const Testing::LocalisedTexts texts("rezi_album.title.album.first,First Light\n");
    EXPECT_EQ(released.Title(), "First Light");
}

TEST(Album, ATemporaryAlbumIsReleasedOnlyWithinItsDates) {
    const auto temporary = Build<Album>(nodes::Album({}));
    EXPECT_TRUE(temporary.IsTemporary);
    Testing::ExpectReleasedFromTo(temporary, AlbumOpens, AlbumCloses);
    // The helper leaves the clock one second past closing, so it is set back; state 0 is then what
    // denies the release.
    engine::Clock::SetFixed(AlbumOpens);
    EXPECT_FALSE(Build<Album>(nodes::Album({{"state", 0}})).IsReleased()) << "within its dates but not released";

    // Thirty days past closing, with an unreadable start and no end, a permanent album must still
    // build and count as released. Its state decides alone.
    engine::Clock::SetFixed(AlbumCloses + engine::TimeSpan::FromDays(30));
    Json permanent = nodes::Album({{"isTemporary", false}, {"startDate", "not a date"}});
    permanent.erase("endDate");
    const auto always = Build<Album>(permanent);
    EXPECT_EQ(always.StartDate, engine::DateTime()) << "neither date is read";
    EXPECT_TRUE(always.IsReleased());
    permanent["state"] = 0;
    EXPECT_FALSE(Build<Album>(permanent).IsReleased());
}

TEST(AlbumPlayConstraint, ValuesAreOptionalAndFillTheDescription) {
    Json node = nodes::AlbumPlayConstraint({});
    node.erase("conditionValue2");
    const auto constraint = Build<AlbumPlayConstraint>(node);
    EXPECT_EQ(constraint.ConditionValue1, 15);
    EXPECT_EQ(constraint.ConditionValue2, 0);
    EXPECT_EQ(constraint.Category, AlbumPlayConstraintCategory::FAILURE_CONDITION);

    // The mystery key has a row here and still yields an empty description, so a matching row is
    // not enough to get a text.
    const Testing::LocalisedTexts texts(
        "rezi_album.play.constraint.title.miss_count,Misses\n"
        "rezi_album.play.constraint.description.miss_count,At most {0} misses\n"
        "rezi_album.play.constraint.description.rate_over,Rate over {0}%\n"
        "rezi_album.play.constraint.description.speed_fixed,Speed {0}\n"
        "rezi_album.play.constraint.description.dot_damage,{1} damage every {0} s\n"
        "rezi_album.play.constraint.description.unrecovery,No recovery\n"
        "rezi_album.play.constraint.description.mystery,Never shown\n");
    EXPECT_EQ(constraint.Title(), "Misses");
    struct Case {
        const char* key;
        int32_t value1, value2;
        const char* description;
    };
    // The key decides how the value is shown: 983000 / 10000 gives 98.30 with two decimals, 7500 /
    // 1000 gives 7.5, and 1500 / 1000 is cut to 1 whole second. dot_damage uses both values, with
    // {1} taking the 30.
    const Case cases[] = {
        {"miss_count", 15, 0, "At most 15 misses"},     {"rate_over", 983000, 0, "Rate over 98.30%"},
        {"speed_fixed", 7500, 0, "Speed 7.5"},          {"dot_damage", 1500, 30, "30 damage every 1 s"},
        {"unrecovery", 3, 0, "No recovery"},               {"mystery", 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const auto read = Build<AlbumPlayConstraint>(
            nodes::AlbumPlayConstraint({{"conditionKey", c.key}, {"conditionValue1", c.value1}, {"conditionValue2", c.value2}}));
        EXPECT_EQ(read.Description(), c.description);
    }
}

TEST(AlbumRecords, ProgressConditionsRankingsAndChallengeRewards) {
    const auto progress = Build<UserAlbum>(nodes::UserAlbum({}));
    EXPECT_EQ(progress.LampStateList, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(progress.LampOpenCount(), 2);
    // The second lamp is already off in the default node, so turning off the first and third
    // leaves a count of 0.
    EXPECT_EQ(Build<UserAlbum>(nodes::UserAlbum({{"lamp1Status", false}, {"lamp3Status", false}})).LampOpenCount(), 0);
    EXPECT_EQ(progress.AvgRate, 970000);
    EXPECT_EQ(progress.Progress, 2);
    EXPECT_EQ(FailedPath<UserAlbum>(nodes::UserAlbum({{"lamp2Status", nullptr}})), "lamp2Status");

    // Both condition types read the same node shape; the second gets another value to show that it
    // comes from the node.
    const auto open = Build<AlbumOpenCondition>(nodes::AlbumCondition({}));
    const auto lamp = Build<AlbumLampCondition>(nodes::AlbumCondition({{"conditionValue", 7}}));
    EXPECT_EQ(open.ConditionKey, "clear_album");
    EXPECT_EQ(open.ConditionValue, 3);
    EXPECT_EQ(lamp.ConditionValue, 7);
    EXPECT_EQ(lamp.AlbumID, 1);

    const auto row = Build<AlbumRanking>(nodes::AlbumRanking({}));
    EXPECT_EQ(row.Season, 2);
    EXPECT_EQ(row.TotalScore, 3000);
    EXPECT_EQ(row.AvgRate, 980000);
    EXPECT_EQ(row.NickName, "mira");
    EXPECT_EQ(row.UserID, 7);
    Json withoutSeason = nodes::AlbumRanking({});
    withoutSeason.erase("season");
    EXPECT_EQ(FailedPath<AlbumRanking>(withoutSeason), "season");

    const Json lines = Json::array({{{"key", "fragment"}, {"value", 5}}, {{"key", "icon.album"}, {"value", 1}}});
    // Finger mode and level come from the constructor arguments; the JSON holds just the reward
    // lines.
    const ReziAlbumChallengeReward level(tests::ParsedJson(lines), false, 2);
    EXPECT_FALSE(level.IsThumb);
    EXPECT_EQ(level.ChallengeLevel, 2);
    ASSERT_EQ(level.RewardItems.size(), 2u);
    EXPECT_EQ(level.RewardItems[1].Key(), "icon.album");
    EXPECT_THROW(ReziAlbumChallengeReward(tests::ParsedJson(Json::object()), true, 1), RecordReadError) << "the node must be an array";
}

}  // namespace
}  // namespace Tonvale::Models

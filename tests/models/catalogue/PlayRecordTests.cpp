/*
 * Builds play and ranking records from JSON nodes and checks their fields, their defaults and the
 * values they reject. The nodes helpers give a node that reads successfully, and a test overrides
 * or erases single keys in it. Build then returns the finished record, while FailedPath returns
 * the key at which reading stopped.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "models/RecordFixtures.h"
#include "models/catalogue/AstralBoost.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/Ranking.h"
#include "models/items/VeziraDovova.h"
#include "support/RecordNodes.h"

namespace Tonvale::Models {
namespace {

using Testing::Build;
using Testing::FailedPath;
using Json = nlohmann::json;
namespace nodes = tests::nodes;

TEST(ChallengeRecord, ReadsTheBestPlayOfAChart) {
    const auto record = Build<ChallengeRecord>(nodes::ChallengeRecord(
        {{"pk", 9}, {"TrackPk", 8}, {"PackPk", 7}, {"MapPk", 6}, {"mode", 5}, {"endState", 4}, {"lampState", 6}, {"lunaticLampState", 57},
         {"rate", 990000}, {"rank", 9}, {"score", 1234}, {"perfect", 32767}, {"great", 2}, {"good", 3}, {"miss", 4}, {"maxCombo", 30},
         {"isFullCombo", true}, {"recordFileName", "kept.bytes"}}));
    EXPECT_EQ(record.ID, 9);
    EXPECT_EQ(record.TrackID, 8);
    EXPECT_EQ(record.PackID, 7);
    EXPECT_EQ(record.MapID, 6);
    EXPECT_EQ(record.Mode, 5);
    EXPECT_EQ(record.Result, IngameEndState::RISK_CLEAR);
    EXPECT_EQ(record.Lamp, IngameEndState::PERFECT_CLEAR);
    EXPECT_EQ(static_cast<int>(record.LunaticLamp), 57) << "a state that names no member stays";
    // The overrides leave category out, so CHALLENGE comes from building the record and not from
    // the default member value, which is NONE.
    EXPECT_EQ(record.Category, ChallengeRecord::RecordCategory::CHALLENGE);
    EXPECT_EQ(record.Rate, 990000);
    EXPECT_EQ(record.Rank, 9);
    EXPECT_EQ(record.Score, 1234);
    EXPECT_EQ(record.GradePerfect, 32767);
    EXPECT_EQ(record.GradeGreat, 2);
    EXPECT_EQ(record.GradeGood, 3);
    EXPECT_EQ(record.GradeMiss, 4);
    EXPECT_EQ(record.MaxCombo, 30);
    // The node sends true and a file name, so these two checks would fail as soon as the reader
    // picked either key up.
    EXPECT_FALSE(record.IsFullCombo) << "never read";
    EXPECT_EQ(record.RecordFileName, "") << "never read";

    // A missing score is allowed and reads as 0, unlike the score of a Ranking row, which is
    // required.
    Json withoutScore = nodes::ChallengeRecord({});
    withoutScore.erase("score");
    EXPECT_EQ(Build<ChallengeRecord>(withoutScore).Score, 0);
}

TEST(ChallengeRecord, CountsAreSixteenBitsAndStatesEightBits) {
    // These values lie outside their field's range, several by just one: 32768 and -32769 for a
    // signed 16-bit count, 256 for an 8-bit mode. Reading must reject them, because a plain cast
    // would hide the error: 70000 would become 4464 and 300 would become 44. The -1 shows that
    // endState takes no negative number.
    const std::pair<const char*, Json> tooWide[] = {{"perfect", 32768}, {"miss", -32769}, {"maxCombo", 70000},
                                                    {"mode", 256},      {"endState", -1},  {"category", 300}};
    for (const auto& [key, value] : tooWide) {
        SCOPED_TRACE(key);
        EXPECT_EQ(FailedPath<ChallengeRecord>(nodes::ChallengeRecord({{key, value}})), key);
    }
    EXPECT_EQ(Build<ChallengeRecord>(nodes::ChallengeRecord({{"great", -32768}})).GradeGreat, -32768);
}

TEST(ChallengeRecord, ThePlaceholderOfAChartWithoutARecord) {
    // No JSON is read here, so the checks pin the default member values.
    const ChallengeRecord placeholder;
    EXPECT_EQ(placeholder.Category, ChallengeRecord::RecordCategory::NONE);
    EXPECT_EQ(static_cast<int>(placeholder.Category), -1);
    EXPECT_EQ(placeholder.Rate, 0);
    EXPECT_EQ(placeholder.MaxCombo, 0);
    EXPECT_FALSE(placeholder.IsFullCombo);
    EXPECT_EQ(placeholder.ID, 0);
    EXPECT_EQ(placeholder.Lamp, IngameEndState::DEAD);
    EXPECT_EQ(placeholder.RecordFileName, "");
}

TEST(Ranking, ReadsAChartRankingRow) {
    const auto row = Build<Ranking>(nodes::Ranking({}));
    EXPECT_EQ(row.IconKey, "icon.default");
    EXPECT_EQ(row.IconBorderKey, "iconborder.default");
    EXPECT_EQ(row.TitleKey, "title.default");
    EXPECT_EQ(row.NickName, "mira");
    EXPECT_EQ(row.Score, 990);
    EXPECT_EQ(row.UserID, 7);
    EXPECT_EQ(row.MapID, 1);
    EXPECT_EQ(row.PerfectCount, 9);
    Json withoutPerfects = nodes::Ranking({});
    withoutPerfects.erase("perfectCount");
    EXPECT_EQ(Build<Ranking>(withoutPerfects).PerfectCount, 0);
    for (const char* key : {"iconKey", "iconBorderKey", "titleKey", "nickname", "score", "UserPk", "MapPk"}) {
        // A fresh node for every key keeps exactly one key missing, so the reported path can only
        // be that key.
        Json without = nodes::Ranking({});
        without.erase(key);
        EXPECT_EQ(FailedPath<Ranking>(without), key);
    }
}

TEST(PlayConstants, BoostStepsAndTheAstralMelody) {
    const auto boost = Build<AstralBoost>(nodes::AstralBoost({}));
    EXPECT_EQ(boost.Step, 1);
    EXPECT_EQ(boost.Cost, 2);
    EXPECT_FLOAT_EQ(boost.PlayRewardMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(boost.CharacterExpMultiplier, 1.25f);
    EXPECT_FLOAT_EQ(boost.SeasonPassPointMultiplier, 2.0f);
    EXPECT_FLOAT_EQ(boost.EventPointMultiplier, 3.0f);

    const auto energy = Build<VeziraDovova>(Json{{"max", 30}, {"regenTime", 600}});
    EXPECT_EQ(energy.VeziraDovovaMaxCount, 30);
    EXPECT_EQ(energy.VeziraDovovaRegenTime, 600);
    // Both keys are required. Each node lacks just one, so the path names it whatever the reading
    // order.
    EXPECT_EQ(FailedPath<VeziraDovova>(Json{{"max", 30}}), "regenTime");
    EXPECT_EQ(FailedPath<VeziraDovova>(Json{{"regenTime", 600}}), "max");
}

}  // namespace
}  // namespace Tonvale::Models

/*
 * Builds the lottery records from JSON nodes and checks the fields they end up with, the nodes
 * they refuse, and when a lottery counts as released. The nodes:: builders supply a complete node,
 * and a test overrides just the keys it is about, so expected values that a test does not send
 * come from those builders. Build turns a node or a JSON text into a record and throws
 * RecordReadError when a required key is missing or a value does not fit. The release test also
 * needs a signed-in user, because a step-up lottery is judged against that user's step and counter
 * collections.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "models/RecordFixtures.h"
#include "models/gacha/Gacha.h"
#include "models/gacha/GachaAccumulativeItem.h"
#include "models/gacha/GachaBonusItem.h"
#include "models/gacha/GachaGradePercentage.h"
#include "models/gacha/GachaItem.h"
#include "models/gacha/GachaStepUp.h"
#include "models/gacha/SelectedGachaItemInfo.h"
#include "models/gacha/UserGacha.h"
#include "models/gacha/UserGachaAccumulativeItem.h"
#include "support/RecordNodes.h"

namespace Tonvale::Models {
namespace {

using Testing::Build;
using Json = nlohmann::json;
namespace nodes = tests::nodes;

// These two must stay equal to the openDate and closeDate texts sent in the release test, since
// the window is checked against them.
const engine::DateTime GachaOpen(2024, 3, 1, 0, 0, 0, engine::DateTimeKind::Utc);
const engine::DateTime GachaClose(2024, 3, 31, 0, 0, 0, engine::DateTimeKind::Utc);

TEST(Gacha, ReadsItsKeysAndKeepsDatesOnlyWhenTemporary) {
    const Gacha gacha = Build<Gacha>(nodes::Gacha({{"pk", 4}, {"state", 1}, {"gachaType", 1}}));
    EXPECT_EQ(gacha.ID, 4);
    EXPECT_EQ(gacha.Key, "gacha.first");
    EXPECT_EQ(gacha.State, GachaState::RELEASED);
    EXPECT_EQ(gacha.GachaType, GachaType::STEPUP);
    EXPECT_EQ(gacha.DrawTicketKey, "gachaticket.first");
    EXPECT_EQ(gacha.DrawMoneyKey, "fragment");
    EXPECT_EQ(gacha.DrawOnePrice, 150);
    EXPECT_EQ(gacha.DrawTenInOncePrice, 1350);
    EXPECT_EQ(gacha.StarBitItemKey, "starbit");
    EXPECT_EQ(gacha.DefaultStarbitAmount, 1);
    EXPECT_EQ(gacha.StardustItemKey, "stardust");
    EXPECT_EQ(gacha.StardustAmount, 2);
    EXPECT_FALSE(gacha.IsTemporary);
    EXPECT_EQ(gacha.OpenDate, engine::DateTime::MinValue) << "not temporary: the dates sent are not read";
    EXPECT_EQ(gacha.CloseDate, engine::DateTime::MinValue);
    // The name is derived from Key, with "gachatitle." put before it, and not read from a key of
    // its own.
    EXPECT_EQ(gacha.Name(), "None gachatitle.gacha.first");

    const Gacha temporary = Build<Gacha>(nodes::Gacha({{"isTemporary", true}}));
    // Only the flag was overridden here, so these dates are the node builder's own; the lottery
    // above got the same kind of node and kept MinValue.
    EXPECT_EQ(temporary.OpenDate, engine::DateTime(2024, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc));
    EXPECT_EQ(temporary.CloseDate, engine::DateTime(2024, 12, 31, 0, 0, 0, engine::DateTimeKind::Utc));
    // Overrides can set a key but not take one out, hence the erase on a finished node. Once
    // isTemporary is true, a missing closeDate refuses the whole record.
    Json withoutDate = nodes::Gacha({{"isTemporary", true}});
    withoutDate.erase("closeDate");
    EXPECT_THROW(Build<Gacha>(withoutDate), RecordReadError);

    // In contrast to the dates of a temporary lottery, the ticket key is optional and falls back
    // to empty text.
    Json withoutTicket = nodes::Gacha({});
    withoutTicket.erase("drawTicketKey");
    EXPECT_EQ(Build<Gacha>(withoutTicket).DrawTicketKey, "");
}

TEST(Gacha, ReleasedByStateWindowAndSteps) {
    const auto user = Testing::SignIn();
    // State 0 alone closes a lottery; the unchanged node is released, which the step-up cases
    // below rely on.
    EXPECT_FALSE(Build<Gacha>(nodes::Gacha({{"state", 0}})).IsReleased());
    EXPECT_TRUE(Build<Gacha>(nodes::Gacha({})).IsReleased());

    const Gacha temporary = Build<Gacha>(nodes::Gacha(
        {{"isTemporary", true}, {"openDate", "2024-03-01T00:00:00Z"}, {"closeDate", "2024-03-31T00:00:00Z"}}));
    Testing::ExpectReleasedFromTo(temporary, GachaOpen, GachaClose);

    // A step-up lottery is open while the player's position is below its number of steps.
    user->GachaStepUps = Testing::CollectionOf<GachaStepUp>({Build<GachaStepUp>(nodes::GachaStepUp({{"GachaPk", 1}})),
                                                             Build<GachaStepUp>(nodes::GachaStepUp({{"GachaPk", 2}})),
                                                             Build<GachaStepUp>(nodes::GachaStepUp({{"GachaPk", 1}}))});
    // Both lotteries share pk 1, and so the same steps and counters; only gachaType differs. Two
    // of the three steps above belong to pk 1, so the limit is 2; counting the step of lottery 2
    // as well would make it 3 and leave position 2 open.
    const Gacha stepUp = Build<Gacha>(nodes::Gacha({{"pk", 1}, {"gachaType", 1}}));
    const Gacha general = Build<Gacha>(nodes::Gacha({{"pk", 1}, {"gachaType", 0}}));
    struct Case {
        int stepUpCount;  // -1: no counters of the lottery
        bool released;
    };
    // With two steps, position 1 is released because 1 < 2, while position 2 is not because 2 < 2
    // fails. A player without counters is treated like one at position 0.
    const Case cases[] = {{-1, true}, {0, true}, {1, true}, {2, false}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stepUpCount);
        // Resets what the previous pass left. For -1 the user does have a counter row, but it
        // belongs to lottery 2 and must not be taken for lottery 1.
        user->UserGachas = Testing::CollectionOf<UserGacha>(
            {Build<UserGacha>(nodes::UserGacha({{"GachaPk", 2}, {"stepUpCount", 0}}))});
        if (c.stepUpCount >= 0) {
            user->UserGachas = Testing::CollectionOf<UserGacha>(
                {Build<UserGacha>(nodes::UserGacha({{"GachaPk", 1}, {"stepUpCount", c.stepUpCount}}))});
        }
        EXPECT_EQ(stepUp.IsReleased(), c.released);
        EXPECT_TRUE(general.IsReleased()) << "only step-up lotteries use up their steps";
    }
}

TEST(GachaItem, TheRewardTakesItsCategoryFromTheItemKey) {
    const GachaItem item = Build<GachaItem>(nodes::GachaItem({{"itemKey", "character.mira"}, {"itemAmount", 2}, {"grade", 4}}));
    EXPECT_EQ(item.GachaGrade, GachaGrade::SS);
    EXPECT_EQ(item.RewardItem.Key(), "character.mira");
    EXPECT_EQ(item.RewardItem.Value, 2);
    EXPECT_EQ(item.RewardItem.Category, RewardCategory::CHARACTER);
    EXPECT_EQ(item.StarBitItemAmout, 5);
    EXPECT_DOUBLE_EQ(item.AppearProportion, 2.5);
    EXPECT_EQ(item.GachaID, 1);
    // 1.0e12 is a whole number but lies beyond 2147483647, so the read must fail instead of
    // cutting the amount down.
    EXPECT_THROW(Build<GachaItem>(nodes::GachaItem({{"itemAmount", 1.0e12}})), RecordReadError) << "a 32-bit amount";

    // This constructor takes no node: the category still comes from the key's first word, while ID
    // and Key keep their defaults.
    const GachaItem drawn(GachaGrade::A, "icon.star", 3);
    EXPECT_EQ(drawn.GachaGrade, GachaGrade::A);
    EXPECT_EQ(drawn.RewardItem.Category, RewardCategory::ICON);
    EXPECT_EQ(drawn.RewardItem.Value, 3);
    EXPECT_EQ(drawn.ID, 0);
    EXPECT_EQ(drawn.Key, "");
}

TEST(GachaTables, GradesBonusesAndSteps) {
    // The grade is sent as a number: 2 reads as A here, as 4 reads as SS for an item.
    const auto share = Build<GachaGradePercentage>(nodes::GachaGradePercentage({{"grade", 2}}));
    EXPECT_EQ(share.GachaGrade, GachaGrade::A);
    EXPECT_DOUBLE_EQ(share.Percentage, 80.5);

    const auto bonus = Build<GachaBonusItem>(nodes::GachaBonusItem({{"GachaItemPk", 9}}));
    EXPECT_EQ(bonus.ItemKey, "fragment");
    EXPECT_EQ(bonus.ItemAmount, 10);
    EXPECT_EQ(bonus.GachaItemID, 9);

    const auto step = Build<GachaStepUp>(nodes::GachaStepUp({{"order", 2}}));
    EXPECT_EQ(step.Order, 2);
    EXPECT_EQ(step.GachaStepUpType, GachaStepUpType::DISCOUNT_RATE_CHANGE);
    EXPECT_EQ(step.GradePercentageCase, "case.a");
    EXPECT_FLOAT_EQ(step.DisCountPercentage, 12.5f);
}

TEST(UserGacha, CountersDefaultToZero) {
    // Only the two identifying keys are sent. The counters are optional, so a bare row reads as a
    // player who has not drawn yet.
    const auto counters = Build<UserGacha>(R"({"pk": 3, "GachaPk": 8})");
    EXPECT_EQ(counters.ID, 3);
    EXPECT_EQ(counters.GachaID, 8);
    EXPECT_EQ(counters.DrawCount, 0);
    EXPECT_EQ(counters.SSRStack, 0);
    EXPECT_EQ(counters.StepUpCount, 0);
    const auto full = Build<UserGacha>(nodes::UserGacha({}));
    EXPECT_EQ(full.DrawCount, 3);
    EXPECT_EQ(full.SSRStack, 1);
    EXPECT_EQ(full.StepUpCount, 2);
}

// The node's content is ignored altogether: filled keys leave the defaults in place, and even an
// array, which has no keys, is accepted. State 2 in the second text still gives NOT_GET.
TEST(GachaAccumulation, ReadsNothingOfItsNode) {
    for (const char* json : {"{}", R"({"pk": 5, "key": "acc", "requiredDrawCount": 10, "GachaPk": 1, "state": 2})", "[1, 2]"}) {
        SCOPED_TRACE(json);
        const auto reward = Build<GachaAccumulativeItem>(json);
        EXPECT_EQ(reward.ID, 0);
        EXPECT_EQ(reward.Key, "");
        EXPECT_EQ(reward.RequiredDrawCount, 0);
        EXPECT_FALSE(reward.RewardItem.has_value());
        EXPECT_EQ(reward.GachaID, 0);
        const auto claim = Build<UserGachaAccumulativeItem>(json);
        EXPECT_EQ(claim.ID, 0);
        EXPECT_EQ(claim.State, GachaAccumulateiveState::NOT_GET);
        EXPECT_EQ(claim.GachaAccumulativeItemID, 0);
    }
}

TEST(SelectedGachaItemInfo, ReadsOneDrawnResult) {
    const auto drawn = Build<SelectedGachaItemInfo>(R"({"gachaItemKey": "gachaitem.first", "amount": 2, "isStarBit": true})");
    EXPECT_EQ(drawn.GachaItemKey, "gachaitem.first");
    EXPECT_EQ(drawn.Amount, 2);
    EXPECT_TRUE(drawn.IsStarBit);
    // isStarBit has no default, so leaving it out is an error and not a false.
    EXPECT_THROW(Build<SelectedGachaItemInfo>(R"({"gachaItemKey": "g", "amount": 2})"), RecordReadError);
}

}  // namespace
}  // namespace Tonvale::Models

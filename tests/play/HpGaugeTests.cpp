/*
 * Simulates misses and hits on the HP gauge and checks how each RestrictionMode drains, refills
 * and ends a play. IngameHpHelper keeps the bounds and the note count in static state, and the
 * worn skill is shared too, so the fixture resets them around each test. InitHpMinMaxValue must
 * run before the bounds are used for a simulated play.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "features/characters/SceneGamePlaySkillHelper.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "support/WornSkill.h"
#include "play/field/IngameHpHelper.h"

using Tonvale::IngameHpHelper;
using Tonvale::RestrictionMode;

namespace {

class HpGauge : public ::testing::Test {
protected:
    void SetUp() override {
        IngameHpHelper::Reset();
        Tonvale::Global::SetUser(nullptr);
        Tonvale::SceneGamePlaySkillHelper::Reset();
    }
    // The shared state outlives the fixture object, so it is put back for the tests of other
    // suites too.
    void TearDown() override { SetUp(); }

    // What the gauge does with a change: clamps into the current bounds.
    static float Moved(float hp, float delta) {
        return std::clamp(hp + delta, IngameHpHelper::HPMinValue, IngameHpHelper::HPMaxValue);
    }
    // Misses from a full gauge until the play dies; 0 when it never does within `limit`.
    static int MissesUntilDead(RestrictionMode mode, int limit = 1000) {
        IngameHpHelper::InitHpMinMaxValue(mode);
        float hp = IngameHpHelper::HPMaxValue;
        for (int miss = 1; miss <= limit; ++miss) {
            hp = Moved(hp, -IngameHpHelper::CalculateHpDecreaseValue(mode, 1.0f));
            // The clamp stops the gauge at its lower bound, so a mode that cannot die runs on to
            // the limit with an empty gauge.
            if (IngameHpHelper::IsGameOverByHP(hp, mode)) return miss;
        }
        return 0;
    }
};

TEST_F(HpGauge, MissesUntilDeathPerRuleSet) {
    struct Case { RestrictionMode mode; int misses; };
    // A full gauge of 1.0 loses a fixed step a miss: 1 / 0.15 = 6.7 makes RISK die on the 7th, and
    // 1 / 0.06 = 16.7 makes DARK_AREA die on the 17th.
    const Case cases[] = {
        {RestrictionMode::RISK, 7},        {RestrictionMode::ALL_PERFECT, 1}, {RestrictionMode::ALL_COMBO, 1},
        {RestrictionMode::REZI_ALBUM, 10}, {RestrictionMode::DARK_AREA, 17}, {RestrictionMode::NONE, 0},
        {RestrictionMode::PLAY_WITH_FRIEND, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(MissesUntilDead(c.mode), c.misses);
    }
}

TEST_F(HpGauge, IncreaseAndDecreasePerRuleSet) {
    IngameHpHelper::SetNoteCountReverse(1.0f / 500.0f);
    struct Case { int mode; float increase; float decrease; };
    // The factor of 2 scales the other rows, but the losses of 9999 and 1 stay as they are; either
    // already empties a gauge of 1.0. The comparison is exact, so the expected values are written
    // as products of floats, not as rounded decimals.
    const Case cases[] = {
        {0, 3.0f * (1.0f / 500.0f) * 2.0f, 0.03f * 2.0f}, {7, 3.0f * (1.0f / 500.0f) * 2.0f, 0.03f * 2.0f},
        {1, 0.0015f * 2.0f, 0.15f * 2.0f},                {6, 0.0015f * 2.0f, 0.1f * 2.0f},
        {5, 0.002f * 2.0f, 0.06f * 2.0f},                 {2, 0.0f, 9999.0f},
        {3, 0.0f, 9999.0f},                               {4, 0.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const auto mode = static_cast<RestrictionMode>(c.mode);
        EXPECT_EQ(IngameHpHelper::CalculateHpIncreaseValue(mode, 2.0f), c.increase);
        EXPECT_EQ(IngameHpHelper::CalculateHpDecreaseValue(mode, 2.0f), c.decrease);
    }
    EXPECT_FLOAT_EQ(IngameHpHelper::CalculateHpIncreaseValue(RestrictionMode::NONE, 1.0f), 0.006f);
}

TEST_F(HpGauge, ScoredHitsOfAWholePlayRestoreThree) {
    IngameHpHelper::SetNoteCountReverse(1.0f / 500.0f);
    float restored = 0.0f;
    // Each hit gives 3 / 500 = 0.006; the tolerance is for the rounding that builds up over 500
    // float additions.
    for (int hit = 0; hit < 500; ++hit) restored += IngameHpHelper::CalculateHpIncreaseValue(RestrictionMode::NONE, 1.0f);
    EXPECT_NEAR(restored, 3.0f, 1e-4f);
    EXPECT_EQ(IngameHpHelper::GetNoteCountReverse(), 1.0f / 500.0f);
}

TEST_F(HpGauge, DeathNeedsAnEmptyGauge) {
    for (auto mode : {RestrictionMode::RISK, RestrictionMode::ALL_COMBO, RestrictionMode::ALL_PERFECT,
                      RestrictionMode::REZI_ALBUM, RestrictionMode::DARK_AREA}) {
        SCOPED_TRACE(static_cast<int>(mode));
        EXPECT_FALSE(IngameHpHelper::IsGameOverByHP(1e-45f, mode));  // the smallest positive float still lives
        EXPECT_TRUE(IngameHpHelper::IsGameOverByHP(0.0f, mode));
        EXPECT_TRUE(IngameHpHelper::IsGameOverByHP(-0.0f, mode));
        EXPECT_TRUE(IngameHpHelper::IsGameOverByHP(-0.5f, mode));
    }
    EXPECT_FALSE(IngameHpHelper::IsGameOverByHP(-1.0f, RestrictionMode::NONE));
    EXPECT_FALSE(IngameHpHelper::IsGameOverByHP(-1.0f, RestrictionMode::PLAY_WITH_FRIEND));
}

TEST_F(HpGauge, UndeadSkillKeepsACourseRunAlive) {
    tests::WearSkill("darkareaplay.gauge_undead");
    EXPECT_FALSE(IngameHpHelper::IsGameOverByHP(0.0f, RestrictionMode::DARK_AREA));
    // A result of 0 means that 1000 misses did not end the play. The check on RISK below shows
    // that the same skill does not help there.
    EXPECT_EQ(MissesUntilDead(RestrictionMode::DARK_AREA), 0);
    EXPECT_TRUE(IngameHpHelper::IsGameOverByHP(0.0f, RestrictionMode::RISK));
}

TEST_F(HpGauge, HpSkillRaisesTheTopOutsideAlbumPlays) {
    IngameHpHelper::InitHpMinMaxValue(RestrictionMode::NONE);
    EXPECT_EQ(IngameHpHelper::HPMaxValue, 1.0f);
    tests::WearSkill("play.gauge_recovery.gauge_hp", {{"gauge_recovery", {{"valueType", "percent"}, {"value", 0}}},
                                                      {"gauge_hp", {{"valueType", "percent"}, {"value", 20}}}});
    // 20 percent on top of 1.0 is the 1.2 set here, and it must be in place before
    // InitHpMinMaxValue sets the top.
    Tonvale::SceneGamePlaySkillHelper::MaxHpValue = 1.2f;
    IngameHpHelper::InitHpMinMaxValue(RestrictionMode::RISK);
    EXPECT_EQ(IngameHpHelper::HPMaxValue, 1.2f);
    EXPECT_EQ(IngameHpHelper::HPMinValue, 0.0f);
    // From 1.2, eight single-precision steps of 0.15 leave a residue above 0: the ninth miss kills.
    EXPECT_EQ(MissesUntilDead(RestrictionMode::RISK), 9);
    // An album play goes back to a top of 1.0 with the skill still worn, in line with IsCanSkill
    // being false for it.
    IngameHpHelper::InitHpMinMaxValue(RestrictionMode::REZI_ALBUM);
    EXPECT_EQ(IngameHpHelper::HPMaxValue, 1.0f);
    EXPECT_FALSE(IngameHpHelper::IsCanSkill(RestrictionMode::REZI_ALBUM));
    EXPECT_TRUE(IngameHpHelper::IsCanSkill(RestrictionMode::DARK_AREA));
}

}  // namespace

/*
 * Works out how far each judgement moves the HP gauge under a rule set, and whether an empty gauge
 * ends the play. The bounds and the per-note share are static, so one play's values stay until
 * they are written again. InitHpMinMaxValue sets only the bounds; noteCountReverse is set
 * separately, and while it is 0 the normal modes restore nothing.
 */
#include "play/field/IngameHpHelper.h"

#include <limits>

#include "frame/routes/Routes.h"
#include "frame/util/Log.h"

namespace Tonvale {

namespace {

constexpr const char* HpSkillKey = "play.gauge_recovery.gauge_hp";
constexpr const char* UndeadSkillKey = "darkareaplay.gauge_undead";

// HP at or below 0: "below the smallest positive float" also catches a negative or negative-zero gauge.
bool IsEmpty(float hp) { return hp < std::numeric_limits<float>::denorm_min(); }

}  // namespace

void IngameHpHelper::InitHpMinMaxValue(RestrictionMode mode) {
    // The default goes in first, so a maximum raised for an earlier play does not carry over when
    // the skill is inactive.
    HPMaxValue = DefaultHpMaxValue;
    if (mode != RestrictionMode::REZI_ALBUM && Routes::IsSkillActive(HpSkillKey)) {
        HPMaxValue = Routes::SkillMaxHp();
        Log::Trace("HP max value : {0}", HPMaxValue);
    }
    HPMinValue = DefaultHpMinValue;
}

float IngameHpHelper::CalculateHpIncreaseValue(RestrictionMode mode, float modify) {
    switch (mode) {
        case RestrictionMode::NONE:
        // In a play of 600 notes the share is 1/600, so a hit at modify 1 restores 3 / 600 =
        // 0.005.
        case RestrictionMode::PLAY_WITH_FRIEND: return NormalModeHpRecovery * noteCountReverse * modify;
        case RestrictionMode::RISK:
        case RestrictionMode::REZI_ALBUM: return RiskModeHpRecovery * modify;
        case RestrictionMode::DARK_AREA: return CourseModeHpRecovery * modify;
        default: return 0.0f;
    }
}

float IngameHpHelper::CalculateHpDecreaseValue(RestrictionMode mode, float modify) {
    switch (mode) {
        case RestrictionMode::NONE:
        case RestrictionMode::PLAY_WITH_FRIEND: return NormalModeHpDecrease * modify;
        case RestrictionMode::RISK: return RiskModeHpDecrease * modify;
        case RestrictionMode::ALL_COMBO:
        // Far more than the default full gauge of 1, so modify plays no part here.
        case RestrictionMode::ALL_PERFECT: return HPMaxDamage;
        case RestrictionMode::DARK_AREA: return CourseModeHpDecrease * modify;
        case RestrictionMode::REZI_ALBUM: return ReziAlbumDefaultRiskModeDescrease * modify;
    }
    return HPMaxValue;
}

bool IngameHpHelper::IsGameOverByHP(float hp, RestrictionMode mode) {
    switch (mode) {
        case RestrictionMode::RISK:
        case RestrictionMode::ALL_COMBO:
        case RestrictionMode::ALL_PERFECT:
        case RestrictionMode::REZI_ALBUM: return IsEmpty(hp);
        case RestrictionMode::DARK_AREA:
            // The skill is looked up only once the gauge is empty.
            return IsEmpty(hp) && !Routes::IsSkillActive(UndeadSkillKey);
        default: return false;
    }
}

void IngameHpHelper::Reset() {
    HPMaxValue = DefaultHpMaxValue;
    HPMinValue = DefaultHpMinValue;
    noteCountReverse = 0.0f;
}

}  // namespace Tonvale

#pragma once

#include "models/play/RestrictionMode.h"

namespace Tonvale {

// The HP rules of a play, by rule set. HP runs from HPMinValue to HPMaxValue (0 to 1 unless a skill raises
// the top); the gauge keeps the value, the play scene asks here how much each scored hit and each miss event
// moves it and whether the play dies.
class IngameHpHelper {
public:
    static constexpr float DefaultHpMaxValue = 1.0f;
    static constexpr float DefaultHpMinValue = 0.0f;
    static constexpr float HPMaxDamage = 9999.0f;
    static constexpr float NormalModeHpRecovery = 3.0f;
    static constexpr float RiskModeHpRecovery = 0.0015f;
    static constexpr float NormalModeHpDecrease = 0.03f;
    static constexpr float RiskModeHpDecrease = 0.15f;
    static constexpr float CourseModeHpDecrease = 0.06f;
    static constexpr float CourseModeHpRecovery = 0.002f;
    static constexpr float ReziAlbumDefaultRiskModeDescrease = 0.1f;

    static inline float HPMaxValue = DefaultHpMaxValue;
    static inline float HPMinValue = DefaultHpMinValue;
    // 1 / the play's NoteCount, so that the scored hits of a whole play restore NormalModeHpRecovery.
    static inline float noteCountReverse = 0.0f;

    // Sets the bounds for a play under `mode`; the HP skill may raise the top outside album plays.
    static void InitHpMinMaxValue(RestrictionMode mode);
    // HP restored by one scored hit (never by a hold tick).
    static float CalculateHpIncreaseValue(RestrictionMode mode, float modify);
    // HP taken by one miss event, whatever its count.
    static float CalculateHpDecreaseValue(RestrictionMode mode, float modify);
    static bool IsGameOverByHP(float hp, RestrictionMode mode);
    static bool IsCanSkill(RestrictionMode mode) { return mode != RestrictionMode::REZI_ALBUM; }

    static void SetNoteCountReverse(float value) { noteCountReverse = value; }
    static float GetNoteCountReverse() { return noteCountReverse; }

    static void Reset();
};

}  // namespace Tonvale

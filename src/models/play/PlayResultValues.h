#pragma once

#include <cstdint>
#include <span>

#include "models/play/IngameEndState.h"

namespace Tonvale::Models {

// The values every play-end body derives from the judgement's results.
class PlayResultValues {
public:
    // The count score: perfect × 100 + great × 80 + good × 50 (32-bit, wrapping as the counts would).
    static int32_t CountScore(int32_t perfect, int32_t great, int32_t good);
    // The grade index 0 ("-", a score of 0) to 9 ("P", a perfect score); any other score, also a
    // negative one, is at least 1 ("F").
    static int32_t RankOfScore(int64_t score);
    // Rank 0 to 9 of the engine score truncated toward zero (single and ad plays).
    static int32_t RankOfTruncated(double rate);
    // The engine score to the nearest integer, halves to even (stage entries).
    static int64_t RoundedScore(double rate);
    // HP (0 to 1) as a percentage, in single precision.
    static float HpPercent(float hp) { return hp * 100.0f; }

    // Course and album totals over the stages played.
    // The smallest end state, PERFECT_CLEAR for none.
    static IngameEndState RunEndState(std::span<const IngameEndState> stageStates);
    // The ceiling of the mean of the engine scores each truncated toward zero; 0 for none.
    static int64_t AverageRate(std::span<const double> engineScores);
};

}  // namespace Tonvale::Models

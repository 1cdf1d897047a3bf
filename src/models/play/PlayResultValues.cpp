/*
 * Stateless arithmetic that the end reports share: count score, grade index, rounded score, and
 * the end state and mean rate of a run.
 */
#include "models/play/PlayResultValues.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/MathUtil.h"

namespace Tonvale::Models {

namespace {

// The lowest score above which each grade from the top starts.
constexpr std::array<int64_t, 8> kGradeFloors = {999999, 989999, 979999, 969999, 949999, 899999, 859999, 649999};

}  // namespace

int32_t PlayResultValues::CountScore(int32_t perfect, int32_t great, int32_t good) {
    return perfect * 100 + great * 80 + good * 50;
}

int32_t PlayResultValues::RankOfScore(int64_t score) {
    // The floors fall from the top, so the first one passed decides: 980000 fails the first two,
    // passes 979999 at index 2 and gives 9 - 2 = 7.
    for (size_t i = 0; i < kGradeFloors.size(); ++i)
        if (score > kGradeFloors[i]) return static_cast<int32_t>(9 - i);
    return score != 0 ? 1 : 0;
}

int32_t PlayResultValues::RankOfTruncated(double rate) { return RankOfScore(engine::MathUtil::TruncateToInt64(rate)); }

int64_t PlayResultValues::RoundedScore(double rate) {
    return engine::MathUtil::TruncateToInt64(engine::MathUtil::Round(rate));
}

IngameEndState PlayResultValues::RunEndState(std::span<const IngameEndState> stageStates) {
    // Starts from the largest state, so any stage can only lower it.
    IngameEndState state = IngameEndState::PERFECT_CLEAR;
    for (IngameEndState stage : stageStates) state = std::min(state, stage);
    return state;
}

int64_t PlayResultValues::AverageRate(std::span<const double> engineScores) {
    if (engineScores.empty()) return 0;
    int64_t sum = 0;
    // Fractions go before the sum: 900000.9 and 900001.2 add up to 1800001, whose half, 900000.5,
    // is raised to 900001.
    for (double score : engineScores) sum += engine::MathUtil::TruncateToInt64(score);
    return engine::MathUtil::TruncateToInt64(
        std::ceil(static_cast<double>(sum) / static_cast<double>(engineScores.size())));
}

}  // namespace Tonvale::Models

#include "models/play/PlayResultValues.h"

#include <algorithm>
#include <cmath>

#include "engine/base/MathUtil.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"

namespace Tonvale::Models {

int32_t PlayResultValues::CountScore(int32_t perfect, int32_t great, int32_t good) {
    return Util::GetScore(perfect, great, good);
}

int32_t PlayResultValues::RankOfTruncated(double rate) {
    return Global::RankToIngameLogicScore(engine::MathUtil::TruncateToInt64(rate));
}

int64_t PlayResultValues::RoundedScore(double rate) {
    return engine::MathUtil::TruncateToInt64(engine::MathUtil::Round(rate));
}

IngameEndState PlayResultValues::RunEndState(std::span<const IngameEndState> stageStates) {
    IngameEndState state = IngameEndState::PERFECT_CLEAR;
    for (IngameEndState stage : stageStates) state = std::min(state, stage);
    return state;
}

int64_t PlayResultValues::AverageRate(std::span<const double> engineScores) {
    if (engineScores.empty()) return 0;
    int64_t sum = 0;
    for (double score : engineScores) sum += engine::MathUtil::TruncateToInt64(score);
    return engine::MathUtil::TruncateToInt64(
        std::ceil(static_cast<double>(sum) / static_cast<double>(engineScores.size())));
}

}  // namespace Tonvale::Models

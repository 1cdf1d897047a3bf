/*
 * Grades a timing error by scanning the windows in list order, so the list must arrive best grade
 * first; nothing here sorts it.
 */
#include "play/field/IngameLogicConfig.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace Tonvale {

IngameLogicConfig::IngameLogicConfig(std::vector<GradeConfig> gradeConfigs, double maxBaseScore)
    : gradeConfigs(std::move(gradeConfigs)), MaxBaseScore(maxBaseScore) {
    if (this->gradeConfigs.empty()) throw std::invalid_argument("IngameLogicConfig needs at least one grade");
    for (const GradeConfig& grade : this->gradeConfigs) {
        // The maximum over all grades, whatever their order.
        MaxRangeTimeMilliseconds = std::max(MaxRangeTimeMilliseconds, grade.RangeTimeMilliseconds);
    }
}

bool IngameLogicConfig::GetGradeConfig(int32_t errorMilliseconds, const GradeConfig*& grade, int32_t& index,
                                       bool& positive) const {
    // Widened first, since the absolute value of INT32_MIN does not fit in 32 bits.
    const int64_t distance = std::llabs(int64_t{errorMilliseconds});
    for (std::size_t i = 0; i < gradeConfigs.size(); ++i) {
        // Bounds are inclusive: with windows of 30 and 60, an error of -60 gives index 1 and
        // positive false.
        if (gradeConfigs[i].RangeTimeMilliseconds < distance) continue;
        grade = &gradeConfigs[i];
        index = static_cast<int32_t>(i);
        positive = errorMilliseconds >= 0;
        return true;
    }
    return false;
}

bool IngameLogicConfig::GetGradeConfig(const GradeConfig*& grade) const {
    grade = &gradeConfigs.front();
    return true;
}

}  // namespace Tonvale

#pragma once

#include <cstdint>
#include <vector>

namespace Tonvale {

// The grade windows and the score scale of a play.
class IngameLogicConfig {
public:
    // One grade: a judgement with |error| within RangeTimeMilliseconds gets it unless a better grade matches.
    class GradeConfig {
    public:
        int32_t RangeTimeMilliseconds = 0;
        // Share of the per-judgement score this grade earns.
        double ScoreMultiply = 0.0;
        // True keeps and increases the combo, false resets it.
        bool PreserveCombo = false;
    };

    // Best grade first. Throws std::invalid_argument without any grade: every lookup needs a first grade.
    IngameLogicConfig(std::vector<GradeConfig> gradeConfigs, double maxBaseScore);

    // The grade of a timing error (ms): the first whose window holds |error|; positive is error >= 0 (late).
    // False, with the outputs untouched, when |error| lies outside every window.
    bool GetGradeConfig(int32_t errorMilliseconds, const GradeConfig*& grade, int32_t& index, bool& positive) const;
    // The best grade; always found.
    bool GetGradeConfig(const GradeConfig*& grade) const;
    double GetGradeConfigScoreMultiply(int32_t index) const { return gradeConfigs.at(index).ScoreMultiply; }
    int32_t GradeCount() const { return static_cast<int32_t>(gradeConfigs.size()); }

    std::vector<GradeConfig> gradeConfigs;
    // The largest window: a note not hit within it is missed.
    int32_t MaxRangeTimeMilliseconds = 0;
    // The score of a play in which every judgement gets the best grade.
    double MaxBaseScore = 0.0;
};

}  // namespace Tonvale

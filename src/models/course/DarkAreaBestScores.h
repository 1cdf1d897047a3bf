#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A player's best course scores, as a public profile shows them.
class DarkAreaBestScores {
public:
    // Every score 0.
    DarkAreaBestScores() = default;
    explicit DarkAreaBestScores(const JsonReader& node);

    // At most the accumulated-score cap.
    int64_t Acc = 0;
    int64_t Thumb = 0;
    int64_t Multi = 0;
};

// The cap of an accumulated course score.
inline constexpr int64_t MaxDakrAreaAccumulatedScore = 999999999;
// An accumulated course score kept at the cap when it is above it.
int64_t CappedAccumulatedScore(int64_t score);

}  // namespace Tonvale::Models

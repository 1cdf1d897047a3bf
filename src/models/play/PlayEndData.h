#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "models/play/IngameEndState.h"

namespace Tonvale::Models {

// The end report of a single play (every play that is not a course, album, ad or friend play).
class PlayEndData {
public:
    // `rate` is the engine score, `hp` the gauge value 0 to 1, `skillTriggered` the JSON text of the play
    // start's skill report.
    PlayEndData(double rate, int32_t gradeCount0, int32_t gradeCount1, int32_t gradeCount2, int32_t missCount,
                int32_t maxCombo, int32_t score, IngameEndState endState, float hp, std::optional<std::string> playToken,
                bool isDead, std::optional<std::string> skillTriggered, bool isDarkmoonThumb);

    // Compact JSON, members in declaration order.
    std::string ToJson() const;

    int32_t rank;
    IngameEndState endState;
    double rate;
    int32_t perfect;
    int32_t great;
    int32_t good;
    int32_t miss;
    int32_t maxCombo;
    int32_t score;
    float hp;
    std::optional<std::string> playToken;
    int32_t isDead;
    std::optional<std::string> skillShownList;
    int32_t isDarkmoonThumb;
};

}  // namespace Tonvale::Models

/*
 * Declares a plain value holder that is filled once by its constructor and then written out as
 * JSON by a const method.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "models/play/GameMode.h"
#include "models/play/IngameEndState.h"

namespace Tonvale::Models {

// The end report of an album run; `stages` arrives as JSON text.
class ReziAlbumPlayEndData {
public:
    ReziAlbumPlayEndData(int32_t albumID, int32_t endAt, IngameEndState endState, int32_t totalMaxCombo,
                         int32_t totalScore, int64_t avgRate, GameMode gameMode, bool lunaticMode, int32_t hp,
                         std::optional<std::string> stages, int32_t speed, int64_t avgRank);

    std::string ToJson() const;

    // The members have no default values, so the constructor must set each of them; one added
    // without an initialiser there would be written out indeterminate.
    int32_t AlbumPk;
    int32_t endAt;
    IngameEndState endState;
    int32_t totalMaxCombo;
    int32_t totalScore;
    int64_t avgRate;
    int32_t noteMode;
    int32_t lunaticMode;
    int32_t hp;
    std::optional<std::string> stages;
    int32_t speed;
    int64_t avgRank;
};

}  // namespace Tonvale::Models

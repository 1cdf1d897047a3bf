#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "models/play/GameMode.h"
#include "models/play/IngameEndState.h"

namespace Tonvale::Models {

// The end report of a three-stage course run, built once after the last stage played.
class DarkAreaPlayEndData {
public:
    // `courseStages` and `skillTriggered` arrive as JSON text; the pack keys are serialised here.
    DarkAreaPlayEndData(std::span<const std::string> packKeys, IngameEndState endState,
                        std::optional<std::string> courseStages, GameMode gameMode, int32_t mode, int64_t courseEndAt,
                        int64_t rank, int64_t rate, int64_t courseMaxCombo, int64_t score,
                        std::optional<std::string> skillTriggered, std::optional<std::string> playId,
                        int32_t astralBonusIndex, int32_t isAstralInjected);

    std::string ToJson() const;

    std::optional<std::string> playId;
    std::optional<std::string> packKeys;
    std::optional<std::string> stages;
    int32_t mode;
    int64_t endAt;
    IngameEndState endState;
    int64_t totalMaxCombo;
    int64_t avgRank;
    int64_t avgRate;
    int64_t totalScore;
    std::optional<std::string> skillShownList;
    int32_t noteMode;
    int32_t astralBonusIndex;
    int32_t isAstralInjected;
};

}  // namespace Tonvale::Models

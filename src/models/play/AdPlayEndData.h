#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "models/events/EventType.h"
#include "models/play/PlayType.h"
#include "models/play/GameMode.h"
#include "models/play/IngameEndState.h"
#include "models/play/RestrictionMode.h"

namespace Tonvale::Models {

// The end report of a play unlocked by a rewarded ad, in two forms: the end form reports the finished play,
// the save form reports it again once the ad was watched to save the record. The ids travel as 32-bit
// numbers: an id that does not fit is logged and no body is built.
class AdPlayEndData {
public:
    // The end form. `rate` is the engine score truncated to an integer; it feeds only "rank".
    static std::optional<AdPlayEndData> EndForm(GameMode gameMode, Tonvale::RestrictionMode restrictionMode,
                                                int64_t trackID, int64_t mapID, int32_t mode, double rate,
                                                IngameEndState endState, int32_t gradeCount0, int32_t gradeCount1,
                                                int32_t gradeCount2, int32_t score, Tonvale::EventType eventType,
                                                int64_t eventID, std::optional<std::string> playToken,
                                                std::optional<std::string> skillTriggered, float hp);
    // The save form. `rate` is the unrounded engine score.
    static std::optional<AdPlayEndData> SaveForm(GameMode gameMode, Tonvale::RestrictionMode restrictionMode,
                                                 bool isLunatic, Models::PlayType playType, int32_t mode, double rate,
                                                 IngameEndState endState, int32_t score, int32_t missCount,
                                                 int32_t gradeCount0, int32_t gradeCount1, int32_t gradeCount2,
                                                 int32_t maxCombo, float hp, int64_t packID, int64_t trackID,
                                                 int64_t mapID, Tonvale::EventType eventType,
                                                 std::optional<std::string> playToken);

    std::string ToJson() const;

    int32_t noteMode = 0;
    int32_t playMode = 0;
    int32_t lunaticMode = 0;
    int32_t playType = 0;
    int32_t category = 0;
    int32_t mode = 0;
    int32_t rank = 0;
    IngameEndState endState = IngameEndState::DEAD;
    double rate = 0.0;
    int32_t score = 0;
    int32_t miss = 0;
    int32_t good = 0;
    int32_t great = 0;
    int32_t perfect = 0;
    int32_t maxCombo = 0;
    float hp = 0.0f;
    int32_t packPk = 0;
    int32_t trackPk = 0;
    int32_t mapPk = 0;
    int32_t eventType = 0;
    int32_t eventPk = 0;
    std::optional<std::string> playToken;
    std::optional<std::string> skillShownList;

private:
    AdPlayEndData() = default;
    // The fields both forms fill alike; "rank" from the rate argument.
    void SetPlay(GameMode gameMode, Tonvale::RestrictionMode restrictionMode, int32_t mode, double rate,
                 IngameEndState endState, int32_t score, int32_t gradeCount0, int32_t gradeCount1, int32_t gradeCount2,
                 float hp, Tonvale::EventType eventType, std::optional<std::string> playToken);
};

}  // namespace Tonvale::Models

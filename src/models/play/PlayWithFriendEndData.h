#pragma once

#include <cstdint>
#include <string>

#include "models/play/StageEntry.h"
#include "models/play/GameMode.h"

namespace Tonvale::Models {

struct JudgementTally;
// A friend play's result, sent on the friend-play socket: the stage values with the lane and lunatic modes.
class PlayWithFriendEndData : public StageEntry {
public:
    PlayWithFriendEndData(const JudgementTally& tally, const CourseTrack& courseTrack, GameMode gameMode,
                          IngameEndState endState, bool isLunatic);

    // "noteMode", the stage values from "mode" to "MapPk", "lunaticMode".
    std::string ToJson() const;

    int32_t noteMode;
    int32_t lunaticMode;
};

}  // namespace Tonvale::Models

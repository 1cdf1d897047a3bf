#pragma once

#include <cstdint>

#include "models/missions/BattlePassUserMissionState.h"

namespace Tonvale::Models {

class JsonReader;

// The player's progress on one battle-pass mission.
class UserBattlePassMission {
public:
    explicit UserBattlePassMission(const JsonReader& node);

    int32_t ID = 0;
    BattlePassUserMissionState State = BattlePassUserMissionState::PROCEEDING;
    int32_t Current = 0;
    int32_t BattlePassMissionID = 0;
};

}  // namespace Tonvale::Models

#pragma once

#include <cstdint>
#include <string>

#include "models/missions/MissionCategory.h"

namespace Tonvale::Models {

class JsonReader;

enum class BattlePassMissionState : int32_t { UNRELEASED = 0, RELEASED = 1 };

// A mission of a battle pass, which grants pass experience.
class BattlePassMission {
public:
    explicit BattlePassMission(const JsonReader& node);

    // "{0} {1} {2}" of the target, the action and the goal with its count word, always with spaces.
    std::string Title() const;
    // Released, and its pass in the user's passes is released; a missing pass is not.
    bool IsReleased() const;
    // The player's first record of this mission is COMPLETED; no record is not.
    bool IsCompleted() const;

    int32_t ID = 0;
    BattlePassMissionState State = BattlePassMissionState::UNRELEASED;
    Models::MissionCategory MissionCategory = Models::MissionCategory::FREE_PLAY;
    int32_t Goal = 0;
    // Sent as a 32-bit number.
    int64_t TargetID = 0;
    // Pass experience granted.
    int32_t RewardExp = 0;
    int32_t Order = 0;
    int32_t BattlePassID = 0;
};

}  // namespace Tonvale::Models

#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

// A battle-pass mission.
class BattlePassMission {
public:
    explicit BattlePassMission(const JsonReader& node);

    // "{0} {1} {2}" of the target, the action and the goal with its count word.
    std::string Title() const;

    int32_t ID = 0;
    int32_t MissionCategory = 0;
    int32_t Goal = 0;
    int32_t TargetID = 0;
    int32_t RewardExp = 0;
};

}  // namespace Tonvale::Models

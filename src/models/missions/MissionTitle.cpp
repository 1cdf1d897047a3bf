#include "models/missions/MissionTitle.h"

#include "engine/base/Format.h"

namespace Tonvale::Models {

MissionTitleWords GetMissionTitleWords(int64_t targetID, int32_t missionCategory, int64_t goal) {
    return {std::to_string(targetID), std::to_string(missionCategory), std::to_string(goal)};
}

std::string MissionTitle(int64_t targetID, int32_t missionCategory, int64_t goal) {
    const MissionTitleWords words = GetMissionTitleWords(targetID, missionCategory, goal);
    return engine::Format("{0} {1} {2}", words.Target, words.Action, words.Goal);
}

}  // namespace Tonvale::Models

#include "models/missions/MissionTitle.h"

#include "engine/base/Format.h"

namespace Tonvale::Models {

std::string MissionTitle(int64_t targetID, int32_t missionCategory, int64_t goal) {
    return engine::Format("{0} {1} {2}", targetID, missionCategory, goal);
}

}  // namespace Tonvale::Models

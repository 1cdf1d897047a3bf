#pragma once

#include <cstdint>
#include <string>

#include "models/missions/MissionType.h"

namespace Tonvale::Models {

class JsonReader;

// A mission definition.
class Mission {
public:
    explicit Mission(const JsonReader& node);

    // The mission text built from its category, target and goal.
    std::string Title() const;

    int64_t MissionID = 0;
    Models::MissionType MissionType = Models::MissionType();
    int32_t MissionCategory = 0;
    int32_t Goal = 0;
    // The target of the mission (a track for the track missions).
    int64_t TrackID = 0;
};

}  // namespace Tonvale::Models

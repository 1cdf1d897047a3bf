#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/DateTime.h"
#include "models/course/DarkAreaRewardInfo.h"

namespace Tonvale::Models {

class JsonReader;

// One season of the course ranking.
class DarkAreaSeason {
public:
    explicit DarkAreaSeason(const JsonReader& node);

    int32_t SeasonNumber = 0;
    // In the device's local time.
    engine::DateTime StartDateTime;
    engine::DateTime EndDateTime;
    // None when the season carries no reward bands.
    std::optional<Models::DarkAreaRewardInfo> DarkAreaRewardInfo;
};

}  // namespace Tonvale::Models

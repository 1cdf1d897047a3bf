#pragma once

#include <cstdint>

#include "engine/base/DateTime.h"

namespace Tonvale::Models {

class JsonReader;

// One season of the course ranking. Its reward bands are not built yet.
class DarkAreaSeason {
public:
    explicit DarkAreaSeason(const JsonReader& node);

    int32_t SeasonNumber = 0;
    // In the device's local time.
    engine::DateTime StartDateTime;
    engine::DateTime EndDateTime;
};

}  // namespace Tonvale::Models

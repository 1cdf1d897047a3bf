#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/DateTime.h"

namespace Tonvale::Models {

class JsonReader;

// The ad-play rotation of tracks.
class AdPlayRotationSong {
public:
    // No rotation: empty lists, ending now.
    AdPlayRotationSong();
    explicit AdPlayRotationSong(const JsonReader& node);

    std::vector<int64_t> DefaultTrackIds;
    std::vector<int64_t> NewTrackIds;
    std::vector<int64_t> MiddleTrackIds;
    std::vector<int64_t> FinalTrackIds;
    engine::DateTime EndDate;
};

}  // namespace Tonvale::Models

#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/DateTime.h"

namespace Tonvale::Models {

class JsonReader;

// The tracks of the advert-funded play list.
class AdPlayRotationSong {
public:
    // No rotation: empty lists, ending now.
    AdPlayRotationSong();
    explicit AdPlayRotationSong(const JsonReader& node);

    std::vector<int64_t> DefaultTrackIds;
    std::vector<int64_t> NewTrackIds;
    std::vector<int64_t> MiddleTrackIds;
    std::vector<int64_t> FinalTrackIds;
    // When the current rotation ends.
    engine::DateTime EndDate;
};

}  // namespace Tonvale::Models

#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/DateTime.h"

namespace Tonvale::Models {

class JsonReader;

// The tracks that the memberships unlock for a period.
class SubscriptionRotateSong {
public:
    // No rotation: empty lists, both dates the earliest.
    SubscriptionRotateSong() = default;
    explicit SubscriptionRotateSong(const JsonReader& node);

    std::vector<int64_t> BasicTrackIDs;
    std::vector<int64_t> VovireTrackIDs;
    engine::DateTime StartDate;
    engine::DateTime EndDate;
};

}  // namespace Tonvale::Models

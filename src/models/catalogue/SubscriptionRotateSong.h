#pragma once

#include <cstdint>
#include <vector>

namespace Tonvale::Models {

class JsonReader;

// The membership rotation of tracks.
class SubscriptionRotateSong {
public:
    SubscriptionRotateSong() = default;
    explicit SubscriptionRotateSong(const JsonReader& node);

    std::vector<int64_t> BasicTrackIDs;
    std::vector<int64_t> VovireTrackIDs;
};

}  // namespace Tonvale::Models

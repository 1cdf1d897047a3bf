#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The best play of one chart.
class ChallengeRecord {
public:
    ChallengeRecord() = default;
    explicit ChallengeRecord(const JsonReader& node);

    int64_t ID = 0;
    int64_t TrackID = 0;
    int64_t PackID = 0;
    int64_t MapID = 0;
    // The chart's difficulty mode.
    int32_t Mode = 0;
    int64_t Rate = 0;
    int64_t Score = 0;
};

}  // namespace Tonvale::Models

#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A chart that a play has just unlocked.
class UnlockedChart {
public:
    explicit UnlockedChart(const JsonReader& node);

    int64_t TrackID() const { return trackID; }
    // A DifficultyMode value.
    int32_t Mode() const { return mode; }

private:
    int64_t trackID = 0;
    int32_t mode = 0;
};

}  // namespace Tonvale::Models

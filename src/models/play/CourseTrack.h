#pragma once

#include <cstdint>

namespace Tonvale::Models {

// One chart of a course or album run, with its track and pack, built from the user's catalogue.
class CourseTrack {
public:
    // Throws RecordReadError when the chart is not in the user's charts or its track not in the tracks.
    explicit CourseTrack(int64_t mapID);

    int64_t PackID = 0;
    int64_t MapID = 0;
    int64_t TrackID = 0;
    uint8_t Mode = 0;
};

}  // namespace Tonvale::Models

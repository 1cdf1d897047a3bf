#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The top chart level of each play style.
class TrackMaxLevel {
public:
    explicit TrackMaxLevel(const JsonReader& node);

    int32_t ThumbMaxLevel() const { return thumbMaxLevel; }
    int32_t MultiFingerMaxLevel() const { return multiFingerMaxLevel; }

private:
    int32_t thumbMaxLevel = 0;
    int32_t multiFingerMaxLevel = 0;
};

}  // namespace Tonvale::Models

#include "models/TrackMaxLevel.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

TrackMaxLevel::TrackMaxLevel(const JsonReader& node) {
    thumbMaxLevel = node.Int("thumb");
    multiFingerMaxLevel = node.Int("multi");
}

}  // namespace Tonvale::Models

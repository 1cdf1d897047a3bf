/*
 * Takes both top levels from a single node at construction, with one key per play style.
 */
#include "models/catalogue/TrackMaxLevel.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

TrackMaxLevel::TrackMaxLevel(const JsonReader& node) {
    thumbMaxLevel = node.Int("thumb");
    multiFingerMaxLevel = node.Int("multi");
}

}  // namespace Tonvale::Models

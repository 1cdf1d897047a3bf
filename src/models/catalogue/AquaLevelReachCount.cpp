/*
 * Reads one finger mode's player counts from a JSON record.
 */
#include "models/catalogue/AquaLevelReachCount.h"

#include <string>

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

AquaLevelReachCount::AquaLevelReachCount(const JsonReader& node)
    : AlbumFingerMode(node.Enum<Models::AlbumFingerMode>("finger")), PlayUserCount(node.Int("playUserCount")) {
    // Levels start at 1 but the array at 0: "level1Count" fills index 0, "level12Count" index 11.
    for (int32_t level = 1; level <= MaxLevel; ++level)
        LevelReachCountList[level - 1] = node.Int("level" + std::to_string(level) + "Count");
}

}  // namespace Tonvale::Models

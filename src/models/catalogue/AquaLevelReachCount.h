#pragma once

#include <array>
#include <cstdint>

#include "models/album/AlbumFingerMode.h"

namespace Tonvale::Models {

class JsonReader;

// How many players reached each aqua level of one finger mode.
class AquaLevelReachCount {
public:
    static constexpr int32_t MaxLevel = 12;

    explicit AquaLevelReachCount(const JsonReader& node);

    Models::AlbumFingerMode AlbumFingerMode = Models::AlbumFingerMode::THUMB;
    int32_t PlayUserCount = 0;
    // Level 1 first.
    std::array<int32_t, MaxLevel> LevelReachCountList{};
};

}  // namespace Tonvale::Models

#pragma once

#include <array>
#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's progress in one album.
class UserAlbum {
public:
    // Every field zero, no lamp reached.
    UserAlbum() = default;
    explicit UserAlbum(const JsonReader& node);

    // How many of the three lamps are reached.
    int32_t LampOpenCount() const;

    int32_t AlbumID = 0;
    int32_t UserID = 0;
    // On the engine-score scale.
    int32_t AvgRate = 0;
    int32_t TotalScore = 0;
    // The album's charts cleared.
    int32_t Progress = 0;
    // Lamps 1, 2 and 3.
    std::array<bool, 3> LampStateList{};
};

}  // namespace Tonvale::Models

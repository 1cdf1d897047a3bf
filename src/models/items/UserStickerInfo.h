#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// One play-decoration preset. Stored whole; its fields come with the rest of the game data records.
class UserStickerInfo {
public:
    explicit UserStickerInfo(const JsonReader& node);
};

}  // namespace Tonvale::Models

/*
 * Ties a character's root key to a list of track ids, all filled by the constructor from one node.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tonvale::Models {

class JsonReader;

// A character's favourite tracks.
class CharacterFavoriteSong {
public:
    explicit CharacterFavoriteSong(const JsonReader& node);

    int64_t ID = 0;
    std::string RootCharacterKey;
    std::vector<int64_t> TrackIDs;
};

}  // namespace Tonvale::Models

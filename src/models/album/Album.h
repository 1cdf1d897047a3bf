#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "models/album/AlbumFingerMode.h"
#include "models/album/AlbumState.h"
#include "models/album/AlbumType.h"
#include "models/items/RewardItem.h"

namespace Tonvale::Models {

class JsonReader;

// An album: a run of charts played in order under its constraints, with three lamps and a start price.
class Album {
public:
    explicit Album(const JsonReader& node);

    // A temporary album only within its dates; then, released by its state.
    bool IsReleased() const;
    // "rezi_album.title.{0}" with the album key.
    std::string Title() const;

    int32_t AlbumID = 0;
    std::string AlbumKey;
    Models::AlbumState AlbumState = Models::AlbumState::UNRELEASED;
    Models::AlbumType AlbumType = Models::AlbumType::NORMAL;
    Models::AlbumFingerMode AlbumFingerMode = Models::AlbumFingerMode::THUMB;
    // For a challenge album 10, 11 or 12 (12 is the versus challenge).
    int32_t Difficulty = 0;
    int32_t MapCount = 0;
    // "mapPk1" to "mapPk{MapCount}", read only for a released album; else empty.
    std::vector<int32_t> MapIDList;
    std::vector<int32_t> HiddenCoverMapIDs;
    std::vector<int32_t> HiddenDifficultyMapIDs;
    std::vector<int32_t> HiddenModeMapIDs;
    // The rewards of lamps 1, 2 and 3.
    std::vector<RewardItem> LampRewardList;
    // Item key of the start price.
    std::string PlayMoneyKey;
    int32_t MinPrice = 0;
    int32_t MaxPrice = 0;
    bool IsHidden = false;
    bool IsTemporary = false;
    // Read only for a temporary album.
    engine::DateTime StartDate;
    engine::DateTime EndDate;
};

}  // namespace Tonvale::Models

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "models/catalogue/Artist.h"
#include "models/catalogue/StateType.h"

namespace Tonvale::Models {

class JsonReader;

// A catalogue track with its artist, files and column tags.
class Track {
public:
    // Every field empty.
    Track() = default;
    // Each of the fourteen column keys is required; a track without "PackPk" or "Artist" fails.
    explicit Track(const JsonReader& node);

    bool IsRelease() const { return State == StateType::RELEASED || State == StateType::RELEASED_ADDITIONAL_BUY; }
    // Whether the track carries the tag of `column` (its lower-case name).
    bool HasColumn(std::string_view column) const;

    int64_t TrackID = 0;
    // Key of the item that unlocks the track.
    std::string TrackItemKey;
    std::string Title;
    Models::Artist Artist;
    // 0 for no pack.
    int64_t PackID = 0;
    // Not sent; stays 0.
    int32_t DurationSeconds = 0;
    StateType State = StateType::UNRELEASED;
    int64_t StageNum = 0;
    std::string ThumbnailFileName;
    std::string CoverFileName;
    std::string AudioFileName;
    std::string AudioPreviewFileName;
    // Kept as sent; nothing reads it.
    std::string MidiFileName;
    std::string Duration;
    // The lower-case names of the column tags the track carries, in tag order.
    std::vector<std::string> Column;
};

}  // namespace Tonvale::Models

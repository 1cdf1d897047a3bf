#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

// A story-mode part: its track and the texts shown before and after it is complete. In the two comments a
// line break travels as a backslash and an n.
class ZovePart {
public:
    // Sets nothing.
    ZovePart() = default;
    explicit ZovePart(const JsonReader& node);

    int64_t ID = 0;
    int32_t Order = 0;
    // Story categories of the part's start and end.
    std::string StartStoryCategory;
    std::string EndStoryCategory;
    // Shown until the part is complete.
    std::string BlockedTitle;
    std::string BlockedArtist;
    std::string BlockedComment;
    // Shown once it is complete.
    std::string Title;
    std::string Artist;
    std::string Comment;
    // Item key and amount of the price that completes the part.
    std::string MoneyType;
    int64_t Price = 0;
    int64_t TrackID = 0;
    int64_t PackID = 0;
};

}  // namespace Tonvale::Models

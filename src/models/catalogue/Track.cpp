/*
 * Reads a catalogue track from its JSON record and answers whether it carries a tag. The tags
 * arrive as one integer per column key and are kept as a list of names in the order of the key
 * table.
 */
#include "models/catalogue/Track.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

namespace {

// The keys of the column tags from NEW to COLLABORATION, each the tag's name in lower case.
constexpr JsonKey columnKeys[] = {JsonKey("new"),      JsonKey("hot"),      JsonKey("beginners"), JsonKey("aggressive"),
                                  JsonKey("energetic"), JsonKey("acoustic"), JsonKey("pop"),       JsonKey("majestic"),
                                  JsonKey("dreamy"),    JsonKey("comics"),   JsonKey("bms"),       JsonKey("classics"),
                                  JsonKey("original"),  JsonKey("collaboration")};

}  // namespace

Track::Track(const JsonReader& node) {
    TrackID = node.Long("pk");
    Title = node.Text("title");
    Artist = node.Record<Models::Artist>("Artist");
    TrackItemKey = node.TextOrEmpty("trackItemKey");
    PackID = node.ForeignKey("PackPk");
    // Only the low 8 bits count, so 257 reads as RELEASED.
    State = node.EnumLowBits<StateType>("state");
    StageNum = node.Long("stageNum");
    CoverFileName = node.Text("coverFileName");
    ThumbnailFileName = node.Text("thumbnailFileName");
    AudioFileName = node.Text("audioFileName");
    AudioPreviewFileName = node.Text("audioPreviewFileName");
    MidiFileName = node.Text("midiFileName");
    Duration = node.TextOrEmpty("duration");
    // The tags are read first, so the list is allocated once.
    bool tagged[std::size(columnKeys)] = {};
    std::size_t tags = 0;
    for (std::size_t i = 0; i < std::size(columnKeys); ++i) {
        // Only the value 1 sets a tag; 0, 2 or a negative number leaves the track without it.
        tagged[i] = node.Int(columnKeys[i]) == 1;
        tags += tagged[i] ? 1 : 0;
    }
    Column.reserve(tags);
    // Walking the table again keeps the tag order: with only "hot" and "pop" sent as 1, Column
    // becomes "hot", "pop".
    for (std::size_t i = 0; i < std::size(columnKeys); ++i)
        if (tagged[i]) Column.emplace_back(columnKeys[i].text);
}

// The match is exact and case-sensitive: "hot" can match, "HOT" cannot.
bool Track::HasColumn(std::string_view column) const {
    return std::find(Column.begin(), Column.end(), column) != Column.end();
}

}  // namespace Tonvale::Models

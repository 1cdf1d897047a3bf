#include "models/catalogue/Track.h"

#include <algorithm>

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

namespace {

// The keys of the column tags from NEW to COLLABORATION, each the tag's name in lower case.
constexpr std::string_view columnKeys[] = {"new",      "hot",    "beginners", "aggressive", "energetic",
                                           "acoustic", "pop",    "majestic",  "dreamy",     "comics",
                                           "bms",      "classics", "original", "collaboration"};

}  // namespace

Track::Track(const JsonReader& node) {
    TrackID = node.Long("pk");
    Title = node.Text("title");
    Artist = node.Record<Models::Artist>("Artist");
    TrackItemKey = node.TextOrEmpty("trackItemKey");
    PackID = node.ForeignKey("PackPk");
    State = node.EnumLowBits<StateType>("state");
    StageNum = node.Long("stageNum");
    CoverFileName = node.Text("coverFileName");
    ThumbnailFileName = node.Text("thumbnailFileName");
    AudioFileName = node.Text("audioFileName");
    AudioPreviewFileName = node.Text("audioPreviewFileName");
    MidiFileName = node.Text("midiFileName");
    Duration = node.TextOrEmpty("duration");
    for (const std::string_view key : columnKeys) {
        if (node.Int(key) == 1) Column.emplace_back(key);
    }
}

bool Track::HasColumn(std::string_view column) const {
    return std::find(Column.begin(), Column.end(), column) != Column.end();
}

}  // namespace Tonvale::Models

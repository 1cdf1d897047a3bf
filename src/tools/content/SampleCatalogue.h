#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tonvale::Models {
class JsonReader;
}

namespace Tonvale::Tools {

// The languages of the text tables, in their column order.
inline constexpr std::array<std::string_view, 5> SampleLanguages = {"en", "ko", "jp", "zh_chs", "zh_cht"};

// A text in every language of SampleLanguages, in that order.
using LocalisedText = std::array<std::string, SampleLanguages.size()>;

struct TempoChange {
    int32_t AtMilliseconds = 0;
    double BeatsPerMinute = 120;
    int32_t BeatsPerBar = 4;
};

struct SpeedChange {
    int32_t AtMilliseconds = 0;
    double Speed = 1;
};

struct TimeStop {
    int32_t AtMilliseconds = 0;
    int32_t LengthMilliseconds = 0;
};

// One chart of a track: its difficulty mode and level, the arrangement ("taps", "holds" or "streams")
// and its file name.
struct SampleChartPlan {
    int64_t Pk = 0;
    int32_t Mode = 0;
    int32_t Level = 1;
    std::string Style;
    std::string File;
};

struct SampleTrackPlan {
    int64_t Pk = 0;
    std::string Key;
    std::string Title;
    std::string Artist;
    double Seconds = 60;
    std::vector<TempoChange> Tempo;
    std::vector<SpeedChange> Speed;
    std::vector<TimeStop> Stops;
    int32_t RootNote = 57;  // MIDI note number of the key's root
    std::string Scale;      // "major", "minor", "dorian" or "mixolydian"
    std::string Drums;      // "light", "steady" or "driving"
    double CoverHue = 0;
    std::string CoverPattern;  // "rings", "stripes", "bars", "zigzag", "waves" or "grid"
    std::string AudioFile;
    std::string PreviewFile;
    std::string CoverFile;
    std::string ThumbnailFile;
    LocalisedText Names;
    std::vector<SampleChartPlan> Charts;
};

struct SamplePackPlan {
    int64_t Pk = 0;
    std::string Key;
    int32_t IconCell = 1;  // 1 to 256, row by row from the top left of the atlas
    double Hue = 0;
    LocalisedText Names;
    LocalisedText Descriptions;
};

// An item of the catalogue's own list (currencies, buffs, profile and play-skin parts): its key and name.
struct SampleItemPlan {
    std::string Key;
    LocalisedText Names;
};

// A banner of the lobby's event strip, a picture the content host serves under eventbanner/.
struct SampleBannerPlan {
    std::string File;
    double Hue = 0;
    std::string Motif;  // "crown", "rings" or "notes"
};

// A row of a story's script: its whole key ("zove.initium-1.1.3.stop.await.dialogue.x.zuzu.left") and its
// line in each language ("-" for a row that shows none).
struct SampleStoryRowPlan {
    std::string Key;
    LocalisedText Texts;
};

// The sample catalogue of the stand-in server (server/sample/catalogue.json): what the content tool
// writes for it.
struct SampleCatalogue {
    std::string IconAtlasFile;
    std::string TextPatchFile;
    std::vector<SampleItemPlan> Items;
    std::vector<SamplePackPlan> Packs;
    std::vector<SampleTrackPlan> Tracks;
    std::vector<SampleStoryRowPlan> StoryRows;
    std::vector<SampleBannerPlan> EventBanners;
};

// Reads the catalogue text; throws std::runtime_error naming the first entry that does not read.
SampleCatalogue ReadSampleCatalogue(std::string_view text);

}  // namespace Tonvale::Tools

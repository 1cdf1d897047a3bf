/*
 * Reads the sample catalogue from JSON text into the plan structures that the content writers draw
 * from. Each record type derives from its plan, fills it in its constructor and checks the values
 * there, so a record that has been built has passed its checks. ReadSampleCatalogue parses the
 * text, builds the records list by list and turns a read error into a std::runtime_error. Either a
 * whole catalogue comes back or an exception leaves the function.
 */
#include "tools/content/SampleCatalogue.h"

#include <stdexcept>

#include "models/json/JsonDocument.h"
#include "models/json/JsonReader.h"
#include "platform/Files.h"

namespace Tonvale::Tools {

namespace {

using Models::JsonReader;

LocalisedText ReadLocalisedText(const JsonReader& node, std::string_view key) {
    const JsonReader texts = node.RequiredChild(key);
    LocalisedText result;
    JsonReader::Scoped(key, [&] {
        // The texts are stored in the order of SampleLanguages, so an index into that list is also
        // the index of its text.
        for (std::size_t i = 0; i < SampleLanguages.size(); ++i) result[i] = texts.Text(SampleLanguages[i]);
    });
    return result;
}

// A file name that stays inside its content folder.
std::string ReadFileName(const JsonReader& node, std::string_view key) {
    std::string name = node.Text(key);
    if (auto checked = platform::Files::CheckFileName(name); !checked) JsonReader::Fail(key, checked.ErrorMessage());
    return name;
}

// The records add no fields to their plans. Pushing one into a list of plans copies just the plan
// part, and nothing is lost; a field added here instead of in the plan would be dropped.
struct TempoRecord : TempoChange {
    explicit TempoRecord(const JsonReader& node) {
        AtMilliseconds = node.Int("at");
        BeatsPerMinute = node.Double("bpm");
        BeatsPerBar = node.Int("beats", 4);
        // SampleBeatsOf divides by the tempo and takes a remainder by the beats a bar, so neither
        // may be 0.
        if (BeatsPerMinute < 1 || BeatsPerMinute > 1000) JsonReader::Fail("bpm", "is not a tempo of 1 to 1000");
        if (BeatsPerBar < 1 || BeatsPerBar > 16) JsonReader::Fail("beats", "is not 1 to 16 beats a bar");
    }
};

struct SpeedRecord : SpeedChange {
    explicit SpeedRecord(const JsonReader& node) {
        AtMilliseconds = node.Int("at");
        Speed = node.Double("speed");
    }
};

struct StopRecord : TimeStop {
    explicit StopRecord(const JsonReader& node) {
        AtMilliseconds = node.Int("at");
        LengthMilliseconds = node.Int("length");
    }
};

struct ChartRecord : SampleChartPlan {
    explicit ChartRecord(const JsonReader& node) {
        Pk = node.Long("pk");
        Mode = node.Int("mode");
        Level = node.Int("level");
        Style = node.Text("style");
        File = ReadFileName(node, "file");
        // A new chart style has to be added to this list before a catalogue can use it.
        if (Style != "taps" && Style != "holds" && Style != "streams") JsonReader::Fail("style", "is not taps, holds or streams");
    }
};

struct TrackRecord : SampleTrackPlan {
    explicit TrackRecord(const JsonReader& node) {
        Pk = node.Long("pk");
        Key = node.Text("key");
        Title = node.Text("title");
        Artist = JsonReader::Scoped("artist", [&] { return node.RequiredChild("artist").Text("name"); });
        Seconds = node.Double("seconds");
        for (auto& change : node.Records<TempoRecord>("tempo")) Tempo.push_back(change);
        for (auto& change : node.Records<SpeedRecord>("speed")) Speed.push_back(change);
        for (auto& stop : node.Records<StopRecord>("stops")) Stops.push_back(stop);
        const JsonReader sound = node.RequiredChild("sound");
        JsonReader::Scoped("sound", [&] {
            RootNote = sound.Int("root");
            Scale = sound.Text("scale");
            Drums = sound.Text("drums");
        });
        const JsonReader cover = node.RequiredChild("cover");
        JsonReader::Scoped("cover", [&] {
            CoverHue = cover.Double("hue");
            CoverPattern = cover.Text("pattern");
        });
        AudioFile = ReadFileName(node, "audio");
        PreviewFile = ReadFileName(node, "preview");
        CoverFile = ReadFileName(node, "coverFile");
        ThumbnailFile = ReadFileName(node, "thumbnailFile");
        Names = ReadLocalisedText(node, "names");
        for (auto& chart : node.Records<ChartRecord>("charts")) Charts.push_back(chart);
        if (Seconds < 10 || Seconds > 600) JsonReader::Fail("seconds", "is not 10 to 600 seconds");
        // SampleBeatsOf starts its grid at the first change, so a later start would leave the
        // track's opening without beats.
        if (Tempo.empty() || Tempo.front().AtMilliseconds != 0) JsonReader::Fail("tempo", "does not start at 0");
    }
};

struct ItemRecord : SampleItemPlan {
    explicit ItemRecord(const JsonReader& node) {
        Key = node.Text("key");
        Names = ReadLocalisedText(node, "names");
    }
};

struct PackRecord : SamplePackPlan {
    explicit PackRecord(const JsonReader& node) {
        Pk = node.Long("pk");
        Key = node.Text("key");
        IconCell = node.Int("icon");
        Hue = node.Double("hue");
        Names = ReadLocalisedText(node, "names");
        Descriptions = ReadLocalisedText(node, "descriptions");
        // The atlas has 16 by 16 cells counted from 1, so 256 is the last one. A change of
        // PackIconAtlasCells needs a change here too.
        if (IconCell < 1 || IconCell > 256) JsonReader::Fail("icon", "is not a cell of 1 to 256");
    }
};

struct BannerRecord : SampleBannerPlan {
    explicit BannerRecord(const JsonReader& node) {
        File = ReadFileName(node, "file");
        Hue = node.Double("hue");
        Motif = node.Text("motif");
        // These are the names that BannerMotif in SampleArt.cpp can draw. A new motif has to be
        // added in both places.
        if (Motif != "crown" && Motif != "rings" && Motif != "notes") JsonReader::Fail("motif", "is not crown, rings or notes");
    }
};

// A story row's line: one text for every language ("-"), or a text of each.
struct StoryRowRecord : SampleStoryRowPlan {
    explicit StoryRowRecord(const JsonReader& node) {
        Key = node.Text("key");
        // A single "text" wins over "texts" when a row has both, and it is copied to each
        // language.
        if (node.HasText("text"))
            Texts.fill(node.Text("text"));
        else
            Texts = ReadLocalisedText(node, "texts");
        // Commas, quotes and line breaks separate or quote fields in comma-separated text, so a
        // key must not contain them. An empty key is refused as well.
        if (Key.empty() || Key.find_first_of(",\"\r\n") != std::string::npos) JsonReader::Fail("key", "is not a story row's key");
    }
};

}  // namespace

SampleCatalogue ReadSampleCatalogue(std::string_view text) {
    const auto document = Models::JsonDocument::Parse(text);
    // Text that does not parse is reported here, before the try block, and so without the prefix
    // that read errors get.
    if (!document) throw std::runtime_error("the sample catalogue is not JSON");
    const JsonReader root = document->Root();
    try {
        SampleCatalogue catalogue;
        catalogue.IconAtlasFile = ReadFileName(root, "iconAtlas");
        catalogue.TextPatchFile = ReadFileName(root, "textPatch");
        for (auto& item : root.Records<ItemRecord>("items")) catalogue.Items.push_back(item);
        for (auto& pack : root.Records<PackRecord>("packs")) catalogue.Packs.push_back(pack);
        for (auto& track : root.Records<TrackRecord>("tracks")) catalogue.Tracks.push_back(track);
        // Story rows and event banners are read as optional lists, unlike the items, packs and
        // tracks above.
        for (auto& row : root.OptionalRecords<StoryRowRecord>("storyRows")) catalogue.StoryRows.push_back(row);
        for (auto& banner : root.OptionalRecords<BannerRecord>("eventBanners")) catalogue.EventBanners.push_back(banner);
        return catalogue;
    } catch (const Models::RecordReadError& error) {
        // Callers such as main then need to handle only standard exceptions, and the message says
        // which input was at fault.
        throw std::runtime_error(std::string("sample catalogue: ") + error.what());
    }
}

}  // namespace Tonvale::Tools

/*
 * Produces the files of a sample catalogue on disk and the text table that goes with them.
 * WriteSampleContent works track by track, synthesising the audio once and using it for both the
 * full file and the preview, then writes the charts and covers, and last the atlas, text patch and
 * banners. Everything passes through WriteContentFile, whose exception ends the run and leaves the
 * files already finished in place. SampleTextPatch only builds a string, so it can be used without
 * touching the disk.
 */
#include "tools/content/SampleContentWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <span>
#include <stdexcept>
#include <vector>

#include "tools/content/OggVorbisEncoder.h"
#include "tools/content/SampleArt.h"
#include "tools/content/SampleChart.h"
#include "tools/content/SampleSynth.h"

namespace Tonvale::Tools {

namespace {

constexpr float kSampleVorbisQuality = 0.2f;
constexpr double kPreviewSeconds = 15.0;

// A CSV cell: quoted when it holds a comma, a quote or a line break.
std::string CsvCell(const std::string& text) {
    // Plain text passes unchanged. Otherwise inner quotes are doubled: say "hi", now becomes "say
    // ""hi"", now".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// The texts carry no language tag; they match the header only because LocalisedText keeps the
// order of SampleLanguages.
void AddPatchRow(std::string& table, const std::string& key, const LocalisedText& texts) {
    table += CsvCell(key);
    for (const std::string& text : texts) table += "," + CsvCell(text);
    table += "\n";
}

// Written whole to a temporary name, then renamed: a reader never sees half a file.
void WriteContentFile(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary file sits in the target's own folder, so the rename stays within one file
    // system.
    const std::filesystem::path temporary = path.string() + ".part";
    {
        // The inner block closes the stream before the rename, so buffered bytes are flushed first
        // and no open handle can block the move on Windows.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, path);
}

void WriteContentFile(const std::filesystem::path& path, const std::string& text) {
    WriteContentFile(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::vector<uint8_t> SampleOgg(const std::vector<float>& samples, const SampleTrackPlan& track) {
    return EncodeOggVorbis(samples, 1, SampleAudioRate, kSampleVorbisQuality, {{"TITLE", track.Title}, {"ARTIST", track.Artist}});
}

}  // namespace

std::string SampleTextPatch(const SampleCatalogue& catalogue) {
    std::string table = "key";
    for (const std::string_view language : SampleLanguages) table += "," + std::string(language);
    // One comma per language gives this row as many cells as the header: five languages make
    // "ADD,,,,,", six cells.
    table += "\nADD" + std::string(SampleLanguages.size(), ',') + "\n";
    for (const SampleItemPlan& item : catalogue.Items) AddPatchRow(table, "item.name." + item.Key, item.Names);
    for (const SamplePackPlan& pack : catalogue.Packs) {
        AddPatchRow(table, "item.name." + pack.Key, pack.Names);
        AddPatchRow(table, "item.description." + pack.Key, pack.Descriptions);
    }
    for (const SampleTrackPlan& track : catalogue.Tracks) AddPatchRow(table, "item.name." + track.Key, track.Names);
    for (const SampleStoryRowPlan& row : catalogue.StoryRows) AddPatchRow(table, row.Key, row.Texts);
    return table;
}

void WriteSampleContent(const SampleCatalogue& catalogue, const std::string& folder) {
    const std::filesystem::path root(folder);
    for (const SampleTrackPlan& track : catalogue.Tracks) {
        const std::vector<float> samples = SynthesizeSampleTrack(track);
        WriteContentFile(root / "audfiles" / track.AudioFile, SampleOgg(samples, track));
        // From a third of the way in, or all of a track too short for that.
        const double previewFrom = std::max(0.0, std::min(track.Seconds * 0.3, track.Seconds - kPreviewSeconds));
        // A 60 second track starts its preview at min(18, 45) = 18 seconds. One of 18 seconds
        // starts at min(5.4, 3) = 3 and so still fills 15 seconds. One of 10 seconds starts at 0,
        // and SampleExcerpt cuts the length to what is there.
        const std::vector<float> preview = SampleExcerpt(samples, SampleAudioRate, previewFrom, kPreviewSeconds);
        WriteContentFile(root / "audfiles" / track.PreviewFile, SampleOgg(preview, track));
        for (const SampleChartPlan& chart : track.Charts) WriteContentFile(root / "mapfiles" / chart.File, WriteSampleChart(track, chart));
        WriteContentFile(root / "covfiles" / track.CoverFile, DrawSampleCover(track, 512).EncodePng());
        WriteContentFile(root / "covfiles" / track.ThumbnailFile, DrawSampleCover(track, 128).EncodePng());
    }
    WriteContentFile(root / "iconfiles" / catalogue.IconAtlasFile, DrawSamplePackIconAtlas(catalogue.Packs).EncodePng());
    WriteContentFile(root / "asset" / "text" / catalogue.TextPatchFile, SampleTextPatch(catalogue));
    for (const SampleBannerPlan& banner : catalogue.EventBanners)
        WriteContentFile(root / "eventbanner" / banner.File, DrawSampleEventBanner(banner).EncodePng());
}

}  // namespace Tonvale::Tools

// The stand-in server's sample content as content-tool writes it: the catalogue, the charts on the tracks'
// beat grids, the audio on the same beats, the pictures and the text patch.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "frame/localisation/CSVReader.h"
#include "play/field/NoteInfo.h"
#include "play/field/PatternMap.h"
#include "support/TestFolders.h"
#include "tools/content/OggVorbisEncoder.h"
#include "tools/content/SampleArt.h"
#include "tools/content/SampleBeats.h"
#include "tools/content/SampleCatalogue.h"
#include "tools/content/SampleChart.h"
#include "tools/content/SampleContentWriter.h"
#include "tools/content/SampleSynth.h"

namespace {

using namespace Tonvale::Tools;

std::string CatalogueText() {
    std::ifstream in(std::string(TONVALE_SOURCE_DIR) + "/server/sample/catalogue.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const SampleCatalogue& Committed() {
    static const SampleCatalogue catalogue = ReadSampleCatalogue(CatalogueText());
    return catalogue;
}

// A small catalogue of one short track, for the cases that change or write it.
nlohmann::json SmallCatalogue() {
    nlohmann::json catalogue = nlohmann::json::parse(CatalogueText());
    catalogue["packs"] = nlohmann::json::array({catalogue["packs"][0]});
    nlohmann::json track = catalogue["tracks"][0];
    track["seconds"] = 12;
    track["charts"] = nlohmann::json::array({track["charts"][0]});
    catalogue["tracks"] = nlohmann::json::array({track});
    return catalogue;
}

struct ChartNote {
    int32_t time;
    int32_t lane;
    int32_t hold;
};

std::vector<ChartNote> NotesOf(const Tonvale::PatternMap& chart) {
    std::vector<ChartNote> notes;
    for (const auto& note : chart.NoteInfos())
        if (note->Trigger() == Tonvale::Trigger::NOTE) notes.push_back({note->TimeMilliseconds(), note->Lane(), note->ParameterA()});
    return notes;
}

TEST(SampleCatalogue, TheCommittedCatalogueHoldsTracksOfEveryKind) {
    const SampleCatalogue& catalogue = Committed();
    EXPECT_GE(catalogue.Packs.size(), 2u);
    EXPECT_GE(catalogue.Tracks.size(), 6u);
    std::set<double> tempos;
    std::set<std::string> files = {catalogue.IconAtlasFile, catalogue.TextPatchFile};
    std::size_t fileCount = 2;
    bool speedAndStops = false;
    bool holds = false;
    bool tempoChange = false;
    for (const SampleTrackPlan& track : catalogue.Tracks) {
        tempos.insert(track.Tempo.front().BeatsPerMinute);
        speedAndStops = speedAndStops || (!track.Speed.empty() && !track.Stops.empty());
        tempoChange = tempoChange || track.Tempo.size() > 1;
        for (const auto& name : {track.AudioFile, track.PreviewFile, track.CoverFile, track.ThumbnailFile}) files.insert(name);
        fileCount += 4;
        for (const SampleChartPlan& chart : track.Charts) {
            holds = holds || chart.Style == "holds";
            files.insert(chart.File);
            ++fileCount;
        }
        for (const std::string& name : track.Names) EXPECT_FALSE(name.empty()) << track.Title;
    }
    EXPECT_EQ(tempos.size(), catalogue.Tracks.size());  // every track its own tempo
    EXPECT_TRUE(speedAndStops);
    EXPECT_TRUE(holds);
    EXPECT_TRUE(tempoChange);
    EXPECT_EQ(files.size(), fileCount);  // no file named twice
}

TEST(SampleCatalogue, AnEntryThatDoesNotReadIsNamed) {
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> spoil;
        const char* path;
    };
    const Case cases[] = {
        {"no seconds", [](nlohmann::json& c) { c["tracks"][0].erase("seconds"); }, "tracks[0].seconds"},
        {"a tempo of 0", [](nlohmann::json& c) { c["tracks"][0]["tempo"][0]["bpm"] = 0; }, "tracks[0].tempo[0].bpm"},
        {"a style it cannot write", [](nlohmann::json& c) { c["tracks"][0]["charts"][0]["style"] = "slides"; }, "tracks[0].charts[0].style"},
        {"a file name with a folder", [](nlohmann::json& c) { c["tracks"][0]["audio"] = "../a.ogg"; }, "tracks[0].audio"},
        {"an icon outside the atlas", [](nlohmann::json& c) { c["packs"][0]["icon"] = 257; }, "packs[0].icon"},
        {"a language missing", [](nlohmann::json& c) { c["packs"][0]["names"].erase("zh_cht"); }, "packs[0].names.zh_cht"},
        {"an item without a name", [](nlohmann::json& c) { c["items"][2].erase("names"); }, "items[2].names"},
        {"a story line missing a language", [](nlohmann::json& c) { c["storyRows"][3]["texts"].erase("jp"); }, "storyRows[3].texts.jp"},
        {"a story row's key with a comma", [](nlohmann::json& c) { c["storyRows"][0]["key"] = "zove.a,b"; }, "storyRows[0].key"},
        {"a banner motif it cannot draw", [](nlohmann::json& c) { c["eventBanners"][1]["motif"] = "flag"; }, "eventBanners[1].motif"},
        {"a banner file in a folder", [](nlohmann::json& c) { c["eventBanners"][0]["file"] = "a/b.png"; }, "eventBanners[0].file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json catalogue = SmallCatalogue();
        c.spoil(catalogue);
        try {
            ReadSampleCatalogue(catalogue.dump());
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.path), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(ReadSampleCatalogue("{"), std::runtime_error);
}

// Each chart stands on its track's grid, plays only between the count-in and the last three seconds, never
// inside a stop, never on a lane that is still held, and grows denser with its level.
TEST(SampleChart, EveryChartFollowsItsTrack) {
    for (const SampleTrackPlan& track : Committed().Tracks) {
        std::map<int32_t, std::size_t> notesByLevel;
        for (const SampleChartPlan& plan : track.Charts) {
            SCOPED_TRACE(plan.File);
            const std::vector<uint8_t> bytes = WriteSampleChart(track, plan);
            EXPECT_EQ(bytes, WriteSampleChart(track, plan));  // the same plan, the same file
            const Tonvale::PatternMap chart(bytes, Tonvale::GameMode::NONE);
            for (const TempoChange& change : track.Tempo) {
                double since = 0;
                EXPECT_DOUBLE_EQ(chart.GetCurrentBpm(change.AtMilliseconds / 1000.0 + 0.001, since), change.BeatsPerMinute);
            }
            for (const SpeedChange& change : track.Speed)
                EXPECT_DOUBLE_EQ(chart.GetCurrentSpeed(change.AtMilliseconds / 1000.0), change.Speed);
            EXPECT_EQ(chart.IsTimeStopNote(), !track.Stops.empty());

            const auto beats = SampleBeatsOf(track.Tempo, track.Seconds);
            const auto secondBar = std::find_if(beats.begin(), beats.end(), [](const SampleBeat& beat) { return beat.Bar == 1; });
            ASSERT_NE(secondBar, beats.end());
            const std::vector<ChartNote> notes = NotesOf(chart);
            ASSERT_FALSE(notes.empty());
            std::array<int32_t, 5> laneFreeAt{};
            laneFreeAt.fill(INT32_MIN);
            int32_t holdsCount = 0;
            for (const ChartNote& note : notes) {
                ASSERT_GE(note.lane, 0);
                ASSERT_LT(note.lane, 5);
                EXPECT_GE(note.time, std::lround(secondBar->Seconds * 1000) - 1);
                EXPECT_LE(note.time + note.hold, std::lround((track.Seconds - 1.0) * 1000));
                for (const TimeStop& stop : track.Stops)
                    EXPECT_FALSE(note.time >= stop.AtMilliseconds && note.time < stop.AtMilliseconds + stop.LengthMilliseconds) << note.time;
                EXPECT_GT(note.time, laneFreeAt[note.lane]) << "lane " << note.lane << " at " << note.time;
                laneFreeAt[note.lane] = note.time + note.hold;
                holdsCount += note.hold > 0 ? 1 : 0;
            }
            if (plan.Style == "holds") {
                EXPECT_GE(holdsCount, static_cast<int32_t>(notes.size() / 4));
            }
            notesByLevel[plan.Level] = notes.size();
        }
        EXPECT_LT(notesByLevel.begin()->second, notesByLevel.rbegin()->second) << track.Title;
    }
}

// The energy just after each beat of the audio stands well above the energy just before it: the drums and
// chord notes fall on the chart's grid, through tempo changes too.
TEST(SampleSynth, TheAudioBeatsOnTheChartsGrid) {
    for (const SampleTrackPlan& track : Committed().Tracks) {
        if (track.Tempo.size() < 2 && track.Stops.empty()) continue;  // the tracks with a tempo change or stops
        SCOPED_TRACE(track.Title);
        const std::vector<float> samples = SynthesizeSampleTrack(track);
        ASSERT_EQ(samples.size(), static_cast<std::size_t>(track.Seconds * SampleAudioRate));
        const auto energy = [&](double from, double to) {
            double sum = 0;
            const auto first = static_cast<std::size_t>(std::max(0.0, from) * SampleAudioRate);
            const auto last = std::min(samples.size(), static_cast<std::size_t>(std::max(0.0, to) * SampleAudioRate));
            for (std::size_t i = first; i < last; ++i) sum += static_cast<double>(samples[i]) * samples[i];
            return sum / static_cast<double>(std::max<std::size_t>(1, last - first));
        };
        int32_t beats = 0;
        int32_t onBeat = 0;
        for (const SampleBeat& beat : SampleBeatsOf(track.Tempo, track.Seconds - 2.0)) {
            ++beats;
            onBeat += energy(beat.Seconds, beat.Seconds + 0.03) > 2.0 * energy(beat.Seconds - 0.05, beat.Seconds - 0.01) ? 1 : 0;
        }
        EXPECT_GE(onBeat, beats * 9 / 10) << onBeat << " of " << beats;

        const std::vector<uint8_t> ogg = EncodeOggVorbis(samples, 1, SampleAudioRate, 0.2f, {{"TITLE", track.Title}});
        // A track, which may last longer than a clip.
        const auto clip = engine::AudioClip::StreamFromBytes(ogg, "sample");
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->Length(), track.Seconds, 0.01);
    }
    EXPECT_THROW(EncodeOggVorbis(std::vector<float>(100), 0, SampleAudioRate, 0.2f), std::invalid_argument);
}

TEST(SampleArt, CoversAndTheIconAtlasArePictures) {
    const SampleCatalogue& catalogue = Committed();
    const PngImage cover = DrawSampleCover(catalogue.Tracks.front(), 128);
    const auto decoded = engine::Texture::Decode(cover.EncodePng(), "cover");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), 128);
    EXPECT_EQ(decoded->Height(), 128);
    EXPECT_EQ(cover.At(64, 127).a, 255);  // covers are opaque

    const PngImage atlas = DrawSamplePackIconAtlas(catalogue.Packs, 32);
    ASSERT_EQ(atlas.Width(), 32 * PackIconAtlasCells);
    ASSERT_TRUE(engine::Texture::Decode(atlas.EncodePng(), "atlas"));
    std::set<int32_t> used;
    for (const SamplePackPlan& pack : catalogue.Packs) {
        used.insert(pack.IconCell);
        const int32_t x = (pack.IconCell - 1) % PackIconAtlasCells * 32 + 16;
        const int32_t y = (pack.IconCell - 1) / PackIconAtlasCells * 32 + 16;
        EXPECT_EQ(atlas.At(x, y).a, 255) << pack.Key;
    }
    for (int32_t cell = 1; cell <= 256; ++cell) {
        if (used.count(cell)) continue;
        EXPECT_EQ(atlas.At((cell - 1) % PackIconAtlasCells * 32 + 16, (cell - 1) / PackIconAtlasCells * 32 + 16).a, 0) << cell;
        break;
    }
}

// The event banners are opaque pictures of the strip's shape, each motif drawn in its own place.
TEST(SampleArt, EventBannersArePicturesWithTheirMotif) {
    const SampleCatalogue& catalogue = Committed();
    ASSERT_EQ(catalogue.EventBanners.size(), 3u);
    std::set<std::string> motifs;
    for (const SampleBannerPlan& banner : catalogue.EventBanners) {
        SCOPED_TRACE(banner.File);
        motifs.insert(banner.Motif);
        const PngImage picture = DrawSampleEventBanner(banner, 400, 150);
        const auto decoded = engine::Texture::Decode(picture.EncodePng(), banner.File);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->Width(), 400);
        EXPECT_EQ(decoded->Height(), 150);
        EXPECT_EQ(picture.At(0, 149).a, 255);
        // The motif, pale on the dark gradient, stands on the right.
        int32_t light = 0;
        for (int32_t y = 0; y < 150; ++y)
            for (int32_t x = 250; x < 400; ++x) {
                const PngImage::Colour c = picture.At(x, y);
                light += std::min({c.r, c.g, c.b}) > 200 ? 1 : 0;
            }
        EXPECT_GT(light, 400) << banner.Motif;
    }
    EXPECT_EQ(motifs.size(), 3u);
}

TEST(SampleTexts, ThePatchNamesEveryItemInEveryLanguage) {
    nlohmann::json description = SmallCatalogue();
    description["packs"][0]["names"]["en"] = "Dawn, \"early\" light";
    const SampleCatalogue catalogue = ReadSampleCatalogue(description.dump());
    const auto rows = Tonvale::CSVReader::Read(SampleTextPatch(catalogue));
    ASSERT_FALSE(catalogue.Items.empty());
    ASSERT_EQ(rows.size(), 1 + catalogue.Items.size() + 2 * catalogue.Packs.size() + catalogue.Tracks.size() +
                               catalogue.StoryRows.size());  // the ADD marker first
    EXPECT_EQ(rows[0][0].second, "ADD");
    std::map<std::string, Tonvale::CsvRow> byKey;
    for (const auto& row : rows) byKey[row[0].second] = row;
    const Tonvale::CsvRow& name = byKey.at("item.name." + catalogue.Packs[0].Key);
    ASSERT_EQ(name.size(), 1 + SampleLanguages.size());
    for (std::size_t i = 0; i < SampleLanguages.size(); ++i) {
        EXPECT_EQ(name[i + 1].first, SampleLanguages[i]);
        EXPECT_EQ(name[i + 1].second, catalogue.Packs[0].Names[i]);
    }
    EXPECT_EQ(byKey.count("item.description." + catalogue.Packs[0].Key), 1u);
    EXPECT_EQ(byKey.count("item.name." + catalogue.Tracks[0].Key), 1u);
    // The catalogue's own items (buffs, tickets, profile and play-skin parts) are named too.
    for (const SampleItemPlan& item : catalogue.Items) {
        SCOPED_TRACE(item.Key);
        ASSERT_EQ(byKey.count("item.name." + item.Key), 1u);
        EXPECT_EQ(byKey.at("item.name." + item.Key)[1].second, item.Names[0]);
        EXPECT_FALSE(item.Names[0].empty());
    }
    // The sample stories' rows: a line of each language, or one for all.
    ASSERT_FALSE(catalogue.StoryRows.empty());
    for (const SampleStoryRowPlan& story : catalogue.StoryRows) {
        SCOPED_TRACE(story.Key);
        ASSERT_EQ(byKey.count(story.Key), 1u);
        for (std::size_t i = 0; i < SampleLanguages.size(); ++i) EXPECT_EQ(byKey.at(story.Key)[i + 1].second, story.Texts[i]);
    }
}

TEST(SampleContent, WritesEveryFileInTheContentHostsLayout) {
    const SampleCatalogue catalogue = ReadSampleCatalogue(SmallCatalogue().dump());
    const std::string folder = tests::TestFolders::Root() + "/content";
    WriteSampleContent(catalogue, folder);
    const SampleTrackPlan& track = catalogue.Tracks[0];
    for (const std::string& path : {"audfiles/" + track.AudioFile, "audfiles/" + track.PreviewFile, "covfiles/" + track.CoverFile,
                                    "covfiles/" + track.ThumbnailFile, "mapfiles/" + track.Charts[0].File,
                                    "iconfiles/" + catalogue.IconAtlasFile, "asset/text/" + catalogue.TextPatchFile,
                                    "eventbanner/" + catalogue.EventBanners.at(0).File})
        EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/" + path)) << path;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
    const auto preview = engine::AudioClip::FromFile(folder + "/audfiles/" + track.PreviewFile);
    ASSERT_TRUE(preview);
    EXPECT_NEAR(preview->Length(), 12.0, 0.01);  // a short track's preview is all of it
}

}  // namespace

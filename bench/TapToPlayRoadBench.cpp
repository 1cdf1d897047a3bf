// The road a player waits on, through the real game against the stand-in server with every frame drawn:
// the home's free play to the song list taking touches (the list's opening), then the list's ready button,
// the option popup's ready, the downloads and the play's loading to five seconds of the play running
// (tap to play). Counted: the longest frame of each, its frames, and the longest of the whole road. At the
// sample catalogue (10 tracks, 30 charts) with its first 64-second track (the baseline), and at a catalogue
// of 1,000 tracks and 3,000 charts playing a seven-minute song. The sign-in before the road is not timed.
//
// The walk drives the game with the stand-in server's test kit, as the end-to-end tests do (BenchWalk.h).

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "BenchWalk.h"
#include "SevenMinuteSong.h"
#include "engine/audio/AudioDecodeThread.h"
#include "features/lobby/SceneLobby.h"
#include "features/lobby/ControlLobbyContents.h"
#include "features/songs/ControlPlayListReady.h"
#include "features/songs/ControlPlayListScrollView.h"
#include "features/songs/PlayListTrack.h"
#include "features/songs/ScenePlayList.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "models/catalogue/Track.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "play/scene/SceneGamePlay.h"
#include "support/TestFolders.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace {

using Tonvale::UI::PopupManager;
namespace fs = std::filesystem;

constexpr int kLargeTracks = 1000;
constexpr const char* kLongAudio = "bench_seven_minutes.ogg";

nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

// The first track the large catalogue adds to the sample's: the seven-minute song.
int64_t LongTrackID() {
    return static_cast<int64_t>(ReadJson(tests::StandInServer::CatalogueFile())["tracks"].size()) + 1;
}

// The large catalogue: the sample's, then a seven-minute track and fillers up to 1,000 tracks, the fillers
// spread over the sample's packs, three charts each. The added tracks name the first sample track's files again (the
// long one its own audio), so only the long song is made.
nlohmann::json LargeCatalogue() {
    nlohmann::json catalogue = ReadJson(tests::StandInServer::CatalogueFile());
    const int64_t longTrackID = LongTrackID();
    const nlohmann::json first = catalogue["tracks"][0];
    // The song list's packs: those of no other category (a story pack's tracks are the story mode's).
    std::vector<nlohmann::json> packs;
    for (const auto& pack : catalogue["packs"])
        if (pack.value("category", 0) == 0) packs.push_back(pack["pk"]);
    const auto sampleTracks = static_cast<int64_t>(catalogue["tracks"].size());
    for (int64_t id = sampleTracks + 1; id <= kLargeTracks; ++id) {
        nlohmann::json track = first;
        const std::string name = id == longTrackID ? "seven minutes" : "filler " + std::to_string(id);
        track["pk"] = id;
        // The long song stays in the first track's pack, which every new account holds, as the baseline's.
        track["pack"] = id == longTrackID ? first["pack"] : packs[static_cast<size_t>(id) % packs.size()];
        track["key"] = "track.bench_" + std::to_string(id);
        track["title"] = name;
        for (auto& [language, text] : track["names"].items()) text = name;
        if (id == longTrackID) {
            track["seconds"] = 7 * 60;
            track["audio"] = kLongAudio;
        }
        nlohmann::json charts = nlohmann::json::array();
        for (const auto& chart : first["charts"]) {
            nlohmann::json copy = chart;
            copy["pk"] = id * 10 + chart["mode"].get<int64_t>();
            charts.push_back(copy);
        }
        track["charts"] = charts;
        catalogue["tracks"].push_back(track);
    }
    return catalogue;
}

// A content folder holding the sample content's files, linked, and the long song beside them.
void MakeLargeContent(const fs::path& folder) {
    const fs::path sample = tests::StandInServer::ContentFolder();
    for (const auto& entry : fs::directory_iterator(sample)) {
        if (!entry.is_directory()) continue;
        const fs::path into = folder / entry.path().filename();
        fs::create_directories(into);
        for (const auto& file : fs::directory_iterator(entry.path())) fs::create_symlink(file.path(), into / file.path().filename());
    }
    const auto& song = SevenMinuteSong();
    std::ofstream(folder / "audfiles" / kLongAudio, std::ios::binary).write(reinterpret_cast<const char*>(song.data()),
                                                                           static_cast<std::streamsize>(song.size()));
}

using benchwalk::Stretch;

struct RoadFigures {
    Stretch opening;
    Stretch tapToPlay;
    std::string error;
};

class Road : public benchwalk::Walk {
public:
    RoadFigures Walk(bool large) {
        return SetUpAndRun<RoadFigures>([&](RoadFigures& figures) { return Run(large, figures); });
    }

private:
    std::string Run(bool large, RoadFigures& figures) {
        const fs::path root = tests::TestFolders::Root();
        std::vector<std::string> arguments;
        int64_t trackID = 1;
        if (large) {
            const fs::path content = root / "bench-content";
            MakeLargeContent(content);
            std::ofstream(root / "bench-catalogue.json") << LargeCatalogue().dump();
            arguments = {"--content", content.string(), "--catalogue", (root / "bench-catalogue.json").string()};
            trackID = LongTrackID();
        }
        // Signed in through the title with a new account, the song list left on the track to play.
        const std::string signedIn = SignInToTheHome("roadbench", arguments, [&] {
            Tonvale::UserConfigs::PlayListLastTrackID.SetValue(static_cast<int32_t>(trackID));
        });
        if (!signedIn.empty()) return signedIn;

        // The list's opening.
        TapOn(Current<Tonvale::UI::SceneLobby>()->ControlLobbyFreePlay->ButtonSelf->GetGameObject(), figures.opening);
        const bool listReady = FramesUntil(figures.opening, [] {
            auto* list = Current<Tonvale::UI::ScenePlayList>();
            return list && list->time > 0.8f && !list->ControlPreventTouch->IsPreventActive() && PopupManager::Count() == 0;
        });
        if (!listReady) return "the song list did not open";
        auto* list = Current<Tonvale::UI::ScenePlayList>();
        const auto row = list->ControlPlayListScrollView->CurrentPlayListTrack;
        if (!row || !row->Track || row->Track->TrackID != trackID) return "the song list is not on the track to play";

        // Tap to play: the ready buttons, the download questions answered, five seconds of the play.
        TapOn(list->ControlPlayListReady->ButtonReady->GetGameObject(), figures.tapToPlay);
        Tonvale::UI::PopupGlobalPlayOption2* options = nullptr;
        const bool opened = FramesUntil(figures.tapToPlay, [&] {
            options = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupGlobalPlayOption2>();
            return options && !options->EscControl;
        });
        if (!opened) return "the option popup did not open: " + Where();
        TapOn(options->ControlPlayListReady->ButtonReady->GetGameObject(), figures.tapToPlay);
        Tonvale::UI::SceneGamePlay* play = nullptr;
        const bool playing = FramesUntil(figures.tapToPlay, [&] {
            if (auto* question = dynamic_cast<Tonvale::UI::PopupYesNo*>(PopupManager::GetCurrentPopup()))
                TapOn(question->ButtonYes->GetGameObject(), figures.tapToPlay);
            else if (auto* alert = dynamic_cast<Tonvale::UI::PopupAlert*>(PopupManager::GetCurrentPopup()))
                TapOn(alert->ButtonOk->GetGameObject(), figures.tapToPlay);
            play = Current<Tonvale::UI::SceneGamePlay>();
            return play && play->loaded && play->gameState == Tonvale::UI::SceneGamePlay::GameState::START;
        });
        if (!playing) return "the play did not start: " + Where();
        // The figures are the named song's: the long one in the large catalogue.
        if (!play->currentMap || play->currentMap->TrackID() != trackID) return "the play is not on the track to play";
        const float seconds = play->audioLengthDevided > 0.0f ? 1.0f / play->audioLengthDevided : 0.0f;
        if (large ? seconds < 6.5f * 60.0f : seconds > 120.0f)
            return "the song played lasts " + std::to_string(seconds) + " s, not the named song's length";
        for (int i = 0; i < 5 * 60; ++i) Frame(figures.tapToPlay);
        if (!Current<Tonvale::UI::SceneGamePlay>()) return "the play ended within five seconds";
        return {};
    }

};

void BM_TapToPlayRoad(benchmark::State& state) {
    const bool large = state.range(0) == 1;
    if (large) (void)SevenMinuteSong();
    Stretch opening, tapToPlay;
    for (auto _ : state) {
        const RoadFigures figures = benchwalk::Fresh<RoadFigures>([&] {
            Road road;
            // The real game decodes its songs on the audio decode thread; test hosts decode on the frame.
            engine::audio::AudioDecodeThread::SetInline(false);
            return road.Walk(large);
        });
        if (!figures.error.empty()) {
            state.SkipWithError(figures.error.c_str());
            break;
        }
        state.SetIterationTime(figures.opening.seconds + figures.tapToPlay.seconds);
        opening.longest = std::max(opening.longest, figures.opening.longest);
        tapToPlay.longest = std::max(tapToPlay.longest, figures.tapToPlay.longest);
        opening.frames = figures.opening.frames;
        tapToPlay.frames = figures.tapToPlay.frames;
        opening.seconds += figures.opening.seconds;
        tapToPlay.seconds += figures.tapToPlay.seconds;
    }
    state.SetLabel(large ? "1,000 tracks, a seven-minute song" : "the sample catalogue and its first, 64-second track (baseline)");
    state.counters["list_opening_worst_ms"] = opening.longest * 1e3;
    state.counters["list_opening_frames"] = opening.frames;
    state.counters["list_opening_ms"] = opening.seconds * 1e3 / static_cast<double>(state.iterations());
    state.counters["tap_to_play_worst_ms"] = tapToPlay.longest * 1e3;
    state.counters["tap_to_play_frames"] = tapToPlay.frames;
    state.counters["tap_to_play_ms"] = tapToPlay.seconds * 1e3 / static_cast<double>(state.iterations());
    state.counters["road_worst_ms"] = std::max(opening.longest, tapToPlay.longest) * 1e3;
}
BENCHMARK(BM_TapToPlayRoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

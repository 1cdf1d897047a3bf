// The ten main screens opened from the home, through the real game against the stand-in server with every
// frame drawn (BenchWalk.h): gacha, album, course, story, lab, collection, shop, missions, events and friends,
// each from its home button to two seconds after it stands open, then back home; three rounds, so that each
// screen's first opening and two later ones are timed. Counted: the longest frame of each screen's first
// opening and of its later ones. With the pictures kept decoded and decoded off the frame (baseline `/0`: every
// picture decoded again on the frame each time it is loaded, as before the picture cache).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <typeinfo>

#include "BenchWalk.h"
#include "features/album/scene/SceneReziAlbum.h"
#include "features/characters/SceneCollection.h"
#include "features/course/SceneDarkArea2.h"
#include "features/events/PopupAllPlayerCoopPointGatheringEvent.h"
#include "features/gacha/SceneGacha.h"
#include "features/lab/SceneZuzuLab.h"
#include "features/lobby/ControlLobbyContents.h"
#include "features/lobby/ControlLobbyEventButtons.h"
#include "features/lobby/ControlLobbyEventGenerator.h"
#include "features/missions/PopupMission2.h"
#include "features/shop/PopupShopManager.h"
#include "features/social/PopupFriend.h"
#include "features/story/mode/SceneZoveChapterSelect.h"
#include "engine/render/PictureCache.h"
#include "frame/scenes/SceneManager.h"

namespace {

using benchwalk::Stretch;
using Tonvale::UI::PopupManager;
using Tonvale::UI::SceneLobby;

constexpr int kRounds = 3;
// Timed after the screen stands open: its opening clips, and the pictures and rows that come later.
constexpr int kSettleFrames = 120;

struct Screen {
    const char* name;
    // The home's button that opens it; null when the home shows none.
    std::function<const Tonvale::UI::CButton*(SceneLobby&)> button;
    // Whether it stands open: its scene is the current one, or its popup is open.
    std::function<bool()> open;
};

template <class S>
bool SceneOpen() {
    return dynamic_cast<S*>(VodiVoza::UI::SceneManager::GetCurrentScene()) != nullptr;
}
template <class P>
bool PopupOpen() {
    return PopupManager::GetPopupFromOpenPopup<P>() != nullptr;
}
template <class B>
std::function<const Tonvale::UI::CButton*(SceneLobby&)> HomeButton(engine::Ref<B> SceneLobby::*control) {
    return [control](SceneLobby& home) -> const Tonvale::UI::CButton* {
        const B* button = (home.*control).Get();
        return button ? button->ButtonSelf.Get() : nullptr;
    };
}

const std::array<Screen, 10>& Screens() {
    using namespace Tonvale::UI;
    static const std::array<Screen, 10> screens = {{
        {"gacha", HomeButton(&SceneLobby::ControlLobbyWish), SceneOpen<SceneGacha>},
        {"album", HomeButton(&SceneLobby::ControlLobbyStageMode), SceneOpen<SceneReziAlbum>},
        {"course", HomeButton(&SceneLobby::ControlLobbyDarkArea), SceneOpen<SceneDarkArea2>},
        {"story", HomeButton(&SceneLobby::ControlLobbyStoryMode), SceneOpen<SceneZoveChapterSelect>},
        {"lab", HomeButton(&SceneLobby::ControlLobbyZuzuLab), SceneOpen<SceneZuzuLab>},
        {"collection", HomeButton(&SceneLobby::ControlLobbyCollectaion), SceneOpen<SceneCollection>},
        {"shop", HomeButton(&SceneLobby::ControlLobbyShop), PopupOpen<PopupShopManager>},
        {"missions", HomeButton(&SceneLobby::ControlLobbyPeriodicMission), PopupOpen<PopupMission2>},
        {"events",
         [](SceneLobby& home) -> const CButton* {
             if (!home.ControlLobbyEventGenerator) return nullptr;
             for (const auto& event : home.ControlLobbyEventGenerator->AllPlayerCoopEventButtonList)
                 if (event && event->GetGameObject().ActiveInHierarchy()) return event->ButtonSelf.Get();
             return nullptr;
         },
         PopupOpen<PopupAllPlayerCoopPointGatheringEvent>},
        {"friends", HomeButton(&SceneLobby::ControlLobbyFriend), PopupOpen<PopupFriend>},
    }};
    return screens;
}

struct ScreenFigures {
    std::array<Stretch, 10> first;
    std::array<Stretch, 10> later;
    int64_t laterDecodes = 0;
    // The pixels the picture cache holds after the last round.
    std::size_t heldBytes = 0;
    std::string error;
};

class MainScreens : public benchwalk::Walk {
public:
    ScreenFigures Walk(bool cached) {
        return SetUpAndRun<ScreenFigures>([&](ScreenFigures& figures) { return Run(cached, figures); });
    }

private:
    std::string Run(bool cached, ScreenFigures& figures) {
        // The game's window decodes off the frame; the baseline decodes every load on the frame.
        engine::PictureCache::SetDecodeOffFrame(cached);
        if (!cached) engine::PictureCache::SetCapacity(0);
        if (const std::string error = SignInToTheHome("screensbench", {}); !error.empty()) return error;
        for (int round = 0; round < kRounds; ++round) {
            const int64_t decodesBefore = engine::PictureCache::DecodeCount();
            for (std::size_t i = 0; i < Screens().size(); ++i) {
                const Screen& screen = Screens()[i];
                Stretch opening;
                if (const std::string error = Open(screen, opening); !error.empty()) return std::string(screen.name) + ": " + error;
                Stretch& kept = round == 0 ? figures.first[i] : figures.later[i];
                kept.longest = std::max(kept.longest, opening.longest);
                kept.frames = opening.frames;
                kept.seconds += opening.seconds;
                if (!BackHome()) return std::string(screen.name) + ": the home did not come back: " + Where();
                host.Step(5);
            }
            if (round > 0) figures.laterDecodes += engine::PictureCache::DecodeCount() - decodesBefore;
        }
        figures.heldBytes = engine::PictureCache::HeldBytes();
        return {};
    }

    // The back key pressed as a player presses it, every 90 frames (past a screen's closing clip) until the home is back and ready (a popup
    // on top goes first; one the back key leaves open goes by its own button).
    bool BackHome() {
        int frames = 0;
        return StepUntil([&] {
            if (HomeReady()) return true;
            if (++frames % 90 != 0) return false;
            if (const engine::GameObject* close = e2e::OwnCloseButton(PopupManager::GetCurrentPopup()))
                host.Tap(engine::TestHost::ScreenCentre(*close));
            else
                host.TapKey(engine::KeyCode::Escape);
            return false;
        }, 2400);
    }

    // From the home's button to `kSettleFrames` after the screen stands open, every frame timed.
    std::string Open(const Screen& screen, Stretch& opening) {
        auto* home = Current<SceneLobby>();
        const Tonvale::UI::CButton* button = home ? screen.button(*home) : nullptr;
        if (!button) return "the home shows no button for it";
        TapOn(button->GetGameObject(), opening);
        if (!FramesUntil(opening, [&] { return screen.open() && !PopupManager::IsLoading(); })) return "it did not open: " + Where();
        for (int i = 0; i < kSettleFrames; ++i) Frame(opening);
        // The case named: the screen is still the one opened, and every picture it asked for is shown.
        if (!screen.open()) return "it closed by itself";
        if (engine::PictureCache::PendingCount() != 0) return "pictures still being decoded two seconds after it opened";
        return {};
    }
};

void BM_MainScreensOpen(benchmark::State& state) {
    const bool cached = state.range(0) == 1;
    ScreenFigures all;
    for (auto _ : state) {
        const ScreenFigures figures = benchwalk::Fresh<ScreenFigures>([&] {
            MainScreens walk;
            return walk.Walk(cached);
        });
        if (!figures.error.empty()) {
            state.SkipWithError(figures.error.c_str());
            break;
        }
        double seconds = 0.0;
        for (std::size_t i = 0; i < Screens().size(); ++i) {
            all.first[i].longest = std::max(all.first[i].longest, figures.first[i].longest);
            all.later[i].longest = std::max(all.later[i].longest, figures.later[i].longest);
            seconds += figures.first[i].seconds + figures.later[i].seconds;
        }
        all.laterDecodes += figures.laterDecodes;
        all.heldBytes = std::max(all.heldBytes, figures.heldBytes);
        state.SetIterationTime(seconds);
    }
    state.SetLabel(cached ? "pictures kept, decoded off the frame" : "every picture decoded on the frame (baseline)");
    double worstFirst = 0.0, worstLater = 0.0;
    for (std::size_t i = 0; i < Screens().size(); ++i) {
        state.counters[std::string(Screens()[i].name) + "_first_ms"] = all.first[i].longest * 1e3;
        state.counters[std::string(Screens()[i].name) + "_later_ms"] = all.later[i].longest * 1e3;
        worstFirst = std::max(worstFirst, all.first[i].longest);
        worstLater = std::max(worstLater, all.later[i].longest);
    }
    state.counters["worst_first_ms"] = worstFirst * 1e3;
    state.counters["worst_later_ms"] = worstLater * 1e3;
    state.counters["later_decodes"] = static_cast<double>(all.laterDecodes);
    state.counters["cache_held_mb"] = static_cast<double>(all.heldBytes) / (1 << 20);
}
BENCHMARK(BM_MainScreensOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

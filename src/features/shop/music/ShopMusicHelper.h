#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "models/catalogue/Track.h"

namespace engine {
class GameObject;
}

namespace Tonvale::Shop {

// What the music shop's track rows share with the screens that list a pack's tracks.
class ShopMusicHelper {
public:
    // The released tracks of the catalogue with that pack id, in catalogue order.
    static std::vector<Models::Track> ReleasedTracksOfPack(int64_t packID);
    // The level label of the track's first chart in `mode`: "-" without a released one, else its level
    // ("S" before a multi-finger level, the cap with "+" at or above it).
    static std::string TrackLevelText(const Models::Track& track, int32_t mode);
    // Builds a plain track row (title, artist, thumbnail, slide-in) on `root`, as a template to copy.
    static void BuildMusicTrackItem(engine::GameObject& root);
    // Hides every row of `rows`, then sets up one row per track, copying `itemTemplate` under `content`
    // when no hidden row is left; row i slides in 0.05 s × i later than the first.
    static void ShowMusicTrackItems(engine::GameObject& itemTemplate, engine::GameObject& content,
                                    std::vector<engine::Ref<engine::GameObject>>& rows, const std::vector<Models::Track>& tracks);
};

}  // namespace Tonvale::Shop

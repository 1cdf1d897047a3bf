#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/reactive/ReactiveProperty.h"
#include "models/catalogue/Track.h"

namespace Tonvale::UI {

// Stand-in until the play-loading screen lands: it has no cover, texts, bar, stage strip or clips yet.
// Its setups fetch the track's cover into the play caches and end; closing frees both play caches and
// hides the screen.
class ControlGamePlayLoading : public engine::Component {
public:
    float Progress() const { return progress.Value(); }
    void Progress(float value) { progress.SetValue(value); }

    engine::Task<void> SetLoading(Models::Track track);
    engine::Task<void> SetLoading(std::vector<Models::Track> trackList, int32_t currentIndex, int32_t albumID);
    engine::Task<void> SetLoadingWait(std::vector<Models::Track> trackList, int32_t currentIndex, int32_t albumID);
    engine::Task<void> PlayAnimationLoading();
    engine::Task<void> CloseLoading();
    // Frees every cover texture and preview clip of the play caches and empties both.
    static void ClearAllCoverAndPreviewAudioClip();

    engine::ReactiveProperty<float> progress{0.0f};
};

}  // namespace Tonvale::UI

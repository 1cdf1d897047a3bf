#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/catalogue/Track.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class ControlGameLoadingProgressItem;

// The album stage strip of the play-loading screen: one mark a stage, the line filled up to the current
// stage, slid in from above and out again.
class ControlGameLoadingProgress : public engine::Component {
public:
    static constexpr float defaultWidth = 120.0f;
    static constexpr float itemWidth = 110.0f;
    static constexpr float startPositionY = 150.0f;
    static constexpr float animationDuration = 0.5f;

    // Lays the strip out for stage `currentIndex` of the album's tracks, loads the shown covers together
    // and activates the strip out of view.
    engine::Task<void> SetupProgressAsync(std::vector<Models::Track> trackList, int32_t currentIndex, int32_t albumID);
    void AnimationFadeIn();
    void AnimationFadeOut();

    // As many marks as the template holds; marks past the album's stages are hidden.
    std::vector<engine::Ref<ControlGameLoadingProgressItem>> ControlGameLoadingProgressItems;
    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<engine::RectTransform> RectBG;
    engine::Ref<engine::Image> ImageProgress;
};

}  // namespace Tonvale::UI

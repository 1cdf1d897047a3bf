#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

// A picture played frame by frame; the last frame stays shown.
class ControlSpriteSwapAction : public engine::Component {
public:
    // Shows the first frame.
    void InitSprite();
    // Each frame at its native size for Duration seconds, then the finish action.
    engine::Task<void> SpriteSwapActionAsync();
    void SetAction(std::function<void()> action) { actionOnFinish = std::move(action); }

    // Set in the template; at least one frame.
    engine::Ref<engine::Image> ImageSelf;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteList;
    // Seconds per frame.
    float Duration = 0.1f;
    std::function<void()> actionOnFinish;
};

}  // namespace Tonvale::UI

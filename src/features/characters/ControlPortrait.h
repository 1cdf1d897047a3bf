#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

// Stand-in until the constellation view lands: a character's portrait with its image and locked
// sprite. The unlock animation only counts its plays.
class ControlPortrait : public engine::Component {
public:
    // Plays the portrait's unlock animation.
    engine::Task<void> PortraitUnlockEvent() {
        ++UnlockEventCount;
        co_return;
    }

    engine::Ref<engine::Image> ImageSelf;
    std::shared_ptr<engine::Sprite> SpriteOff;
    int32_t UnlockEventCount = 0;
};

}  // namespace Tonvale::UI

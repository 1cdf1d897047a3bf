#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class UiEffect;
}

namespace Tonvale::UI {

// A white flash over its image, through an additive colour effect on its object.
class ControlFlashImage : public engine::Component {
public:
    static constexpr float FlashTime = 1.0f;
    static constexpr float FlashSpeed = 3.0f;

    engine::Ref<engine::UiEffect> UiEffect;

    // Adds the effect when the object has none, with the flash's settings and no flash showing.
    void InitFlash();
    // Full white, fading out at FlashSpeed a second; nothing without the effect.
    engine::Task<void> FlashImage();

protected:
    void Awake() override { InitFlash(); }

private:
    static engine::Task<void> FlashCore(engine::Ref<engine::UiEffect> effect);
};

}  // namespace Tonvale::UI

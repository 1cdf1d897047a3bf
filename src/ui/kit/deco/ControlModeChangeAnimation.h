#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class Text;
}  // namespace engine

// The banner announcing a special difficulty.
class ControlModeChangeAnimation : public engine::Component {
public:
    engine::Ref<engine::Animation> AnimationChangeMode;
    engine::Ref<engine::Text> TextMode;

    // CHAOS and COSMOS have their own words; every other mode reads as ABYSS.
    static std::string ModeText(int32_t mode);
    void Play(int32_t mode);

protected:
    void Awake() override;
};

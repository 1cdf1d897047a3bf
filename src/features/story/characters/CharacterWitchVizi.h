#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/Sequence.h"
#include "features/story/characters/ControlCharacterImage.h"

namespace Tonvale::UI {

// A figure that hovers endlessly over a shadow that breathes with her height.
class CharacterWitchVizi : public ControlCharacterImage {
public:
    static constexpr float flyMoveY = 60.0f;
    static constexpr float flyDelay = 2.0f;

    // Starts the hover again from the figure's current height.
    void Setup(std::string characterKey, int32_t emotion, bool showDecoration) override;

    engine::Ref<engine::RectTransform> RectShadow;
    engine::Sequence seqFly;

protected:
    void OnDestroy() override;

private:
    engine::Task<void> Hover();
};

}  // namespace Tonvale::UI

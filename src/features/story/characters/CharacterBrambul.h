#pragma once

#include <cstdint>
#include <string>

#include "features/story/characters/ControlCharacterImage.h"

namespace Tonvale::UI {

// The collaboration character: her emotion 2 is one long sliced picture laid out from its left edge,
// with a decoration that unrolls beside it.
class CharacterBrambul : public ControlCharacterImage {
public:
    static constexpr int32_t LongEmotionIndex = 2;
    static constexpr float DecorationDuration = 0.4f;

    // The main picture's layout follows `emotion` itself.
    void Setup(std::string characterKey, int32_t emotion, bool showDecoration) override;
    // Emotion 2 shows the decoration and unrolls it to 8800 × 2048; other indexes do nothing.
    void ActionEmotion(int32_t index);

    engine::Ref<engine::Image> ImageBrambulDeco;
};

}  // namespace Tonvale::UI

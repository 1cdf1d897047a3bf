#pragma once

#include <cstdint>
#include <string>

#include "features/story/characters/ControlCharacterImage.h"

namespace Tonvale::UI {

enum class BrambulBirdState { BASIC = 0, LONG = 1 };

// A bird whose neck is the main picture stretched in height; a very long neck goes on in a decoration
// picture that takes the same sprite.
class CharacterWrenmoss : public ControlCharacterImage {
public:
    static constexpr float basicHeight = 2048.0f;
    static constexpr float maxHeight = 2200.0f;
    static constexpr float animationDelay = 0.3f;
    static constexpr float maxBasicHeight = 600.0f;
    static constexpr float minLongHeight = 3600.0f;
    static constexpr float maxLongHeight = 4100.0f;
    // How far the main picture reaches while the decoration carries the neck.
    static constexpr float stretchedHeight = 5000.0f;

    // Shrinks the neck back to its rest height.
    void Setup(std::string characterKey, int32_t emotion, bool showDecoration) override;
    // A neck of random length; the row's arguments are not read.
    engine::Task<void> Animation(ControlScriptItem2 scriptItem) override;
    engine::Task<void> changeImage(int32_t index) override;

    engine::Ref<engine::Image> ImageDecoMain;
    BrambulBirdState state = BrambulBirdState::BASIC;

private:
    engine::Task<void> ResetWrenmoss();
    engine::Task<void> StretchTo(float height);
};

}  // namespace Tonvale::UI

/*
 * Declares a figure whose wing state, overlay and wing parts are shared by spreading, folding and
 * emotion changes.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "features/story/characters/ControlCharacterImage.h"

namespace Tonvale::UI {

class CImage;

enum class TaygeteAnimationState { FOLD_WING = 0, SPREAD_WING = 1 };

// A figure that spreads and folds her wings; an emotion change folds spread wings.
class CharacterTaygete : public ControlCharacterImage {
public:
    // Position in SpriteCharacters, so a figure needs at least 16 pictures for it to be used.
    static constexpr int32_t TaygeteEmotionCloseEyeDarkIndex = 15;
    static constexpr std::string_view AnimationSpreadWing = "spread_wing";
    static constexpr std::string_view AnimationFoldWing = "fold_wing";
    static constexpr std::string_view AnimationSpreadAndFoldWing = "spread_and_fold_wing";
    static constexpr std::string_view SpreadSound = "sfx/sfx_taygetewing_on";
    static constexpr std::string_view FoldSound = "sfx/sfx_taygetewing_off";
    // Seconds the wings stay open between the spread and the fold.
    static constexpr float waitWingDuration = 1.0f;
    static constexpr float FoldDuration = 1.5f;

    void Setup(std::string characterKey, int32_t emotion, bool showDecoration) override;
    engine::Task<void> Animation(ControlScriptItem2 scriptItem) override;
    engine::Task<void> changeImage(int32_t index) override;

    // An overlay over the figure.
    engine::Ref<CImage> ImageCharacterFront;
    // A wing is held twice: the rect is turned, scaled and switched on or off, while the image
    // carries the colour that fades.
    engine::Ref<engine::RectTransform> RectLeftWing;
    engine::Ref<CImage> ImageLeftWing;
    engine::Ref<engine::RectTransform> RectRightWing;
    engine::Ref<CImage> ImageRightWing;
    // The figure without wings, used while the wings are drawn as separate parts.
    std::shared_ptr<engine::Sprite> SpriteCharacterEmotion9_NoWing;
    std::shared_ptr<engine::Sprite> SpriteCharacterEmotion15_Dark;
    // Names the motion last begun, which may still be playing.
    TaygeteAnimationState currentTaygeteAnimationState = TaygeteAnimationState::FOLD_WING;

private:
    engine::Task<void> SpreadWing();
    engine::Task<void> FoldWing();
    engine::Task<void> SpreadAndFoldWing();
    void SetWingsActive(bool active);
};

}  // namespace Tonvale::UI

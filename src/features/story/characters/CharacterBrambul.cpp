/*
 * Lays out the main picture for either the long emotion or the ordinary ones, after the base class
 * has set the figure up, and widens the decoration on request.
 */
#include "features/story/characters/CharacterBrambul.h"

#include <utility>

#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"

namespace Tonvale::UI {

void CharacterBrambul::Setup(std::string characterKey, int32_t emotion, bool showDecoration) {
    ControlCharacterImage::Setup(std::move(characterKey), emotion, showDecoration);
    if (!ImageMain) return;
    engine::RectTransform* rect = engine::RectTransformOf(ImageMain->GetGameObject());
    if (!rect) return;
    // Both cases assign every property below, so leaving the long emotion restores the ordinary
    // layout in full.
    const bool isLong = emotion == LongEmotionIndex;
    rect->SetPivot(isLong ? engine::Vector2{0.0f, 0.5f} : engine::Vector2{0.5f, 0.5f});
    rect->SetSizeDelta({2048.0f, 2048.0f});
    rect->SetLocalScale(isLong ? engine::Vector3{0.5f, 0.5f, 0.5f} : engine::Vector3::One());
    // At half scale the 2048 wide rect covers 1024. With its pivot on the left edge at x = -512 it
    // spans -512 to 512, so it is still centred, but any extra width grows to the right.
    rect->SetLocalPosition(isLong ? engine::Vector3{-512.0f, 0.0f, 0.0f} : engine::Vector3{0.0f, 0.0f, 0.0f});
    ImageMain->type = isLong ? engine::Image::Type::Sliced : engine::Image::Type::Simple;
}

void CharacterBrambul::ActionEmotion(int32_t index) {
    if (index != LongEmotionIndex || !ImageBrambulDeco) return;
    ImageBrambulDeco->GetGameObject().SetActive(true);
    if (engine::RectTransform* rect = engine::RectTransformOf(ImageBrambulDeco->GetGameObject()))
        engine::tweens::SizeDelta(*rect, {8800.0f, 2048.0f}, DecorationDuration);
}

}  // namespace Tonvale::UI

/*
 * Tints, switches and fades a decoration through the image on its own object, and shifts a
 * character's rectangle at start when the converted height exceeds the reference. Decoration calls
 * do nothing when the object has no image.
 */
#include "features/story/characters/ControlCharacterParts.h"

#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "frame/util/Util.h"

namespace Tonvale::UI {

engine::Image* ControlCharacterDecorationImage::Image() {
    if (!image) image = GetGameObject().GetComponent<engine::Image>();
    return image.Get();
}

void ControlCharacterDecorationImage::SetDecoration(engine::Color color) {
    if (engine::Image* picture = Image()) picture->color = color;
}

void ControlCharacterDecorationImage::SetDecoration(bool isOn) {
    if (engine::Image* picture = Image()) picture->GetGameObject().SetActive(isOn);
}

engine::Task<void> ControlCharacterDecorationImage::SetDecorationAsync(engine::Color color, float duration) {
    // Goes first so that a decoration that was off is visible while its colour fades.
    SetDecoration(true);
    engine::Image* picture = Image();
    if (!picture) co_return;
    auto fade = engine::tweens::ColorTo(*picture, color, duration).SetTarget(*picture);
    co_await fade.WaitForCompletion();
}

void ControlCharacterPivot::Start() {
    const float converted = static_cast<float>(Util::convertedHeight);
    const float reference = static_cast<float>(Util::DefaultHeight());
    if (converted <= reference) return;
    auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::Vector3 position = rect->LocalPosition();
    // With 200 of extra height and AnchorMin y 0 the shift is 0.5 * 200 * 0.5 = 50 up. An anchor
    // at 0.5 gives 0, one at 1 gives 50 down.
    position.y += (0.5f - rect->AnchorMin().y) * (converted - reference) * 0.5f;
    rect->SetLocalPosition(position);
}

}  // namespace Tonvale::UI

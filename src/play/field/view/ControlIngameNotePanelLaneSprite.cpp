/*
 * Lights a lane by tinting its image: a press sets white at once, a release fades to transparent
 * black. With LaneLight off the object is deactivated and presses are ignored.
 */
#include "play/field/view/ControlIngameNotePanelLaneSprite.h"

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"

namespace Tonvale::UI {

void ControlIngameNotePanelLaneSprite::Awake() {
    // The base must run first, as it sets the panelLight that is tested below.
    ControlIngameNotePanelLaneBase::Awake();
    if (ImageBackground) {
        const bool even = OddEven && GetGameObject().SiblingIndex() % 2 == 1;
        ImageBackground->SetSprite(even ? SpriteLightNormalEven : SpriteLightNormal);
    }
    if (!panelLight) GetGameObject().SetActive(false);
    FadeTo(engine::Color{0.0f, 0.0f, 0.0f, 0.0f}, 0.0f);
}

void ControlIngameNotePanelLaneSprite::SetPress(bool isDown) {
    if (!panelLight) return;
    if (isDown) {
        FadeTo(engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, 0.0f);
    } else {
        FadeTo(engine::Color{0.0f, 0.0f, 0.0f, 0.0f}, FadeOutDuration);
    }
}

// The light is the image's tint, so its own colour stays the skin's.
void ControlIngameNotePanelLaneSprite::FadeTo(engine::Color color, float duration) {
    // The running fade is ended before either path; otherwise a press during a fade-out would have
    // its white tint overwritten by the older tween.
    fade.Kill();
    engine::Image* image = ImageBackground.Get();
    if (!image) return;
    if (duration <= 0.0f) {
        image->SetTint(color);
        return;
    }
    // Starts from the current tint, so a release continues from whatever is on screen.
    fade = engine::tweens::To<engine::Color>([image] { return image->Tint(); },
                                             [image](engine::Color value) { image->SetTint(value); }, color, duration)
               .SetEase(engine::Ease::Linear)
               .SetUpdate(engine::TweenUpdate::Unscaled)
               .SetTarget(*image);
}

}  // namespace Tonvale::UI

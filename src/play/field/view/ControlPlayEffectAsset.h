#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {
class SpriteRenderer;
class Tween;
}  // namespace engine

namespace Tonvale::UI {

class ControlIngamePanel;

// The states of the play background, from the HP gauge.
enum class BackgroundState : int32_t { NONE = 0, STATE_0 = 0, STATE_40 = 1, STATE_70 = 2, STATE_100 = 3 };

// A small decoration of a background or a gear; the base does nothing.
class ControlPlayEffectAsset : public engine::Component {
public:
    virtual void InitPlayBackground() {}
    virtual void SetBackgroundState(BackgroundState state) { (void)state; }
    virtual void InitPlayEffect(ControlIngamePanel& panelBase, bool lunatic) { (void)panelBase, (void)lunatic; }
    virtual void UpdateAction(float deltaTime) { (void)deltaTime; }
};

// Fades a world sprite's colour to `to`; the tween is bound to the sprite.
engine::Tween FadeSpriteRendererColor(engine::SpriteRenderer& sprite, engine::Color to, float duration);

}  // namespace Tonvale::UI

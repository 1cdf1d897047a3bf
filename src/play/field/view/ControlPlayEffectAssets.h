#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Vector.h"
#include "play/field/view/ControlPlayEffectAsset.h"

namespace engine {
class Image;
class ParticleSystem;
class SpriteRenderer;
class UiGradient;
}  // namespace engine

namespace Tonvale::UI {

// The bottom corner of the field a corner decoration attaches to.
enum class RectPosition : int32_t { BOTTOM_LEFT = 0, BOTTOM_RIGHT = 1 };

// A decoration placed at a bottom corner of the field, `DecoDistance` outward from it.
class ControlPlayCornerEffectAsset : public ControlPlayEffectAsset {
public:
    void InitPlayEffect(ControlIngamePanel& panelBase, bool lunatic) override;

    float DecoDistance = 0.0f;
    // Local Euler angles at the corner.
    engine::Vector3 rotation;
    RectPosition rectPosition = RectPosition::BOTTOM_LEFT;
};

// A four-colour gradient at a corner that turns steadily; a lunatic play gives it the lunatic colours.
class ControlPlayBackgroundGradient : public ControlPlayCornerEffectAsset {
public:
    // Degrees a second.
    static constexpr float DecoRotationSpeed = 120.0f;

    void InitPlayEffect(ControlIngamePanel& panelBase, bool lunatic) override;

    engine::Color LunaticTopLeft{0.0f, 0.26666668f, 0.30588236f, 1.0f};
    engine::Color LunaticTopRight{0.5529412f, 0.37254903f, 0.68235296f, 1.0f};
    engine::Color LunaticBottomLeft{0.44313726f, 0.25882354f, 0.5137255f, 1.0f};
    engine::Color LunaticBottomRight{0.78039217f, 0.26666668f, 0.30588236f, 1.0f};
    engine::Ref<engine::UiGradient> UIGradient;

protected:
    void Update() override;
};

// A texture at a corner.
class ControlPlayBackgroundTexture : public ControlPlayCornerEffectAsset {};

// Particle systems that play from the background's start.
class ControlPlayBackgroundParticle : public ControlPlayEffectAsset {
public:
    void InitPlayBackground() override;

    std::vector<engine::Ref<engine::ParticleSystem>> Particles;
};

// A particle system that plays in the background states whose flag is set.
class ControlPlayEffectParticleBackground : public ControlPlayEffectAsset {
public:
    // A looping system keeps looping while its state's flag is set and ends its cycle when it clears;
    // any other plays on a set flag and stops on a clear one.
    void SetBackgroundState(BackgroundState state) override;

    engine::Ref<engine::ParticleSystem> Particle;
    bool isLoop = false;
    bool State_0 = false;
    bool State_40 = false;
    bool State_70 = false;
    bool State_100 = false;
};

// Sprites and UI images that fade in in the background states whose flag is set and out in the others.
class ControlPlayEffectSpriteBackground : public ControlPlayEffectAsset {
public:
    static constexpr float FadeInDuration = 2.0f;
    static constexpr float FadeOutDuration = 0.5f;

    void SetBackgroundState(BackgroundState state) override;

    std::vector<engine::Ref<engine::SpriteRenderer>> SpriteEffectList;
    std::vector<engine::Ref<engine::Image>> SpriteEffectUIList;
    bool State_0 = false;
    bool State_40 = false;
    bool State_70 = false;
    bool State_100 = false;
    engine::Color colorFadeOut{1.0f, 1.0f, 1.0f, 0.0f};
};

}  // namespace Tonvale::UI

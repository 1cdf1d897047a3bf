#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Vector.h"

namespace engine {
class AudioClip;
class Image;
}  // namespace engine

namespace Tonvale::UI {

// The root of a "toastasset.{0}" template: the character picture a skill toast places, with how it
// sits in the strip, how far the strip opens and when it closes.
class ControlToastAsset : public engine::Component {
public:
    // Local position and scale of the picture.
    engine::Vector3 position{0.0f, 0.0f, 0.0f};
    engine::Vector3 scale{1.5f, 1.5f, 1.5f};
    // Height the strip opens to.
    float MaskHeight = 450.0f;
    engine::Ref<engine::Image> ImageSelf;
    // Seconds after which the strip closes.
    float SkillTime = 2.0f;
    // The character's own sound, or none.
    std::shared_ptr<engine::AudioClip> AudioClipSfx;

    // Nothing.
    virtual void PlayAnimation() {}
    // "sfx/sfx_skill", then the character's own sound at once when there is one.
    virtual void PlaySound();
    // The picture at its position and scale, transparent.
    virtual void SetInit();
    // The picture to opaque white over 0.3 s.
    virtual void FadeIn();

protected:
    void CopyFrom(const engine::Component& original) override;
};

}  // namespace Tonvale::UI

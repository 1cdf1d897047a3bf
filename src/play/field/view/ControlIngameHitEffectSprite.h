#pragma once

#include <map>
#include <memory>

#include "engine/core/Ref.h"
#include "play/field/view/ControlIngameHitEffectBase.h"
#include "ui/kit/deco/VfxSprite.h"

namespace engine {
class Image;
struct Material;
}  // namespace engine

namespace Tonvale::UI {

// A hit effect that plays frames of a sprite sheet on one image: a tap, a hold's head or tail, a held glow,
// with a second set for alternate lanes.
class ControlIngameHitEffectSprite : public ControlIngameHitEffectBase {
public:
    void Play(bool isLongNote) override;
    // Stands the image upright, or lays it on the field.
    void SetStandEffect(bool isStand) override;
    // The common part, a private material per sheet in use, then hidden and white.
    void InitHitEffect() override;

    engine::Ref<engine::Image> ImageVfx;
    std::shared_ptr<VfxSprite> VfxHitShortOdd;
    std::shared_ptr<VfxSprite> VfxHitLongOdd;
    std::shared_ptr<VfxSprite> VfxHoldLongOdd;
    std::shared_ptr<VfxSprite> VfxHitShortEven;
    std::shared_ptr<VfxSprite> VfxHitLongEven;
    std::shared_ptr<VfxSprite> VfxHoldLongEven;
    // This copy's own material of each sheet.
    std::map<const VfxSprite*, std::shared_ptr<engine::Material>> DictionaryMaterial;
    // The sheet shown, seconds into it, and whether it runs.
    std::shared_ptr<VfxSprite> Vfx;
    float time = 0.0f;
    bool isPlaying = false;

protected:
    // Advances the sheet while it plays.
    void Update() override;

private:
    void PlayVfx(const std::shared_ptr<VfxSprite>& asset);
    void ShowFrame(int32_t frame);
};

}  // namespace Tonvale::UI

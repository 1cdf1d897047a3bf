/*
 * Plays a sprite sheet by moving the texture window of one image's material. Play picks the sheet
 * from the note kind, isLong and the lane's parity; PlayVfx rewinds it and activates the object;
 * Update then turns elapsed time into a frame for ShowFrame. InitHitEffect has to run first, since
 * it fills the material map that PlayVfx looks in.
 */
#include "play/field/view/ControlIngameHitEffectSprite.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace Tonvale::UI {

namespace {

// Start frame 4 at 20 frames a second gives 0.2 s, which Update turns back into frame 4.
float StartTimeOfHitVfx(const VfxSprite& sheet) {
    return sheet.FramesPerSecond > 0.0f ? static_cast<float>(sheet.StartFrameIndex) / sheet.FramesPerSecond : 0.0f;
}

}  // namespace

void ControlIngameHitEffectSprite::InitHitEffect() {
    ControlIngameHitEffectBase::InitHitEffect();
    auto keep = [this](const std::shared_ptr<VfxSprite>& asset) {
        // ShowFrame writes offset and scale into the material, so lanes sharing one would all jump
        // to the same frame.
        if (asset) DictionaryMaterial[asset.get()] = engine::Material::Copy(asset->VfxMaterial);
    };
    keep(VfxHitShortOdd);
    keep(VfxHitLongOdd);
    keep(VfxHoldLongOdd);
    if (OddEven) {
        keep(VfxHitShortEven);
        keep(VfxHitLongEven);
        keep(VfxHoldLongEven);
    }
    GetGameObject().SetActive(false);
    if (ImageVfx) ImageVfx->color = engine::Color::White();
}

void ControlIngameHitEffectSprite::Play(bool isLongNote) {
    const bool even = OddEven && isEven;
    if (!isLongNote) {
        PlayVfx(even ? VfxHitShortEven : VfxHitShortOdd);
    } else if (isLong) {
        PlayVfx(even ? VfxHoldLongEven : VfxHoldLongOdd);
    } else {
        PlayVfx(even ? VfxHitLongEven : VfxHitLongOdd);
    }
}

void ControlIngameHitEffectSprite::PlayVfx(const std::shared_ptr<VfxSprite>& asset) {
    if (!asset) return;
    // Repeating the same sheet keeps the material and only rewinds the time below.
    if (asset != Vfx) {
        Vfx = asset;
        auto material = DictionaryMaterial.find(asset.get());
        if (ImageVfx && material != DictionaryMaterial.end()) ImageVfx->material = material->second;
    }
    isPlaying = true;
    time = StartTimeOfHitVfx(*Vfx);
    GetGameObject().SetActive(true);
}

void ControlIngameHitEffectSprite::Update() {
    if (!isPlaying || !Vfx) return;
    time += engine::Time::DeltaTime();
    // A sheet without a frame rate has no frame to show: it ends at once.
    const float position = std::floor(time * Vfx->FramesPerSecond);
    // EndFrame is exclusive: with EndFrame 12 the last frame shown is 11.
    const bool inSheet = Vfx->FramesPerSecond > 0.0f && position < static_cast<float>(Vfx->EndFrame);
    int32_t frame = inSheet ? static_cast<int32_t>(position) : Vfx->EndFrame;
    if (frame >= Vfx->EndFrame) {
        if (!Vfx->PreserveAnimation) {
            isPlaying = false;
            GetGameObject().SetActive(false);
            return;
        }
        if (isLong) {
            // The held glow loops from its start frame.
            time = StartTimeOfHitVfx(*Vfx);
            frame = Vfx->StartFrameIndex;
        } else {
            const bool loops = Vfx->FramesPerSecond > 0.0f && Vfx->EndFrame > 0;
            // A kept sheet that is not held wraps to frame 0, not to its start frame: position 13
            // with EndFrame 12 shows frame 1. The time runs on, so it repeats until stopped.
            frame = loops ? static_cast<int32_t>(std::fmod(position, static_cast<float>(Vfx->EndFrame))) : 0;
        }
    }
    ShowFrame(frame);
}

// Frames run left to right, rows from the top of the sheet.
void ControlIngameHitEffectSprite::ShowFrame(int32_t frame) {
    if (!ImageVfx || !ImageVfx->material || Vfx->Column <= 0 || Vfx->Row <= 0) return;
    const auto column = static_cast<float>(Vfx->Column);
    const auto row = static_cast<float>(Vfx->Row);
    engine::Material& material = *ImageVfx->material;
    // Texture offsets count from the bottom, hence the flip. In a sheet of 4 columns and 2 rows,
    // frame 5 is column 1, row 1, giving offset (0.25, 0).
    material.mainTextureOffset = {static_cast<float>(frame % Vfx->Column) / column,
                                  1.0f - (static_cast<float>(frame / Vfx->Column) + 1.0f) / row};
    material.mainTextureScale = {1.0f / column, 1.0f / row};
}

void ControlIngameHitEffectSprite::SetStandEffect(bool isStand) {
    if (!ImageVfx) return;
    ImageVfx->GetTransform().SetLocalEulerAngles(isStand ? engine::Vector3{-PanelAngle, 0.0f, 0.0f} : engine::Vector3{});
}

}  // namespace Tonvale::UI

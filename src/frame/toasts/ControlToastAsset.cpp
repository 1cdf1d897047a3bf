/*
 * Prepares and reveals the picture of a skill toast. SetInit places it transparent and FadeIn
 * later tweens it to opaque, so SetInit must run first for the fade to be seen.
 */
#include "frame/toasts/ControlToastAsset.h"

#include "engine/anim/UiTweens.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Image.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Util.h"

namespace Tonvale::UI {

namespace {

constexpr float kToastAssetFadeSeconds = 0.3f;

}  // namespace

void ControlToastAsset::PlaySound() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_skill", 1.0f, 0.0f);
    if (AudioClipSfx) VodiVoza::UI::SceneManager::PlaySfxInstant(AudioClipSfx);
}

void ControlToastAsset::SetInit() {
    if (!ImageSelf) return;
    ImageSelf->GetTransform().SetLocalPosition(position);
    ImageSelf->GetTransform().SetLocalScale(scale);
    ImageSelf->color = Util::ColorTransparentWhite;
}

void ControlToastAsset::FadeIn() {
    if (ImageSelf) engine::tweens::ColorTo(*ImageSelf, engine::Color::White(), kToastAssetFadeSeconds);
}

// The cast is unchecked, so `original` must be a ControlToastAsset. ImageSelf is not copied here,
// and both SetInit and FadeIn skip a missing picture.
void ControlToastAsset::CopyFrom(const engine::Component& original) {
    const auto& from = static_cast<const ControlToastAsset&>(original);
    position = from.position;
    scale = from.scale;
    MaskHeight = from.MaskHeight;
    SkillTime = from.SkillTime;
    AudioClipSfx = from.AudioClipSfx;
}

}  // namespace Tonvale::UI

/*
 * Plays the stamp's sound and restarts its landing from the first pose, cutting off a run still
 * going.
 */
#include "ui/kit/effects/ControlCompleteStamp.h"

#include "engine/anim/Ease.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

void ControlCompleteStamp::AnimationCompleteStamp() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_mission_stamp");
    if (!ImageStamp) return;
    if (seqStamp) seqStamp.Kill();
    engine::Transform& transform = ImageStamp->GetTransform();
    ImageStamp->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    transform.SetLocalScale({2.0f, 2.0f, 2.0f});
    seqStamp = engine::tweens::NewSequence();
    // Fade and shrink share the first 0.1 s; the scale inserted at 0.1 then goes from 0.9 to 1, so
    // the whole landing takes 0.2 s.
    seqStamp.Append(engine::tweens::ColorTo(*ImageStamp, engine::Color::White(), 0.1f))
        .Join(engine::tweens::Scale(transform, 0.9f, 0.1f).SetEase(engine::Ease::InCubic))
        .Insert(0.1f, engine::tweens::Scale(transform, 1.0f, 0.1f).SetEase(engine::Ease::InCubic));
}

}  // namespace Tonvale::UI

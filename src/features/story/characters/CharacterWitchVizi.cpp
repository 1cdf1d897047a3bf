/*
 * Setup starts a coroutine that keeps the figure bobbing: it kills the previous loop, brings a
 * raised figure down to the ground, then starts an endless rise and fall. The loop is kept in
 * seqFly, through which the next Setup or OnDestroy stops it.
 */
#include "features/story/characters/CharacterWitchVizi.h"

#include <utility>

#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "frame/tasks/LoomTask.h"

namespace Tonvale::UI {

void CharacterWitchVizi::Setup(std::string characterKey, int32_t emotion, bool showDecoration) {
    ControlCharacterImage::Setup(std::move(characterKey), emotion, showDecoration);
    VodiVoza::LoomTaskExtension::Run(Hover(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> CharacterWitchVizi::Hover() {
    seqFly.Kill();
    engine::RectTransform* figure = RectCharacter();
    if (!figure || !RectShadow) co_return;
    engine::Ref<CharacterWitchVizi> self = this;
    engine::RectTransform& shadow = *RectShadow;
    const float height = figure->LocalPosition().y;
    if (height != 0.0f) {
        // Down to the ground first, the shadow growing back as she lands.
        engine::Sequence land = engine::tweens::NewSequence();
        // At height 30 the shadow takes 30 / 60 * 2 = 1 s to grow back, while the figure takes the
        // full 2 s to come down.
        land.Insert(0.0f, engine::tweens::Scale(shadow, 1.0f, height / flyMoveY * flyDelay).SetEase(engine::Ease::InOutSine));
        land.Insert(0.0f, engine::tweens::LocalMoveY(*figure, 0.0f, flyDelay).SetEase(engine::Ease::InOutSine));
        land.SetTarget(*figure);
        auto landed = land.AsTween().WaitForCompletion();
        co_await landed;
        // The view, its shadow or the figure may have gone or changed during the landing, so all
        // are checked again before use.
        if (!self || !self->RectShadow || self->RectCharacter() != figure) co_return;
    }
    engine::Sequence fly = engine::tweens::NewSequence();
    fly.Insert(0.0f, engine::tweens::Scale(shadow, 0.8f, flyDelay).SetEase(engine::Ease::InOutSine));
    fly.Insert(0.0f, engine::tweens::LocalMoveY(*figure, flyMoveY, flyDelay).SetEase(engine::Ease::InOutSine));
    fly.Insert(flyDelay, engine::tweens::Scale(shadow, 1.0f, flyDelay).SetEase(engine::Ease::InOutSine));
    fly.Insert(flyDelay, engine::tweens::LocalMoveY(*figure, 0.0f, flyDelay).SetEase(engine::Ease::InOutSine));
    // One round lasts 4 s and ends where it began, at y 0 and shadow scale 1, so Restart shows no
    // jump.
    fly.SetLoops(-1, engine::LoopType::Restart).SetTarget(*figure);
    self->seqFly = fly;
}

void CharacterWitchVizi::OnDestroy() {
    seqFly.Kill();
    ControlCharacterImage::OnDestroy();
}

}  // namespace Tonvale::UI

/*
 * Plays several kinds of character effect behind one PlayEffect and Hide interface. PlayEffect
 * starts the animation, and for a one-shot particle or skeletal effect its task stays open until
 * the animation is over and the effect has been hidden. Coroutines that hide their object after a
 * wait hold a Ref to it and test that first, since the object may be destroyed meanwhile.
 */
#include "features/story/characters/ControlCharacterEffects.h"

#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "frame/tasks/LoomTask.h"
#include "play/field/actions/ControlTransitionEffect.h"
#include "ui/kit/deco/ControlSkeletonGraphic.h"
#include "ui/kit/deco/UTweener.h"

namespace Tonvale::UI {

namespace {

void MoveToPivot(engine::GameObject& object, const engine::Ref<engine::RectTransform>& pivot) {
    if (pivot) object.GetTransform().SetPosition(pivot->Position());
}

}  // namespace

engine::ParticleSystem* ControlCharacterParticleEffect::ParticleSystem() {
    // The system found is cached, so the search is repeated only while none is known.
    if (!ParticleSystemSelf) ParticleSystemSelf = GetGameObject().GetComponent<engine::ParticleSystem>();
    if (!ParticleSystemSelf) ParticleSystemSelf = GetGameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    return ParticleSystemSelf.Get();
}

engine::Task<void> ControlCharacterParticleEffect::PlayEffect() {
    GetGameObject().SetActive(true);
    MoveToPivot(GetGameObject(), RectStartPivot);
    if (!ParticleSystemSelf) co_return;
    ParticleSystemSelf->Play();
    // For a looping system the task ends here, so a script row does not wait on it.
    if (!ParticleSystemSelf->loop) co_await HideParticle();
}

engine::Task<void> ControlCharacterParticleEffect::HideParticle() {
    engine::Ref<ControlCharacterParticleEffect> self = this;
    while (self && self->ParticleSystem() && self->ParticleSystem()->IsPlaying()) co_await engine::NextFrame();
    if (self && self->ParticleSystem()) self->Hide();
}

engine::Task<void> ControlCharacterSpineEffect::PlayEffect() {
    MoveToPivot(GetGameObject(), RectStartPivot);
    GetGameObject().SetActive(true);
    engine::Ref<ControlCharacterSpineEffect> self = this;
    engine::Ref<UI::ControlSkeletonGraphic> skeleton = ControlSkeletonGraphic;
    if (!skeleton) co_return;
    skeleton->PlayDefaultPlay();
    if (skeleton->isLoop) co_return;
    engine::SkeletonGraphic* graphic = skeleton->SkeletonAnimation();
    // Without a graphic or a current entry there is nothing to wait for, and the effect is hidden
    // right away.
    std::shared_ptr<engine::TrackEntry> entry = graphic ? graphic->figure.GetCurrent(0) : nullptr;
    if (entry) {
        std::weak_ptr<engine::TrackEntry> watched = entry;
        // The local share must go: held across the wait, it would keep a replaced entry alive and
        // lock() could not come back empty.
        entry.reset();
        // A replaced or cleared entry counts as done too, so the row never waits for ever.
        // A named awaiter: the compiler destroys a temporary one with captures twice.
        engine::WaitUntil done([watched] {
            auto current = watched.lock();
            return !current || current->IsComplete() || current->IsEnded();
        });
        co_await done;
    }
    if (self) self->Hide();
}

engine::Task<void> ControlCharacterTransitionEffect::PlayEffect() {
    co_await ControlCharacterEffectBase::PlayEffect();
    if (TransitionEffect) co_await TransitionEffect->Show();
}

void ControlCharacterTransitionEffect::Hide() {
    // The base Hide is not called here, and the transition's task is started without being
    // awaited.
    if (TransitionEffect) VodiVoza::LoomTaskExtension::Run(TransitionEffect->Hide(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> ControlCharacterTweenEffect::PlayEffect() {
    GetGameObject().SetActive(true);
    for (const auto& tween : uTweenerPlayList) {
        if (!tween) continue;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    if (uTweenerPlayList.empty() || !uTweenerPlayList.front()) co_return;
    // The first tween alone sets the length: with durations of 1 s and 3 s the task ends after 1
    // s.
    co_await engine::Delay(uTweenerPlayList.front()->duration);
}

engine::Task<void> ControlMoneySpineEffect::PlayEffect() {
    engine::Ref<ControlMoneySpineEffect> self = this;
    GetGameObject().SetActive(true);
    // Gives null for a list that is too short as well as for an empty slot, so a missing burst
    // does not shift the others.
    const auto entry = [this](size_t index) -> ControlCharacterSpineEffect* {
        return index < SpineMoneyList.size() ? SpineMoneyList[index].Get() : nullptr;
    };
    // The first two bursts are not awaited, so they may overlap: starts fall at about 0, 0.3 and
    // 0.6 s.
    if (auto* first = entry(0)) VodiVoza::LoomTaskExtension::Run(first->PlayEffect(), VodiVoza::LoomTaskLevel::LEVEL_0);
    co_await WaitMoney;
    // Must come before entry(1), because the lambda reads the list through `this`.
    if (!self) co_return;
    if (auto* second = entry(1)) VodiVoza::LoomTaskExtension::Run(second->PlayEffect(), VodiVoza::LoomTaskLevel::LEVEL_0);
    co_await WaitMoney;
    if (!self) co_return;
    if (auto* third = entry(2)) co_await third->PlayEffect();
    if (self) self->Hide();
}

}  // namespace Tonvale::UI

/*
 * Runs a chained character through her script sequences: the fade-in, the blows on the chains and
 * the release. DoScript lets the common step finish, then matches the row's status to one sequence
 * and awaits it. The sequences share the two optional chains, the effect list and SealOrunaLoad,
 * which is false until a fade-in has begun and holds back plain fades until then. Some steps are
 * started without being awaited, so that they overlap the timed ones.
 */
#include "features/story/characters/CharacterSealOruna.h"

#include <utility>

#include "engine/anim/SkeletonFigure.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Util.h"
#include "ui/kit/deco/ControlSkeletonGraphic.h"
#include "ui/kit/effects/ControlCharacterEffectBase.h"

namespace Tonvale::UI {

namespace {

// Starts a task without awaiting it, so the caller's next step runs alongside.
void RunSealStep(engine::Task<void> task) { VodiVoza::LoomTaskExtension::Run(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0); }

// Slows the chain to a standstill.
void StopChain(ControlSkeletonGraphic& chain, float duration) {
    engine::SkeletonGraphic* graphic = chain.SkeletonAnimation();
    if (!graphic) return;
    // The tween can outlast the chain, so its callbacks hold a reference they can check.
    engine::Ref<ControlSkeletonGraphic> held = &chain;
    engine::tweens::To<float>([held] { return held && held->SkeletonAnimation() ? held->SkeletonAnimation()->TimeScale() : 0.0f; },
                              [held](float value) {
                                  if (held) held->SetAnimationSpeed(value);
                              },
                              0.0f, duration)
        .SetEase(engine::Ease::Linear)
        .SetTarget(chain);
}

}  // namespace

void CharacterSealOruna::SetChainsActive(bool active) {
    for (ControlSkeletonGraphic* chain : {ChainBack.Get(), ChainFront.Get()})
        if (chain) chain->GetGameObject().SetActive(active);
}

void CharacterSealOruna::Setup(std::string characterKey, int32_t emotionIndex, bool showDecoration) {
    // The base setup goes first, so that the colours and the pose set here have the last word.
    ControlCharacterSpineGraphic::Setup(std::move(characterKey), emotionIndex, showDecoration);
    SetCharacterColor(Util::ColorZero);
    for (ControlSkeletonGraphic* chain : {ChainBack.Get(), ChainFront.Get()})
        if (chain) chain->SetColor(Util::ColorZero);
    PoseSpine(0, true);
}

engine::Task<void> CharacterSealOruna::DoScript(ControlScriptItem2 scriptItem, std::function<void()> onFinished) {
    engine::Ref<CharacterSealOruna> self = this;
    // Copied out now because the row is moved into the common step below.
    const std::string status = scriptItem.CharacterStatus.value_or("");
    auto common = ControlCharacterSpineGraphic::DoScript(std::move(scriptItem), std::move(onFinished));
    co_await common;
    if (!self) co_return;
    if (status == FADEIN1) {
        auto step = self->SealOrunaFadeIn1();
        co_await step;
    } else if (status == FADEIN2) {
        auto step = self->SealOrunaFadeIn2();
        co_await step;
    } else if (status == CHAIN_DAMAGE) {
        auto step = self->SealOrunaDamage();
        co_await step;
    } else if (status == UNLOCK1) {
        auto step = self->SealOrunaUnlock();
        co_await step;
    } else if (status == UNLOCK2) {
        auto step = self->UnlockOruna2();
        co_await step;
    }
}

engine::Task<void> CharacterSealOruna::FadeCharacter(bool isOn, std::string /*action*/) {
    // A plain fade would show the figure too early, so the call ends without effect while the flag
    // is false.
    if (!SealOrunaLoad) co_return;
    auto fade = ControlCharacterSpineGraphic::FadeCharacter(isOn, "");
    co_await fade;
}

void CharacterSealOruna::UnlockOrunaInit() {
    SetCharacterColor(Util::ColorZero);
    SetChainsActive(false);
}

engine::Task<void> CharacterSealOruna::UnlockOrunaFadeIn() {
    SealOrunaLoad = true;
    auto fade = SetCharacterColorAsync(engine::Color::White(), 2.0f);
    co_await fade;
}

engine::Task<void> CharacterSealOruna::UnlockOruna2() {
    // Hiding comes first so that the fade starts from nothing.
    UnlockOrunaInit();
    auto fade = UnlockOrunaFadeIn();
    co_await fade;
}

engine::Task<void> CharacterSealOruna::SealOrunaFadeIn1() {
    SetCharacterColor(Util::ColorZero);
    SetChainsActive(true);
    for (ControlSkeletonGraphic* chain : {ChainBack.Get(), ChainFront.Get()}) {
        if (!chain) continue;
        // The idle loop starts while the chains are still invisible, so they are already moving as
        // they appear.
        chain->SetAnimation(std::string(CHAIN_IDLE), true, 0);
        chain->SetColor(Util::ColorZero);
    }
    engine::Ref<CharacterSealOruna> self = this;
    // Only the front chain's fade is awaited. Both last 2 s and so end together; without a front
    // chain, the delay keeps the same timing.
    if (ChainBack) RunSealStep(ChainBack->SetColorAsync(engine::Color::White(), ChainFadeDuration));
    // From here FadeCharacter takes effect, even though the chains are still fading in.
    SealOrunaLoad = true;
    if (ChainFront) {
        auto front = ChainFront->SetColorAsync(engine::Color::White(), ChainFadeDuration);
        co_await front;
    } else {
        co_await engine::Delay(ChainFadeDuration);
    }
    if (!self) co_return;
    // Effect 0 plays beside the dimming. The sequence lasts about 4 s: 2 s for the chains, then 2
    // s for the figure.
    RunSealStep(self->DoCharacterEffect("go", 0));
    auto dim = self->SetCharacterColorAsync(self->ColorFade1, 2.0f);
    co_await dim;
}

engine::Task<void> CharacterSealOruna::SealOrunaFadeIn2() {
    engine::Ref<CharacterSealOruna> self = this;
    // The 3 s fade runs beside the waits of 1 s and 2 s, so the task ends about when the fade
    // does, with effect 0 hidden after the first second.
    RunSealStep(SetCharacterColorAsync(engine::Color::White(), 3.0f));
    co_await engine::Delay(1.0);
    if (!self) co_return;
    if (!self->ControlCharacterEffectList.empty() && self->ControlCharacterEffectList[0]) self->ControlCharacterEffectList[0]->Hide();
    co_await engine::Delay(2.0);
}

engine::Task<void> CharacterSealOruna::SealOrunaDamage() {
    VodiVoza::UI::SceneManager::PlaySfx(std::string(AttackSound), 1.0f, 0.0f);
    for (ControlSkeletonGraphic* chain : {ChainBack.Get(), ChainFront.Get()}) {
        if (!chain) continue;
        chain->SetAnimation(std::string(CHAIN_DAMAGE), false, 0);
        // Queued behind the single damage run, so the chain returns to its idle loop without a
        // further call.
        chain->AddAnimation(std::string(CHAIN_IDLE), true, 0);
    }
    co_await engine::Delay(DamageWait);
}

engine::Task<void> CharacterSealOruna::SealOrunaUnlock() {
    engine::Ref<CharacterSealOruna> self = this;
    PoseSpine(UnlockPoseIndex, true);
    for (ControlSkeletonGraphic* chain : {ChainBack.Get(), ChainFront.Get()}) {
        if (!chain) continue;
        chain->SetAnimation(std::string(CHAIN_DAMAGE), false, 0);
        // Brings back normal speed in case StopChain has left the chains at 0.
        chain->SetAnimationSpeed(1.0f);
        chain->SetAnimation(std::string(CHAIN_DAMAGE), false, 0);
    }
    co_await engine::Delay(WaitUnlock1);
    if (!self) co_return;
    // StopChain returns at once. Its 0.7 s slowdown runs inside the 1.55 s wait, so the chains
    // stand still for about 0.85 s before they vanish.
    for (ControlSkeletonGraphic* chain : {self->ChainBack.Get(), self->ChainFront.Get()})
        if (chain) StopChain(*chain, ChainStopDuration);
    co_await engine::Delay(self->WaitUnlock2);
    if (!self) co_return;
    self->SetChainsActive(false);
    // Neither effect is awaited, so the script can go on while they play.
    RunSealStep(self->DoCharacterEffect("go", 1));
    RunSealStep(self->DoCharacterEffect("go", 2));
}

}  // namespace Tonvale::UI

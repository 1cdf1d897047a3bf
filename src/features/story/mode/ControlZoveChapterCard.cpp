/*
 * Shows a story chapter's card as closed, open or complete, and plays the clip that unlocks it.
 * SetupAsync sets the look directly from the state, while UnlockChapter gets there through the
 * clip, whose events call back into the methods registered in Awake. For an open chapter both ways
 * lead to StartFloat, which must run only once at a time. OnDisable ends that loop and puts the
 * art back at its stored height.
 */
#include "features/story/mode/ControlZoveChapterCard.h"

#include "engine/anim/Ease.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiEffects.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "features/story/mode/StoryModeHelper.h"
#include "frame/scenes/SceneManager.h"

namespace Tonvale::UI {

using Helper::StoryModeHelper;
using Models::UserZoveChapterState;
using VodiVoza::UI::SceneManager;

void ControlZoveChapterCard::Awake() {
    // The strings are the names the clip's events ask for, so renaming a method must not change
    // them.
    RegisterAnimationMethod("ChainEffect", [this](const engine::AnimationEventArgument&) { ChainEffect(); });
    RegisterAnimationMethod("SplashEffect", [this](const engine::AnimationEventArgument&) { SplashEffect(); });
    RegisterAnimationMethod("UnlockChapterLock", [this](const engine::AnimationEventArgument&) { UnlockChapterLock(); });
}

void ControlZoveChapterCard::OnDisable() {
    if (RectCharacter) {
        // Killing the tween leaves the art wherever it was in its swing, so the stored height is
        // written back; x and z stay as they are.
        engine::TweenManager::Kill(*RectCharacter);
        if (floatBaseKnown) {
            engine::Vector3 position = RectCharacter->LocalPosition();
            position.y = floatBaseY;
            RectCharacter->SetLocalPosition(position);
        }
    }
    // Lets StartFloat run again. Enabling the card does not restart the float by itself;
    // SetupAsync or ChainEffect has to.
    floating = false;
}

engine::Task<void> ControlZoveChapterCard::SetupAsync(Models::UserZoveChapter userZoveChapter) {
    const auto first = StoryModeHelper::FirstChapter();
    // Without a first chapter both counts stay 0. A part without a user record counts towards the
    // total but not as complete.
    int32_t parts = 0;
    int32_t complete = 0;
    if (first) {
        for (const Models::ZovePart& part : StoryModeHelper::PartsOfPack(first->PackID)) {
            ++parts;
            const auto progress = StoryModeHelper::UserPartOf(part.ID);
            if (progress && progress->State == Models::UserZovePartState::COMPLETE) ++complete;
        }
    }
    const UserZoveChapterState state = userZoveChapter.State;
    if (CharacterMaskEffect) CharacterMaskEffect->GetGameObject().SetActive(state != UserZoveChapterState::COMPLETE);
    if (state == UserZoveChapterState::UNLOCKED) {
        const float grey = StoryModeHelper::PartsGreyFactor(parts, complete);
        for (engine::UiEffect* effect : {CharacterMaskEffect.Get(), FrameEffect.Get()}) {
            if (!effect) continue;
            effect->effectMode = engine::UiEffect::EffectMode::Grayscale;
            effect->effectFactor = grey;
        }
        StartFloat();
    } else if (state == UserZoveChapterState::COMPLETE) {
        // The mask was already hidden above, so clearing the frame's factor removes the last of
        // the grey.
        if (FrameEffect) FrameEffect->effectFactor = 0.0f;
        StartFloat();
    }
    const bool open = state == UserZoveChapterState::UNLOCKED || state == UserZoveChapterState::COMPLETE;
    // ChainEffect sets the same 0 in the middle of the unlock clip, so the animated and the direct
    // way agree.
    if (CharacterMaskEffect) CharacterMaskEffect->colorFactor = open ? 0.0f : 1.0f;
    if (ControlZoveChapterLock) ControlZoveChapterLock->GetGameObject().SetActive(!open);
    co_return;
}

// Polls once a frame until the clip stops. The card is checked first in each round because it can
// be destroyed during the wait; if no clip started, the task ends at once.
engine::Task<void> ControlZoveChapterCard::UnlockChapter() {
    engine::Ref<ControlZoveChapterCard> self(*this);
    SetAnimation(AnimState::UNLOCK, true);
    while (self && self->AnimationCard && self->AnimationCard->IsPlaying()) co_await engine::NextFrame();
}

void ControlZoveChapterCard::SetAnimation(AnimState state, bool isAnim) {
    const auto index = static_cast<std::size_t>(state);
    // COMPLETE is 2 while clipName has entries 0 and 1 only, so that state plays nothing and this
    // check keeps the index in range.
    if (!AnimationCard || index >= clipName.size()) return;
    engine::AnimationState* clip = AnimationCard->GetState(clipName[index]);
    if (!clip) return;
    clip->speed = 1.0f;
    if (isAnim) {
        SceneManager::PlaySfx("sfx/sfx_noahchapterunlock");
        clip->time = 0.0f;
        AnimationCard->Play(clipName[index]);
    } else {
        clip->time = clip->Length();
        AnimationCard->Play(clipName[index]);
        // Puts the last pose on screen in this call, without playing through the clip.
        AnimationCard->Sample();
    }
}

// Turns the card from closed to open while the clip is still running: colour factor to 0, float
// on, lock hidden.
void ControlZoveChapterCard::ChainEffect() {
    if (ParticleChain) ParticleChain->Play();
    if (CharacterMaskEffect) {
        CharacterMaskEffect->effectMode = engine::UiEffect::EffectMode::Grayscale;
        CharacterMaskEffect->colorFactor = 0.0f;
    }
    StartFloat();
    if (ControlZoveChapterLock) ControlZoveChapterLock->GetGameObject().SetActive(false);
}

void ControlZoveChapterCard::SplashEffect() {
    if (!ImageSplash) return;
    engine::RectTransform* rect = ImageSplash->GetRectTransform();
    if (!rect) return;
    rect->SetLocalScale({0.0f, 0.0f, 0.0f});
    // An earlier run ends with alpha 0, so the colour is reset before the splash grows.
    ImageSplash->color = engine::Color::White();
    engine::Ref<engine::ParticleSystem> light = ParticleLight;
    engine::tweens::NewSequence()
        .Append(engine::tweens::Scale(*rect, 5.0f, 0.5f))
        .Append(engine::tweens::ColorTo(*ImageSplash, engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, 0.5f))
        .InsertCallback(0.5f, [light] {
            if (light) light->Play();
        })
        .SetTarget(*rect);
}

void ControlZoveChapterCard::UnlockChapterLock() {
    if (!ControlZoveChapterLock) return;
    // The UI:: prefix is needed because the member of the same name hides the type here.
    engine::Ref<UI::ControlZoveChapterLock> lock = ControlZoveChapterLock;
    StartTask(lock->UnlockChapterLock());
}

void ControlZoveChapterCard::StartFloat() {
    if (!RectCharacter || floating) return;
    // The height is read once only. With a base of 12 the art swings between 12 and 17; reading it
    // again at 15 would move the swing up to 20.
    if (!floatBaseKnown) {
        floatBaseY = RectCharacter->LocalPosition().y;
        floatBaseKnown = true;
    }
    floating = true;
    engine::tweens::LocalMoveY(*RectCharacter, floatBaseY + FloatRise, FloatSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace Tonvale::UI

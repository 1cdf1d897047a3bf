/*
 * Plays a tutorial whose animation clip calls back into code by event name. The handlers start the
 * portrait's unlock, hold the clip while a reward popup is open, and run two tween sequences on
 * the small figure. The unlock can also come from a button, which takes the skip button away as
 * well. Work that returns a task is started through LoomTaskExtension::Run from the handlers,
 * while the popup step is a coroutine holding a Ref to the control. Scene references are tested
 * before use, so a missing one drops its own part and the rest goes on.
 */
#include "features/lobby/tutorials/ControlConstellationOrunaTutorial.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/Image.h"
#include "features/characters/ControlPortrait.h"
#include "features/gacha/PopupReward3.h"
#include "features/lobby/ControlHomeButton.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/characters/ConstellationCharacter.h"
#include "net/User.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

void ControlConstellationOrunaTutorial::RegisterClipEvents() {
    // The base registers its own events first; these four are added to them.
    ControlTutorialAnimation::RegisterClipEvents();
    RegisterAnimationMethod("UnlockOruna", [this](const engine::AnimationEventArgument&) { UnlockOruna(); });
    // OrunaIcon returns a task and this callback cannot await it, so the task is handed to Run and
    // the handler returns at once.
    RegisterAnimationMethod("OrunaIcon", [this](const engine::AnimationEventArgument&) { LoomTaskExtension::Run(OrunaIcon()); });
    RegisterAnimationMethod("MoveMiniVizi1", [this](const engine::AnimationEventArgument&) { MoveMiniVizi1(); });
    RegisterAnimationMethod("MoveMiniVizi2", [this](const engine::AnimationEventArgument&) { MoveMiniVizi2(); });
}

void ControlConstellationOrunaTutorial::InitUI() {
    ControlTutorialAnimation::InitUI();
    Story::CharacterViewHelper::Setup(CharacterVizi, "", 0, false);
    if (OrunaUnlock) {
        AddSubscription(OrunaUnlock->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            UnlockOruna();
            HideSkip();
        }));
    }
}

void ControlConstellationOrunaTutorial::UiRefresh() {
    ControlTutorialAnimation::UiRefresh();
    // Each refresh puts the off sprite back, so the portrait looks locked until the unlock event
    // plays.
    if (PortraitOruna && PortraitOruna->ImageSelf) PortraitOruna->ImageSelf->SetSprite(PortraitOruna->SpriteOff);
}

// Both arguments are ignored: the base gets true for each, even when the caller passes false.
engine::Task<void> ControlConstellationOrunaTutorial::PlayTutorial(bool, bool) {
    HideSkip();
    return ControlTutorialAnimation::PlayTutorial(true, true);
}

void ControlConstellationOrunaTutorial::UnlockOruna() {
    if (PortraitOruna) LoomTaskExtension::Run(PortraitOruna->PortraitUnlockEvent());
}

engine::Task<void> ControlConstellationOrunaTutorial::OrunaIcon() {
    return OrunaIconCore(engine::Ref<ControlConstellationOrunaTutorial>(this));
}

engine::Task<void> ControlConstellationOrunaTutorial::OrunaIconCore(engine::Ref<ControlConstellationOrunaTutorial> self) {
    if (!self) co_return;
    // Filled by copy, because the popup takes the list by move and the user's own data must stay
    // whole. The copy also outlives the user pointer, which is released before the popup is
    // awaited.
    std::vector<Models::RewardItem> rewards;
    bool found = false;
    if (const std::shared_ptr<User> user = Global::User()) {
        const Models::ConstellationCharacter* oruna = FirstOf(user->ConstellationCharacters, [](const Models::ConstellationCharacter& character) {
            return character.DefaultCharacterSkinKey == OrunaCharacterSkinKey;
        });
        if (oruna) {
            rewards = oruna->RewardsForShow;
            found = true;
        }
    }
    // Pausing comes before the popup so that the clip cannot run on behind it. Each path on which
    // the control still exists reaches the matching unpause below.
    self->SetPauseTutorial(true);
    if (self->PortraitOruna) self->PortraitOruna->GetGameObject().SetActive(false);
    // Without the title character among the player's characters there is nothing to show.
    if (found) {
        auto shown = PopupManager::ShowPopupAsync<PopupReward3>(PopupReward3Args(std::move(rewards)), true, IndicatorFlags::DO_NOT_OVERRIDE);
        co_await shown;
        // The control may have gone while the popup was open, so self is tested again before it is
        // used.
        if (!self) co_return;
    }
    self->SetPauseTutorial(false);
    self->RunFadeAllIndicator(false);
}

void ControlConstellationOrunaTutorial::MoveMiniVizi1() {
    if (ControlHomeFoldMenu) LoomTaskExtension::Run(ControlHomeFoldMenu->OpenFoldMenu());
    SceneManager::PlaySfx("sfx/sfx_agm_buttonup");
    if (!RectMiniVizi) return;
    engine::Sequence hop = engine::tweens::NewSequence();
    // Appended tweens run one after the other: up to 20 by 0.6 s, then back to 0 at 0.8 s.
    hop.Append(engine::tweens::LocalMoveY(*RectMiniVizi, 20.0f, 0.6f));
    hop.Append(engine::tweens::LocalMoveY(*RectMiniVizi, 0.0f, 0.2f));
}

void ControlConstellationOrunaTutorial::MoveMiniVizi2() {
    SceneManager::PlaySfx("sfx/sfx_agm_buttonmove");
    engine::Sequence flight = engine::tweens::NewSequence();
    // The guide button's position is read once, when the flight is built. Both rects are needed;
    // without them the sound and the later scaling keep their times.
    if (RectMiniVizi && RectButtonViziGuide)
        flight.Insert(0.0f, engine::tweens::Move(*RectMiniVizi, RectButtonViziGuide->Position(), 0.8f).SetEase(engine::Ease::OutCubic));
    // 0.8 s is the end of the flight, so the sound falls on the landing.
    flight.InsertCallback(0.8f, [] { SceneManager::PlaySfx("sfx/sfx_agm_buttonfit"); });
    if (RectMiniViziImage) {
        // The image swells to 1.2 from 0.8 to 0.9 s, then shrinks to nothing by 1.4 s.
        flight.Insert(0.8f, engine::tweens::Scale(*RectMiniViziImage, 1.2f, 0.1f));
        flight.Insert(0.9f, engine::tweens::Scale(*RectMiniViziImage, 0.0f, 0.5f));
    }
    if (RectGuideImage) {
        // Starts at 1.4 s, just as the figure has vanished, and settles back to normal size at 2.1
        // s.
        flight.Insert(1.4f, engine::tweens::Scale(*RectGuideImage, 1.2f, 0.5f));
        flight.Insert(1.9f, engine::tweens::Scale(*RectGuideImage, 1.0f, 0.2f));
    }
}

}  // namespace Tonvale::UI

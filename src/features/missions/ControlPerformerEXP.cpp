/*
 * Plays the experience overlay as a chain of awaited steps built from tweens and per-frame loops.
 * The button handlers only raise flags, which the running steps poll. PerformerLastEXP on the user
 * holds the experience from before the play: the hurdle-clear step needs the old value, so it must
 * run before the bar step, which overwrites it. The hurdle mission filled in last is kept as a
 * member, and that copy decides where the move-to-mission button leads.
 */
#include "features/missions/ControlPerformerEXP.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "features/missions/MissionHelper.h"
#include "features/missions/PerformerLevelHelper.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/items/RewardState.h"
#include "models/missions/PerformerLevel.h"
#include "net/User.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::SceneManager;

void Show(const engine::Component* part, bool on) {
    if (part) part->GetGameObject().SetActive(on);
}

// Sets x and z to 0 as well, so a part placed with this must be centred on its parent's x.
void PlaceY(engine::RectTransform* rect, float y) {
    if (rect) rect->SetLocalPosition({0.0f, y, 0.0f});
}

engine::Task<void> Wait(engine::Tween tween) {
    auto done = tween.WaitForCompletion();
    co_await done;
}

void RunDetached(engine::Task<void> task) { VodiVoza::LoomTaskExtension::Run(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0); }

// A glow starts opaque white at its own size.
void ResetGlow(CImage* glow) {
    // GrowAndFade leaves the image transparent and enlarged, so without this reset a second effect
    // on the same image would be invisible.
    if (!glow) return;
    glow->color = engine::Color::White();
    glow->GetGameObject().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

// The glow grows and fades out together.
engine::Tween GrowAndFade(CImage& glow, bool outCubic) {
    engine::Sequence both = engine::tweens::NewSequence();
    engine::Tween grow = engine::tweens::Scale(glow.GetGameObject().GetTransform(), ControlPerformerEXP::EFFECT_GLOW_SCALE,
                                               ControlPerformerEXP::GLOW_DURATION);
    engine::Tween fade = engine::tweens::Fade(glow, 0.0f, ControlPerformerEXP::GLOW_DURATION);
    if (outCubic) {
        grow.SetEase(engine::Ease::OutCubic);
        fade.SetEase(engine::Ease::OutCubic);
    }
    both.Join(grow).Join(fade);
    return both.AsTween();
}

}  // namespace

// Puts the sliding parts at the off-screen places their slides start from and hides whatever a
// later step has to reveal. The click handlers do no work of their own: each sets a flag that the
// presentation picks up on a later frame.
void ControlPerformerEXP::Awake() {
    PlaceY(RectLevel.Get(), MYLEVEL_START_POSITION_Y);
    PlaceY(RectNextReward.Get(), NEXT_REWARD_START_POSITION_Y);
    PlaceY(RectHurdle.Get(), HURDLE_START_POSITION_Y);
    for (const engine::Component* part : std::initializer_list<const engine::Component*>{
             RectMainRoot.Get(), RectNextReward.Get(), RectHurdle.Get(), RectClose.Get(), RectEXPSkip.Get(),
             ButtonMoveToMission.Get(), RectPreventTouch.Get()})
        Show(part, false);
    isEXPEnd = false;
    if (ButtonClose) AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) { isEXPEnd = true; }));
    if (ButtonEXPSkip) AddSubscription(ButtonEXPSkip->OnClickAsObservable().Subscribe([this](const engine::Unit&) { isEXPSkip = true; }));
    if (ButtonMoveToMission)
        AddSubscription(ButtonMoveToMission->OnClickAsObservable().Subscribe([this](const engine::Unit&) { isMoveToMission = true; }));
}

engine::Task<void> ControlPerformerEXP::ShowPerformerEXPAsync() {
    const auto user = Global::User();
    if (!user || user->IsGuest) co_return;
    // Unchanged experience alone is not enough to leave, as a cleared hurdle mission still has to
    // be presented.
    if (PerformerLevelHelper::GetUserPerformerEXP() == user->PerformerLastEXP && !user->IsHurdleMissionClear) co_return;
    // The component can be destroyed while a step is suspended, so this reference is tested after
    // each wait before any member is used again.
    engine::Ref<ControlPerformerEXP> self = this;

    if (Indicator* bar = Indicator::singleton.Get()) RunDetached(bar->AnimationFadeOutAllIndicator());
    SceneManager::SetForceSceneIndicator(true, VodiVoza::UI::IndicatorFlags::NONE);
    // Over whatever the result screen placed after it.
    GetGameObject().SetAsLastSibling();
    Show(RectMainRoot.Get(), true);

    if (user->IsHurdleMissionClear) {
        // Lowered before the level is looked up, so one clear is presented at most once, even when
        // the level turns out to have no hurdle mission.
        user->IsHurdleMissionClear = false;
        // The level stood at before the play; a level without a hurdle of its own has no clear to show.
        const int32_t before = PerformerLevelHelper::GetLevelFromEXP(static_cast<int32_t>(user->PerformerLastEXP));
        // The level comes from PerformerLastEXP, which ShowExpUp replaces with the current amount;
        // run after it, this would look up the hurdle of the new level.
        if (PerformerLevelHelper::GetHudleMissionFromLevel(before) != nullptr) {
            auto clear = ShowHurdleMissionClear(before);
            co_await clear;
            if (!self) co_return;
        }
    }
    auto gain = ShowExpUp();
    co_await gain;
    if (!self) co_return;

    // The level after the gain, not the one used for the clear above, since the locked hurdle is
    // the one the player faces now.
    const int32_t level = PerformerLevelHelper::GetUserPerformerLevel();
    if (PerformerLevelHelper::IsCurrentHurdleProceeding(level)) {
        InitCurrentHurdleMission(level);
        auto locked = ShowLockHurdleMission();
        co_await locked;
        if (!self) co_return;
    }

    // The close area appears only once the steps are over, so the overlay can't be closed in the
    // middle of one. From here the loop checks both flags once a frame.
    Show(RectClose.Get(), true);
    while (!isEXPEnd && !isMoveToMission) {
        co_await engine::NextFrame();
        if (!self) co_return;
    }

    SceneManager::SetForceSceneIndicator(false, VodiVoza::UI::IndicatorFlags::NONE);
    SceneManager::ResetIndicatorFlags();
    if (Indicator* bar = Indicator::singleton.Get()) RunDetached(bar->AnimationFadeInAllIndicator());
    Show(RectMainRoot.Get(), false);
    // Comes last, after the indicator is back and the overlay hidden, so the jump leaves from a
    // restored screen.
    if (isMoveToMission) MoveToMission();
}

engine::Task<void> ControlPerformerEXP::ShowExpUp() {
    engine::Ref<ControlPerformerEXP> self = this;
    const auto user = Global::User();
    Show(RectCurrent.Get(), true);
    int64_t exp = user ? user->PerformerLastEXP : 0;
    int32_t lastLevel = PerformerLevelHelper::GetLevelFromEXP(static_cast<int32_t>(exp));
    const int64_t current = PerformerLevelHelper::GetUserPerformerEXP();
    // Stored before the first wait, so a presentation cut short does not replay the same gain. The
    // old amount lives on in the local `exp`.
    if (user) user->PerformerLastEXP = current;
    int32_t count = 0;
    bool firstRound = true;
    PlayLoop();
    while (true) {
        if (TextCurrentLevel) TextCurrentLevel->SetText(std::to_string(lastLevel));
        if (TextNextLevel) TextNextLevel->SetText(std::to_string(lastLevel + 1));
        const int32_t a = PerformerLevelHelper::GetLastRequiredExpAmount(lastLevel);
        // With no level above there is no range to fill and no reward to show, so the round ends
        // before the bar is touched.
        if (PerformerLevelHelper::IsMaxLevelOver(lastLevel + 1)) {
            Show(RectNextReward.Get(), false);
            break;
        }
        // Started without waiting, so setting up the reward item does not hold back the bar.
        if (const Models::PerformerLevel* next = PerformerLevelHelper::ReleasedLevel(lastLevel + 1); next && ControlItemNextReward)
            RunDetached(ControlItemNextReward->SetupAsync(next->RewardItem, Models::RewardState::LOCK, nullptr));
        Show(RectNextReward.Get(), true);
        const int32_t b = PerformerLevelHelper::GetLastRequiredExpAmount(lastLevel + 1);
        // The fallback of 1 avoids a division by zero when both levels require the same amount.
        const float span = b > a ? static_cast<float>(b - a) : 1.0f;
        const float start = static_cast<float>(exp - a) / span;
        SetBar(start);
        // Say the level spans 100 to 300, the old amount is 150 and the new one 400. The bar runs
        // from 0.25 to 1 and the level rises; if the next level ends at 600, the second round runs
        // from 0 to 100/300, about 0.33. Reaching the boundary exactly counts as a level-up and
        // leaves the new bar at 0.
        const bool levelUp = current >= b;
        const float end = levelUp ? 1.0f : static_cast<float>(current - a) / span;
        // The parts slide in once, after the texts, reward and bar hold their first values; later
        // rounds change them in place.
        if (firstRound) {
            firstRound = false;
            auto slide = AnimationCurrentFadeIn();
            co_await slide;
            if (!self) co_return;
        }
        // Full rounds run at 0.7 × 3 = 2.1 bar lengths a second, about half a second for a whole
        // bar; the last, partial round runs at 0.7.
        auto fill = ExpAnimation(start, end, levelUp ? PERCENT_FORCE_FAST : 1.0f);
        co_await fill;
        if (!self) co_return;
        if (!levelUp) break;
        AnimationLevelUpEffect(count);
        ++count;
        ++lastLevel;
        // The next round starts at the boundary just reached, which makes its start fraction 0.
        exp = b;
    }
    if (AudioSourceLoop) AudioSourceLoop->Pause();
    Show(RectEXPSkip.Get(), false);
}

void ControlPerformerEXP::SetBar(float amount) {
    if (ImageEXP) ImageEXP->SetFillAmount(amount);
    // Rounded down, so 0.996 reads 99% and 100% appears only on a full bar.
    if (TextPercent) TextPercent->SetText(engine::Format(PERCENT_FORMAT, static_cast<int64_t>(std::floor(amount * 100.0f))));
}

engine::Task<void> ControlPerformerEXP::ExpAnimation(float startAmount, float endAmount, float addForce) {
    engine::Ref<ControlPerformerEXP> self = this;
    float amount = startAmount;
    while (amount < endAmount && !isEXPSkip) {
        SetBar(amount);
        amount += engine::Time::DeltaTime() * PERCENT_FORCE * addForce;
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    // Lands exactly on the end, whatever the last frame's step was, and is also the only draw when
    // skip was already pressed.
    SetBar(endAmount);
}

engine::Task<void> ControlPerformerEXP::AnimationCurrentFadeIn() {
    SceneManager::PlaySfx("sfx/sfx_cons_enter_out", 1.0f);
    engine::Sequence both = engine::tweens::NewSequence();
    if (RectLevel) both.Join(engine::tweens::LocalMoveY(*RectLevel, MYLEVEL_POSITION_Y, MOVE_DURATION));
    if (RectNextReward) both.Join(engine::tweens::LocalMoveY(*RectNextReward, NEXT_REWARD_POSITION_Y, MOVE_DURATION));
    both.SetTarget(*this);
    auto done = Wait(both.AsTween());
    co_await done;
}

engine::Task<void> ControlPerformerEXP::AnimationCurrentFadeOut() {
    engine::Sequence both = engine::tweens::NewSequence();
    // Holds the filled bar in view for 0.8 seconds; the level part then leaves with the reward
    // joined to it, 1.15 seconds in total.
    both.AppendInterval(FADEOUT_DELAY);
    if (RectLevel) both.Append(engine::tweens::LocalMoveY(*RectLevel, MYLEVEL_START_POSITION_Y, MOVE_DURATION));
    if (RectNextReward) both.Join(engine::tweens::LocalMoveY(*RectNextReward, NEXT_REWARD_START_POSITION_Y, MOVE_DURATION));
    both.SetTarget(*this);
    auto done = Wait(both.AsTween());
    co_await done;
}

void ControlPerformerEXP::AnimationLevelUpEffect(int32_t count) {
    if (ImageLevelGlowEffect) {
        Show(ImageLevelGlowEffect.Get(), true);
        ResetGlow(ImageLevelGlowEffect.Get());
    }
    // The first level-up has count 0 and plays at 1.0, the third at about 1.17.
    SceneManager::PlaySfx("sfx/sfx_userlevelup", 1.0f + static_cast<float>(count) * ADD_PITCH);
    // The tween is not awaited, so the next level's fill starts while the glow is still fading.
    if (ImageLevelGlowEffect) GrowAndFade(*ImageLevelGlowEffect, true);
    if (ParticleSystemLevel) ParticleSystemLevel->Play();
}

void ControlPerformerEXP::SetHurdleLook(bool active) {
    if (ImageHurdleBox) ImageHurdleBox->SetSprite(active ? SpriteBoxActivate : SpriteBoxDisabled);
    if (TextHurdleCaption) TextHurdleCaption->color = active ? colorHurdleActivate : colorHurdleDisabled;
}

engine::Task<void> ControlPerformerEXP::ShowHurdleMissionClear(int32_t hurdleLevel) {
    ResetGlow(ImageHurdleGlowEffect.Get());
    InitCurrentHurdleMission(hurdleLevel);
    Show(RectHurdle.Get(), true);
    Show(ImageHurdleGlow.Get(), false);
    Show(ImageHurdleGlowEffect.Get(), false);
    SetHurdleLook(false);
    SceneManager::PlaySfx("sfx/sfx_cons_enter_out", 2.0f);

    // Times are absolute, in seconds: the box slides in from 0 to 0.35, lights up at 0.7 with the
    // glow fading until 1.2, and slides out from 2.0 to 2.35. It ends at its start place, from
    // which ShowLockHurdleMission can slide it in again.
    engine::Sequence steps = engine::tweens::NewSequence();
    if (RectHurdle) steps.Insert(0.0f, engine::tweens::LocalMoveY(*RectHurdle, HURDLE_END_POSITION_Y, MOVE_DURATION));
    steps.InsertCallback(0.7f, [this] {
        SceneManager::PlaySfx("sfx/sfx_userlevelup", 1.0f);
        Show(ImageHurdleGlow.Get(), true);
        Show(ImageHurdleGlowEffect.Get(), true);
        SetHurdleLook(true);
        if (ParticleSystemHurdle) ParticleSystemHurdle->Play();
    });
    if (ImageHurdleGlowEffect) steps.Insert(0.7f, GrowAndFade(*ImageHurdleGlowEffect, false));
    if (RectHurdle) steps.Insert(2.0f, engine::tweens::LocalMoveY(*RectHurdle, HURDLE_START_POSITION_Y, MOVE_DURATION));
    steps.SetTarget(*this);
    auto done = Wait(steps.AsTween());
    co_await done;
}

engine::Task<void> ControlPerformerEXP::ShowLockHurdleMission() {
    engine::Ref<ControlPerformerEXP> self = this;
    SceneManager::PlaySfx("sfx/sfx_cons_enter_out", 2.0f);
    // Stays up through both slides and the delay, although the move-to-mission button is already
    // active underneath.
    Show(RectPreventTouch.Get(), true);
    Show(RectHurdle.Get(), true);
    Show(ImageHurdleGlow.Get(), false);
    Show(ImageHurdleGlowEffect.Get(), false);
    Show(ButtonMoveToMission.Get(), true);
    SetHurdleLook(false);
    // The level and reward parts must be gone first, as the hurdle box comes to rest in the same
    // area.
    auto out = AnimationCurrentFadeOut();
    co_await out;
    if (!self) co_return;
    if (RectHurdle) {
        engine::Tween slide = engine::tweens::LocalMoveY(*RectHurdle, HURDLE_END_POSITION_Y, MOVE_DURATION);
        auto in = Wait(slide);
        co_await in;
        if (!self) co_return;
    }
    co_await engine::Delay(HurdleDelay);
    if (!self) co_return;
    Show(RectPreventTouch.Get(), false);
}

void ControlPerformerEXP::InitCurrentHurdleMission(int32_t level) {
    const Models::PerformerHurdleMission* mission = PerformerLevelHelper::GetHudleMissionFromLevel(level);
    if (mission == nullptr) {
        // Dropping the old copy keeps MoveToMission from leading to a mission of another level;
        // the texts are left as they were.
        PerformerHurdleMission.reset();
        return;
    }
    PerformerHurdleMission = *mission;
    if (ControlItemHurdle) RunDetached(ControlItemHurdle->SetupAsync(mission->RewardItem, Models::RewardState::PROCEEDING, nullptr));
    if (TextHurdleMission) TextHurdleMission->SetText(mission->Title());
}

void ControlPerformerEXP::MoveToMission() {
    if (!PerformerHurdleMission) return;
    // Only the first target is passed on, and 0 stands in when the mission lists none.
    const int64_t target = PerformerHurdleMission->TargetIDs.empty() ? 0 : PerformerHurdleMission->TargetIDs.front();
    Helper::MissionHelper::MoveToMissions(PerformerHurdleMission->MissionCategory, target);
}

void ControlPerformerEXP::PlayLoop() {
    // With the effect volume at 0 the loop is never started; otherwise the volume is read once
    // here and not followed while it plays.
    if (!AudioSourceLoop || UserConfigs::Sfx.Value() == 0.0f) return;
    AudioSourceLoop->SetClip(SceneManager::GetCilp("sfx/sfx_wgjs"));
    AudioSourceLoop->SetLoop(true);
    AudioSourceLoop->SetVolume(UserConfigs::Sfx.Value());
    AudioSourceLoop->Play();
}

void ControlPerformerEXP::StopLoop() {
    if (AudioSourceLoop) AudioSourceLoop->Pause();
}

}  // namespace Tonvale::UI

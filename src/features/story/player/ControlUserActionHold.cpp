/*
 * Runs a press-and-hold gauge for a story prompt. The pointer handlers of the chain variant only
 * set IsPress; Update turns it into PressValue each frame and refreshes the display. When the
 * gauge is full, FinishUI raises PressEnd, which freezes the gauge and releases the HoldAction
 * that is waiting on it. PressReady is true only while HoldAction waits, and the touch and fill
 * parts are switched only during that time.
 */
#include "features/story/player/ControlUserActionHold.h"

#include <algorithm>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Util.h"
#include "ui/kit/widgets/AnimationController.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;

namespace {

void SetRectShown(const engine::Ref<engine::RectTransform>& rect, bool shown) {
    if (rect) rect->GetGameObject().SetActive(shown);
}

}  // namespace

engine::Sequence ControlUserActionHold::Burst(engine::Image* round, engine::Image* fill1, engine::Image* fill2) {
    engine::Sequence burst = engine::tweens::NewSequence();
    const std::pair<engine::Image*, float> parts[] = {{round, 6.0f}, {fill1, 6.0f}, {fill2, 4.0f}};
    // Inserted at fixed times, the parts move together: each shrinks until 0.2 s, then grows and
    // fades until 0.9 s. An absent image is skipped without shifting the others.
    for (const auto& part : parts) {
        if (!part.first) continue;
        engine::Transform& transform = part.first->GetGameObject().GetTransform();
        burst.Insert(0.0f, engine::tweens::Scale(transform, 0.8f, 0.2f));
        burst.Insert(0.2f, engine::tweens::Scale(transform, part.second, 0.7f));
        burst.Insert(0.2f, engine::tweens::ColorTo(*part.first, Util::ColorTransparentWhite, 0.7f));
    }
    return burst;
}

void ControlUserActionHold::FinishSound(engine::AudioSource* source, engine::ParticleSystem* particles) {
    // Played through SceneManager and not through `source`, which is stopped next.
    SceneManager::PlaySfx(std::string(FullSound));
    if (source) source->Stop();
    if (particles) particles->loop = false;
}

void ControlUserActionHold::SetFill(float amount) {
    if (ImageFill1) ImageFill1->SetFillAmount(amount);
    if (ImageFill2) ImageFill2->SetFillAmount(amount);
}

engine::Task<void> ControlUserActionHold::Show(ControlScriptItem2 row) {
    SetFill(0.0f);
    IsPress = false;
    PressValue = 0.0f;
    if (TextDescription) TextDescription->SetText(L::Get(row.AssetActionValue1.value_or(std::string())));
    if (engine::RectTransform* rect = engine::RectTransformOf(GetGameObject())) rect->Stretch();
    co_return;
}

engine::Task<void> ControlUserActionHold::HoldAction() {
    PressReady = true;
    co_await engine::WaitUntil([this] { return PressEnd; });
    PressReady = false;
    // Leaves time for the burst started by FinishUI before the prompt's task ends.
    co_await engine::Delay(1.0);
}

void ControlUserActionHold::Update() {
    // Progress comes first, so in the frame that fills the gauge PressValueUI already sees
    // PressEnd and leaves the parts as they are.
    ProgressUpdate();
    PressValueUI();
}

void ControlUserActionHold::ProgressUpdate() {
    if (PressEnd) return;
    const float frame = engine::Time::DeltaTime();
    // With MaxValue 2, pressing fills the gauge in 2 seconds. Letting go drains 4 per second, so a
    // half-full gauge at 1.0 is empty after 0.25 seconds; the value stops at 0.
    if (IsPress) PressValue += frame;
    else PressValue = std::max(0.0f, PressValue - frame * MaxValue * 2.0f);
    // Reached once, since FinishUI sets PressEnd and the check at the top then returns. The fill
    // is still set below, so the gauge ends at exactly 1.
    if (PressValue >= MaxValue) {
        PressValue = MaxValue;
        FinishUI();
    }
    // A MaxValue of 0 or less counts as full, which avoids a division by zero.
    SetFill(MaxValue > 0.0f ? PressValue / MaxValue : 1.0f);
}

void ControlUserActionHold::PressValueUI() {
    if (!PressReady || PressEnd) return;
    // An empty gauge shows the touch part and any progress swaps it for the fill. The particles
    // stop looping only once the gauge has drained, not at the moment of release.
    const bool empty = PressValue <= 0.0f;
    if (empty && ParticleEffect) ParticleEffect->loop = false;
    SetRectShown(RectTouch, empty);
    SetRectShown(RectFill, !empty);
}

void ControlUserActionHold::FinishUI() {
    FinishSound(AduioSource.Get(), ParticleEffect.Get());
    PressEnd = true;
    Burst(ImageRound.Get(), ImageFill1.Get(), ImageFill2.Get());
}

engine::Task<void> ControlUserActionHoldChain::Show(ControlScriptItem2 row) {
    engine::Ref<ControlUserActionHoldChain> self = this;
    if (AnimationChain) AnimationChain->AnimationInit(0.0f, std::string(CTR_USERACTION_HOLD_CHAIN), -1.0f);
    // Stays hidden while the chain closes; PressValueUI can show it once HoldAction sets
    // PressReady.
    SetRectShown(RectTouch, false);
    auto gauge = ControlUserActionHold::Show(row);
    co_await gauge;
    SceneManager::PlaySfx(std::string(ChainOnSound));
    if (AnimationChain) {
        auto close = AnimationChain->Play(1.0f, "", true, nullptr);
        co_await close;
    }
    // The widget may have been destroyed while the chain was closing.
    if (!self) co_return;
    auto hold = HoldAction();
    co_await hold;
}

// Replaces the fixed delay of the base with the chain's fade-out, so the task ends when that
// animation does, or right after the sound if there is none.
engine::Task<void> ControlUserActionHoldChain::HoldAction() {
    PressReady = true;
    co_await engine::WaitUntil([this] { return PressEnd; });
    PressReady = false;
    SceneManager::PlaySfx(std::string(ChainOffSound));
    if (!AnimationChain) co_return;
    auto fade = AnimationChain->ForcePlay(1.0f, std::string(CTR_USERACTION_HOLD_CHAIN_FADEOUT), true, nullptr);
    co_await fade;
}

void ControlUserActionHoldChain::OnPointerDown(engine::PointerEventData& data) {
    // A second finger is ignored during a press, so PointerID keeps naming the finger that started
    // it.
    if (IsPress || PressEnd) return;
    if (AduioSource) {
        AduioSource->SetClip(ClipHoldEnergyGain);
        AduioSource->Play();
    }
    if (ParticleEffect) {
        ParticleEffect->loop = true;
        ParticleEffect->Play();
    }
    IsPress = true;
    PointerID = data.pointerId;
}

void ControlUserActionHoldChain::OnPointerUp(engine::PointerEventData& data) {
    // If finger 1 started the press, lifting finger 2 changes nothing. After PressEnd a release is
    // ignored too, so the loss clip does not play over a finished gauge.
    if (!IsPress || data.pointerId != PointerID || PressEnd) return;
    if (AduioSource) {
        AduioSource->SetClip(ClipHoldEnergyLost);
        AduioSource->Play();
    }
    IsPress = false;
}

}  // namespace Tonvale::UI

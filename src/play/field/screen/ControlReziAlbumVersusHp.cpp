/*
 * Keeps one duel value and shows it as two opposite shares. A hit or miss changes the value by the
 * current stage's limits, then SetUI moves the sliders and, when the lead changes hands, swaps the
 * glow, the icon sizes and the bounce. SetOption replaces the limits without touching the value,
 * so the value can lie outside them when a stage begins.
 */
#include "play/field/screen/ControlReziAlbumVersusHp.h"

#include <algorithm>

#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Tonvale::UI {

namespace {

void VersusHpSetScale(engine::RectTransform* rect, float scale) {
    if (rect != nullptr) rect->SetLocalScale(engine::Vector3{scale, scale, scale});
}

void VersusHpSetActive(engine::RectTransform* rect, bool active) {
    if (rect != nullptr) rect->GetGameObject().SetActive(active);
}

void VersusHpScaleTo(engine::RectTransform* rect, float scale, float duration) {
    if (rect != nullptr) engine::tweens::Scale(*rect, scale, duration);
}

}  // namespace

void ControlReziAlbumVersusHp::InitOption() {
    state = ValueVersusState::NONE;
    currentHpValue = startHpValue;
    VersusHpSetScale(RectMy.Get(), 1.0f);
    VersusHpSetScale(RectRezi.Get(), 1.0f);
    if (SliderHpMy) SliderHpMy->SetValue(halfValue);
    if (SliderHpRezi) SliderHpRezi->SetValue(halfValue);
    minValue = firstOptionMin;
    maxValue = firstOptionMax;
}

void ControlReziAlbumVersusHp::SetOption(int32_t stageNum) {
    switch (stageNum) {
        case 0: minValue = firstOptionMin, maxValue = firstOptionMax; break;
        case 1: minValue = secondOptionMin, maxValue = secondOptionMax; break;
        case 2: minValue = lastOptionMin, maxValue = lastOptionMax; break;
        default: break;
    }
}

void ControlReziAlbumVersusHp::SetHpHitEvent(const ControlIngameNotePanel::NoteHitEventArgs& args) {
    // Below 100 a hit of any grade counts as recovery and adds 2, so 99 becomes 101. No maximum is
    // needed here, since the lowest one is 110.
    if (currentHpValue < startHpValue) {
        currentHpValue += increaseValueInterval * 2.0f;
    } else if (args.GradeIndex == 0) {
        // The guard keeps a value that is already above a newly lowered maximum: 140 carried into
        // a limit of 130 stays 140, where the min alone would cut it to 130.
        if (currentHpValue < maxValue) currentHpValue = std::min(currentHpValue + increaseValueInterval, maxValue);
    } else {
        SetDecreaseHp();
    }
    SetUI();
}

void ControlReziAlbumVersusHp::SetHpMissEvent() {
    SetDecreaseHp();
    SetUI();
}

int32_t ControlReziAlbumVersusHp::GetCurrentValueState() const { return currentHpValue >= startHpValue ? 1 : 0; }

void ControlReziAlbumVersusHp::SetDecreaseHp() {
    // Below the stage's minimum the value creeps up towards it instead of falling.
    if (currentHpValue + increaseValueInterval < minValue)
        currentHpValue += increaseValueInterval;
    else
        currentHpValue = std::max(currentHpValue - decreaseValueInterval, minValue);
}

void ControlReziAlbumVersusHp::SetUI() {
    const float my = currentHpValue / sliderHpValue;
    if (SliderHpMy) SliderHpMy->SetValue(my);
    if (SliderHpRezi) SliderHpRezi->SetValue(1.0f - my);
    // At exactly one half, a value of 100 out of 200, neither branch runs and the last leader
    // keeps its look. Comparing with the state keeps the bounce from restarting at each hit while
    // the lead is unchanged.
    if (my < halfValue && state != ValueVersusState::REZI) {
        VersusHpSetActive(RectGlowMy.Get(), false);
        VersusHpSetActive(RectGlowRezi.Get(), true);
        state = ValueVersusState::REZI;
        AnimationBounce(RectRezi.Get());
        VersusHpScaleTo(RectIconMy.Get(), minIconSize, sizeDuration);
        VersusHpScaleTo(RectIconRezi.Get(), maxIconSize, sizeDuration);
    } else if (my > halfValue && state != ValueVersusState::PLAYER) {
        VersusHpSetActive(RectGlowMy.Get(), true);
        VersusHpSetActive(RectGlowRezi.Get(), false);
        state = ValueVersusState::PLAYER;
        AnimationBounce(RectMy.Get());
        VersusHpScaleTo(RectIconMy.Get(), maxIconSize, sizeDuration);
        VersusHpScaleTo(RectIconRezi.Get(), minIconSize, sizeDuration);
    }
}

void ControlReziAlbumVersusHp::AnimationBounce(engine::RectTransform* leader) {
    // The bounce loops forever, so the old one must be killed before the next starts. Both scales
    // are then reset, because it may have stopped in the middle of a swell.
    if (seq) seq.Kill();
    seq = engine::Sequence();
    VersusHpSetScale(RectMy.Get(), 1.0f);
    VersusHpSetScale(RectRezi.Get(), 1.0f);
    if (leader == nullptr) return;
    seq = engine::tweens::NewSequence();
    // One cycle lasts a second: the leader grows until 0.2, shrinks from 0.3 to 0.7 and rests
    // until 1.0, where the tween of no length only stretches the cycle.
    seq.Insert(0.0f, engine::tweens::Scale(*leader, 1.2f, 0.2f))
        .Insert(0.3f, engine::tweens::Scale(*leader, 1.0f, 0.4f))
        .Insert(1.0f, engine::tweens::Scale(*leader, 1.0f, 0.0f))
        .SetAutoKill(false)
        .SetLoops(-1, engine::LoopType::Restart);
}

void ControlReziAlbumVersusHp::OnDestroy() {
    if (seq) seq.Kill();
}

}  // namespace Tonvale::UI

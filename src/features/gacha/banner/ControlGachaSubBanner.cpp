/*
 * Drives one selectable lottery tab. Setup stores the lottery and the press callback, moves the
 * tab to its hidden x and updates the badge; FadeAnimation later slides it in or out. Awake wires
 * the button to OnClickTabSelf, which calls nobody until Setup has supplied both lottery and
 * callback. Widget references are tested before use, so a tab lacking one skips that part.
 */
#include "features/gacha/banner/ControlGachaSubBanner.h"

#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/gacha/lottery/GachaHelper.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void ControlGachaSubBanner::Awake() {
    if (ButtonSelf) AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickTabSelf(); }));
}

void ControlGachaSubBanner::Setup(Models::Gacha gachaBanner, std::function<void(const Models::Gacha&)> actionButton) {
    currentGacha = std::move(gachaBanner);
    ActionClickButtonSelf = std::move(actionButton);
    if (RectMain) RectMain->SetLocalPosition({HidePositionX, 0.0f, 0.0f});
    RefreshUI();
}

void ControlGachaSubBanner::RefreshUI() {
    if (RectAlarm) RectAlarm->GetGameObject().SetActive(currentGacha && Helper::GachaHelper::IsOneGachaNeedShowAlarm(*currentGacha));
}

void ControlGachaSubBanner::SetSelected(bool selected) {
    if (RectSelected) RectSelected->GetGameObject().SetActive(selected);
}

void ControlGachaSubBanner::FadeAnimation(bool onOff, float delay) {
    // Ends a slide still under way, so that two sequences don't move RectMain against each other.
    seq.Kill();
    if (!RectMain) return;
    seq = engine::tweens::NewSequence();
    seq.SetTarget(*this);
    const float first = onOff ? 0.3f : 0.1f;
    const float second = onOff ? 0.1f : 0.3f;
    seq.Insert(delay, engine::tweens::LocalMoveX(*RectMain, 10.0f, first));
    // Starts where the first move ends: sliding in with delay 0.2, x reaches 10 at 0.5 s and 0 at
    // 0.6 s.
    seq.Insert(delay + first, engine::tweens::LocalMoveX(*RectMain, onOff ? 0.0f : HidePositionX, second));
}

void ControlGachaSubBanner::OnClickTabSelf() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_tab");
    if (ActionClickButtonSelf && currentGacha) ActionClickButtonSelf(*currentGacha);
}

}  // namespace Tonvale::UI

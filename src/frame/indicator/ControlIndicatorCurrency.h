#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "frame/indicator/ControlIndicatorBase.h"

class AnimationController;

namespace Tonvale::UI {

// The right part of the top bar: the four fixed currency slots and the settings button.
class ControlIndicatorCurrency : public ControlIndicatorBase {
public:
    engine::Ref<AnimationController> AnimationCurrency;
    engine::Ref<engine::GameObject> RectSetting;
    bool preventTouchCurrency = false;
    bool preventTouchSetting = false;
    // The objects of the fixed slots.
    engine::Ref<engine::GameObject> ControlCurrencyFragment;
    engine::Ref<engine::GameObject> ControlCurrencyDarkmatter;
    engine::Ref<engine::GameObject> ControlCurrencyEnergyGreen;
    engine::Ref<engine::GameObject> ControlCurrencyVeziraDovova;

    // Taps are ignored while blocked or while the fade plays.
    bool PreventTouchCurrency() { return preventTouchCurrency || FadePlaying(); }
    bool PreventTouchSetting() { return preventTouchSetting || FadePlaying(); }
    void SetPreventTouchCurrency(bool value) { preventTouchCurrency = value; }
    void SetPreventTouchSetting(bool value) { preventTouchSetting = value; }

    void SetIndicatorFlags(VodiVoza::UI::IndicatorFlags indicatorFlags) override;
    // The fade clip forward or backward; the part stays active either way.
    engine::Task<void> AnimateFadeIn() override;
    engine::Task<void> AnimateFadeOut() override;

private:
    engine::Task<void> PlayCurrencyFade(float speed);
    bool FadePlaying();
};

}  // namespace Tonvale::UI

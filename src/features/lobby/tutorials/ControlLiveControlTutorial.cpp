/*
 * Demonstrates setting controls by moving them from animation events. One event shows an option
 * page, another starts that page's tween sequence, and the sequences share a single member, so a
 * new demonstration replaces the last. Changing step or ending the tutorial also stops it.
 * InitTutorial sets the values that each demonstration returns to, so the two must be kept in
 * agreement.
 */
#include "features/lobby/tutorials/ControlLiveControlTutorial.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "features/lobby/tutorials/ControlDemonstrationTweens.h"
#include "features/lobby/tutorials/ControlSettingNotePanelUI.h"

namespace Tonvale::UI {

namespace {

void LiveControlSetSlider(engine::Slider* slider, float value) {
    if (slider) slider->SetValue(value);
}

void LiveControlSetToggle(engine::Toggle* toggle, bool on) {
    if (toggle) toggle->SetIsOn(on);
}

// The toggle goes off at `at` and on again half a second later.
void LiveControlBlinkToggle(engine::Sequence& sequence, engine::Toggle* toggle, float at) {
    // The callbacks run later, so they hold a Ref and not the raw pointer; LiveControlSetToggle
    // ignores an empty one.
    engine::Ref<engine::Toggle> target(toggle);
    sequence.InsertCallback(at, [target] { LiveControlSetToggle(target.Get(), false); });
    sequence.InsertCallback(at + 0.5f, [target] { LiveControlSetToggle(target.Get(), true); });
}

// The slider goes to 1 at `at` and back to 0.5 half a second later.
void LiveControlSwingSlider(engine::Sequence& sequence, engine::Slider* slider, float at, float high = 1.0f, float rest = 0.5f) {
    // With at = 1.0 the slider moves out from 1.0 to 1.4, rests for 0.1 s, and moves back from 1.5
    // to 1.9. Swings one second apart therefore do not overlap.
    DemonstrationSliderTo(sequence, slider, at, high, ControlLiveControlTutorial::SliderMoveSeconds);
    DemonstrationSliderTo(sequence, slider, at + 0.5f, rest, ControlLiveControlTutorial::SliderMoveSeconds);
}

}  // namespace

void ControlLiveControlTutorial::RegisterClipEvents() {
    // Keeps the base's own clip events alongside the ones added here.
    ControlTimedStepTutorial::RegisterClipEvents();
    RegisterAnimationMethod("ShineEnable", [this](const engine::AnimationEventArgument& argument) { ShineEnable(argument.intParameter); });
    RegisterAnimationMethod("RightOptionPanelOnOff",
                            [this](const engine::AnimationEventArgument& argument) { RightOptionPanelOnOff(argument.intParameter); });
    RegisterAnimationMethod("TweenChangePanelOption", [this](const engine::AnimationEventArgument&) { TweenChangePanelOption(); });
    RegisterAnimationMethod("TweenChangeSoundOption", [this](const engine::AnimationEventArgument&) { TweenChangeSoundOption(); });
    RegisterAnimationMethod("TweenChangeVisualOption", [this](const engine::AnimationEventArgument&) { TweenChangeVisualOption(); });
    RegisterAnimationMethod("TweenChangeETCOption", [this](const engine::AnimationEventArgument&) { TweenChangeETCOption(); });
}

void ControlLiveControlTutorial::InitTutorial() {
    // The overlay is shown even when there is no settings panel to prepare.
    if (RectTutorial) RectTutorial->SetActive(true);
    if (!UI) return;
    // 0.5 is the default rest value of LiveControlSwingSlider, so these sliders end a full swing
    // where they began.
    for (engine::Slider* slider : {UI->SliderPanelWidth.Get(), UI->SliderVisualGradeLine.Get(), UI->SliderSystemGradeLine.Get(),
                                   UI->SliderGameSound.Get(), UI->SliderVibrate.Get(), UI->SliderVibrateLong.Get()})
        LiveControlSetSlider(slider, 0.5f);
    // This one rests at 1, matching the visual demonstration, which dips it to 0 and brings it
    // back.
    LiveControlSetSlider(UI->SliderPanelBaseAlpah.Get(), 1.0f);
    // Blinking turns a toggle off and then on, so each has to start on for the change to be seen.
    for (engine::Toggle* toggle : {UI->ToggleCharmingSFX.Get(), UI->TogglePanelLazer.Get(), UI->TogglePanelLight.Get(),
                                   UI->ToggleHitEffect.Get(), UI->ToggleBackgroundEffect.Get(), UI->TogglePanelAstralline.Get(),
                                   UI->ToggleFancyEffect.Get(), UI->ToggleShowPlusMinus.Get(), UI->ToggleShowPageSpeed.Get(),
                                   UI->ToggleSideTouch.Get()})
        LiveControlSetToggle(toggle, true);
}

void ControlLiveControlTutorial::SetStep(int index) {
    // Stopped before the base changes step, so the old page's demonstration does not run on into
    // the new step.
    SeqTween.Kill();
    ControlTimedStepTutorial::SetStep(index);
}

void ControlLiveControlTutorial::ShineEnable(int index) {
    // An index outside the list, such as -1, matches no entry and turns all the shines off.
    for (std::size_t i = 0; i < ShineList.size(); ++i)
        if (ShineList[i]) ShineList[i]->SetActive(static_cast<int>(i) == index);
}

void ControlLiveControlTutorial::RightOptionPanelOnOff(int index) {
    if (!UI) return;
    for (std::size_t i = 0; i < UI->RectOptionUI.size(); ++i)
        if (UI->RectOptionUI[i]) UI->RectOptionUI[i]->GetGameObject().SetActive(static_cast<int>(i) == index);
    // Tabs are looped apart from the pages, so the two lists may differ in length. An index that
    // matches no tab gives each of them the off sprite.
    for (std::size_t i = 0; i < UI->ImageOptionUiBG.size(); ++i)
        if (UI->ImageOptionUiBG[i]) UI->ImageOptionUiBG[i]->SetSprite(static_cast<int>(i) == index ? UI->SpriteButtonOn : UI->SpriteButtonOff);
}

// The reference returned is to the member itself, so what callers insert belongs to the sequence
// that SetStep and TutorialEnd kill.
engine::Sequence& ControlLiveControlTutorial::NewDemonstration() {
    SeqTween.Kill();
    SeqTween = engine::tweens::NewSequence();
    return SeqTween;
}

void ControlLiveControlTutorial::TweenChangePanelOption() {
    // Called before the UI test, so the previous demonstration stops even when there is no panel.
    engine::Sequence& sequence = NewDemonstration();
    if (!UI) return;
    // The three swings start at 0, 1 and 2 s, and the last is back at rest at 2.9 s.
    LiveControlSwingSlider(sequence, UI->SliderPanelWidth.Get(), 0.0f);
    LiveControlSwingSlider(sequence, UI->SliderSystemGradeLine.Get(), 1.0f);
    LiveControlSwingSlider(sequence, UI->SliderVisualGradeLine.Get(), 2.0f);
}

void ControlLiveControlTutorial::TweenChangeSoundOption() {
    engine::Sequence& sequence = NewDemonstration();
    if (!UI) return;
    LiveControlSwingSlider(sequence, UI->SliderGameSound.Get(), 0.0f);
    LiveControlSwingSlider(sequence, UI->SliderVibrate.Get(), 1.0f);
    LiveControlSwingSlider(sequence, UI->SliderVibrateLong.Get(), 2.0f);
    // The last swing ends at 2.9 s, so the toggle goes off at 3.2 s with the sliders still, and on
    // again at 3.7 s.
    LiveControlBlinkToggle(sequence, UI->ToggleCharmingSFX.Get(), 3.2f);
}

void ControlLiveControlTutorial::TweenChangeVisualOption() {
    engine::Sequence& sequence = NewDemonstration();
    if (!UI) return;
    // High is 0 and rest is 1 here, so the swing goes down first and then returns to full.
    LiveControlSwingSlider(sequence, UI->SliderPanelBaseAlpah.Get(), 0.0f, 0.0f, 1.0f);
    float at = 1.2f;
    for (engine::Toggle* toggle : {UI->TogglePanelLazer.Get(), UI->TogglePanelLight.Get(), UI->ToggleHitEffect.Get(),
                                   UI->ToggleBackgroundEffect.Get(), UI->TogglePanelAstralline.Get(), UI->ToggleFancyEffect.Get()}) {
        LiveControlBlinkToggle(sequence, toggle, at);
        // The six toggles start at 1.2, 2.2 and so on to 6.2 s, and the last is on again at about
        // 6.7 s, inside the 8 s between this step and the next. A missing toggle still uses up its
        // second.
        at += 1.0f;
    }
}

void ControlLiveControlTutorial::TweenChangeETCOption() {
    engine::Sequence& sequence = NewDemonstration();
    if (!UI) return;
    // The blinks are a second apart and each lasts half a second, so one toggle is back on before
    // the next goes off.
    LiveControlBlinkToggle(sequence, UI->ToggleShowPlusMinus.Get(), 0.2f);
    LiveControlBlinkToggle(sequence, UI->ToggleShowPageSpeed.Get(), 1.2f);
    LiveControlBlinkToggle(sequence, UI->ToggleSideTouch.Get(), 2.2f);
}

void ControlLiveControlTutorial::TutorialEnd() {
    // The tweens are killed and the overlay and shines hidden before the base ends the tutorial.
    SeqTween.Kill();
    if (RectTutorial) RectTutorial->SetActive(false);
    for (const engine::Ref<engine::GameObject>& shine : ShineList)
        if (shine) shine->SetActive(false);
    ControlTimedStepTutorial::TutorialEnd();
}

}  // namespace Tonvale::UI

/*
 * Demonstrates the sticker controls by moving a sample sticker and the settings sliders along one
 * tween sequence. PlayTutorial resets the step and the sliders and starts the clip, and an event
 * on the clip then calls TweenControlSticker. SeqControlSticker is the shared state: it is killed
 * before a jump, before a rebuild and at the end, so two demonstrations never pull at the same
 * sticker.
 */
#include "features/lobby/tutorials/ControlStickerTutorial.h"

#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "features/lobby/tutorials/ControlDemonstrationTweens.h"
#include "features/lobby/tutorials/ControlSettingNotePanelUI.h"

namespace Tonvale::UI {

// The string is the function name that a clip event must carry to start the demonstration.
void ControlStickerTutorial::RegisterClipEvents() {
    ControlTimedStepTutorial::RegisterClipEvents();
    RegisterAnimationMethod("TweenControlSticker", [this](const engine::AnimationEventArgument&) { TweenControlSticker(); });
}

// Calls ControlTutorialAnimation directly and so passes over the ControlTimedStepTutorial
// override, which is why the lift into the touch root is repeated here.
engine::Task<void> ControlStickerTutorial::PlayTutorial(bool fadeIndicator, bool autoClose) {
    LiftSelfIntoTouchRoot();
    CurrentStep = 0;
    InitTutorial();
    return ControlTutorialAnimation::PlayTutorial(fadeIndicator, autoClose);
}

// The sequence also ends on these slider values, so a replay starts from the picture the last one
// left.
void ControlStickerTutorial::InitTutorial() {
    if (!UI) return;
    if (UI->SliderStickerScale) UI->SliderStickerScale->SetValue(1.0f);
    if (UI->SliderStickerRotation) UI->SliderStickerRotation->SetValue(0.0f);
    if (UI->SliderStickerAlpha) UI->SliderStickerAlpha->SetValue(0.0f);
}

// Kills the sequence before the jump, or its tweens would go on moving the sticker at the new time
// point.
void ControlStickerTutorial::SetStep(int index) {
    SeqControlSticker.Kill();
    JumpToStepTime(index, StepTimes);
}

void ControlStickerTutorial::TweenControlSticker() {
    SeqControlSticker.Kill();
    SeqControlSticker = engine::tweens::NewSequence();
    engine::Sequence& sequence = SeqControlSticker;
    if (engine::GameObject* sticker = MoveObject(0)) {
        engine::Transform& place = sticker->GetTransform();
        // Moves start every 0.5 s and last 0.4 s, leaving 0.1 s of rest between them. The last one
        // ends at 3.9 s.
        sequence.Insert(0.0f, engine::tweens::LocalMoveX(place, -100.0f, MoveSeconds));
        sequence.Insert(0.5f, engine::tweens::LocalMoveX(place, 0.0f, MoveSeconds));
        sequence.Insert(1.0f, engine::tweens::Scale(place, 0.75f, MoveSeconds));
        sequence.Insert(1.5f, engine::tweens::Scale(place, 1.0f, MoveSeconds));
        sequence.Insert(2.0f, engine::tweens::LocalRotate(place, {0.0f, 0.0f, 180.0f}, MoveSeconds, engine::RotateMode::FastBeyond360));
        sequence.Insert(2.5f, engine::tweens::LocalRotate(place, {0.0f, 0.0f, 0.0f}, MoveSeconds, engine::RotateMode::FastBeyond360));
    }
    if (UI) {
        // Start times match the sticker's own moves, but the values are set apart: the slider goes
        // to 0.5 while the sticker shrinks to 0.75.
        DemonstrationSliderTo(sequence, UI->SliderStickerScale.Get(), 1.0f, 0.5f, MoveSeconds);
        DemonstrationSliderTo(sequence, UI->SliderStickerScale.Get(), 1.5f, 1.0f, MoveSeconds);
        DemonstrationSliderTo(sequence, UI->SliderStickerRotation.Get(), 2.0f, 0.5f, MoveSeconds);
        DemonstrationSliderTo(sequence, UI->SliderStickerRotation.Get(), 2.5f, 0.0f, MoveSeconds);
        DemonstrationSliderTo(sequence, UI->SliderStickerAlpha.Get(), 3.0f, 0.5f, MoveSeconds);
        DemonstrationSliderTo(sequence, UI->SliderStickerAlpha.Get(), 3.5f, 0.0f, MoveSeconds);
    }
    if (ImageTutorialSticker) {
        // The image fades to alpha 0.5 as the alpha slider rises to 0.5, so slider value 0 stands
        // for an opaque sticker.
        sequence.Insert(3.0f, engine::tweens::ColorTo(*ImageTutorialSticker, engine::Color{1.0f, 1.0f, 1.0f, 0.5f}, MoveSeconds));
        sequence.Insert(3.5f, engine::tweens::ColorTo(*ImageTutorialSticker, engine::Color::White(), MoveSeconds));
    }
}

void ControlStickerTutorial::TutorialEnd() {
    SeqControlSticker.Kill();
    ControlTimedStepTutorial::TutorialEnd();
}

}  // namespace Tonvale::UI

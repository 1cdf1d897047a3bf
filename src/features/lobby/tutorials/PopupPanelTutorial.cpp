/*
 * Runs the tutorial clip as a background task and lets the buttons jump it between fixed times. As
 * the clip plays, its named events call the step methods, which spawn the demo notes. The buttons
 * go through SetStep, which clears those notes before moving the clip. Closing has a single path:
 * PlayTutorialCore waits for the clip's task and then calls Close, so skipping and ending act on
 * the tutorial control rather than on the popup.
 */
#include "features/lobby/tutorials/PopupPanelTutorial.h"

#include <array>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/reactive/Observable.h"
#include "features/lobby/tutorials/ControlPanelNoteEditor.h"
#include "ui/kit/tutorial/ControlTutorialAnimation.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;

namespace {

// The clip's time of each step, by step index.
constexpr std::array<float, PopupPanelTutorial::MaxStep + 1> PanelTutorialStepTimes = {
    PopupPanelTutorial::WaitStep,          PopupPanelTutorial::StepShortNoteTouch,    PopupPanelTutorial::StepPerfectGreatGood,
    PopupPanelTutorial::StepLongNoteTouch, PopupPanelTutorial::StepLongNoteKeepTouch, PopupPanelTutorial::StepSlideNote,
    PopupPanelTutorial::StepEnd};

}  // namespace

void PopupPanelTutorial::Awake() {
    if (ButtonBefore) {
        // CurrentStep starts at 0, where there is no earlier step; SetStep shows the button again
        // for an index above 0.
        ButtonBefore->GetGameObject().SetActive(false);
        AddSubscription(ButtonBefore->OnClickAsObservable().Subscribe([this](const engine::Unit&) { ClickButtonBeforeStep(); }));
    }
    if (ButtonNext) AddSubscription(ButtonNext->OnClickAsObservable().Subscribe([this](const engine::Unit&) { ClickButtonNextStep(); }));
    // The clip's events reach the tutorial's object; the steps' names are this popup's.
    if (PanelTutorialAnimation) {
        const std::pair<const char*, void (PopupPanelTutorial::*)()> events[] = {
            {"StepShortNoteTouchEvent", &PopupPanelTutorial::StepShortNoteTouchEvent},
            {"StepPerfectGreatGoodEvent", &PopupPanelTutorial::StepPerfectGreatGoodEvent},
            {"StepLongNoteTouchEvent", &PopupPanelTutorial::StepLongNoteTouchEvent},
            {"StepLongNoteKeepTouchEvent", &PopupPanelTutorial::StepLongNoteKeepTouchEvent},
            {"StepSlideEvent", &PopupPanelTutorial::StepSlideEvent}};
        // The handlers keep a Ref and test it at each event instead of holding a bare this. The
        // method pointer is copied into each handler because the events array is local to this
        // block.
        engine::Ref<PopupPanelTutorial> self = this;
        for (const auto& [name, step] : events) {
            PanelTutorialAnimation->RegisterAnimationMethod(name, [self, method = step](const engine::AnimationEventArgument&) {
                if (self) (self.Get()->*method)();
            });
        }
    }
}

engine::Task<void> PopupPanelTutorial::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPanelTutorial>>) {
    if (PanelTutorialAnimation) PanelTutorialAnimation->isPauseSkipPopup = false;
    UserConfigs::TutorialPanel.SetValue(true);
    // The clip is started without being awaited, so setup finishes while it plays. The setting
    // above is already true by then, even if the player skips.
    LoomTaskExtension::Run(PlayTutorial(), LoomTaskLevel::LEVEL_0);
    co_return;
}

engine::Task<void> PopupPanelTutorial::PlayTutorial() { return PlayTutorialCore(engine::Ref<PopupPanelTutorial>(this)); }

// Static with the Ref as a parameter, so the coroutine keeps its own copy across the wait and can
// test it again before closing. Without a tutorial control there is nothing to wait for and the
// popup closes at once.
engine::Task<void> PopupPanelTutorial::PlayTutorialCore(engine::Ref<PopupPanelTutorial> self) {
    if (!self) co_return;
    if (engine::Ref<ControlTutorialAnimation> tutorial = self->PanelTutorialAnimation) {
        co_await tutorial->PlayTutorial(false, false);
    }
    if (self) self->Close();
}

// Does not close the popup directly; it starts the skip, and the close follows once the awaited
// clip task finishes.
void PopupPanelTutorial::ClosePopup() {
    if (!PanelTutorialAnimation || PanelTutorialAnimation->isShowSkipYesNo) return;
    LoomTaskExtension::Run(PanelTutorialAnimation->SkipTutorial(), LoomTaskLevel::LEVEL_0);
}

void PopupPanelTutorial::SetStep(int index) {
    if (ButtonBefore) ButtonBefore->GetGameObject().SetActive(index > 0);
    // Clearing comes before the range check, so stepping past the end also empties the lanes.
    // Index 4 then moves the clip to 14 seconds, while 7 leaves its time alone.
    if (PanelNoteEditor) PanelNoteEditor->ClearAllNote();
    if (index < 0 || index > MaxStep) return;
    if (PanelTutorialAnimation && PanelTutorialAnimation->AnimationTutorial)
        PanelTutorialAnimation->AnimationTutorial->SetCurrentAnimationTime(PanelTutorialStepTimes[static_cast<std::size_t>(index)]);
}

void PopupPanelTutorial::ClickButtonNextStep() {
    ++CurrentStep;
    // From step 6, next makes CurrentStep 7, which ends the tutorial; SetStep(7) then clears the
    // notes without moving the clip.
    if (CurrentStep > MaxStep && PanelTutorialAnimation) PanelTutorialAnimation->TutorialEnd();
    SetStep(CurrentStep);
}

void PopupPanelTutorial::ClickButtonBeforeStep() {
    // There is no lower check here: SetStep hides this button at step 0 and does not move the clip
    // for a negative index.
    --CurrentStep;
    SetStep(CurrentStep);
}

// ---- Step events ----

void PopupPanelTutorial::StepShortNoteTouchEvent() {
    if (!PanelNoteEditor) return;
    PanelNoteEditor->SpawnShortNoteTouch(0, 1.0f, true, 0.0f);
    PanelNoteEditor->SpawnShortNoteTouch(2, 1.5f, true, 0.0f);
    PanelNoteEditor->SpawnShortNoteTouch(4, 2.0f, true, 0.0f);
}

void PopupPanelTutorial::StepPerfectGreatGoodEvent() {
    if (!PanelNoteEditor) return;
    // In each call the second and last arguments add up to an even half-step: 1.0, 1.57 - 0.07 =
    // 1.5, 2.13 - 0.13 = 2.0, 2.43 + 0.07 = 2.5 and 2.87 + 0.13 = 3.0. Changing one without the
    // other breaks that spacing.
    PanelNoteEditor->SpawnShortNoteTouch(0, 1.0f, true, 0.0f);
    PanelNoteEditor->SpawnShortNoteTouch(1, 1.57f, true, -0.07f);
    PanelNoteEditor->SpawnShortNoteTouch(2, 2.13f, true, -0.13f);
    PanelNoteEditor->SpawnShortNoteTouch(3, 2.43f, true, 0.07f);
    PanelNoteEditor->SpawnShortNoteTouch(4, 2.87f, true, 0.13f);
}

void PopupPanelTutorial::StepLongNoteTouchEvent() {
    if (PanelNoteEditor) PanelNoteEditor->SpawnLongNoteTouch(2, 1.0f, 1.0f, true, 0.0f);
}

void PopupPanelTutorial::StepLongNoteKeepTouchEvent() {
    if (PanelNoteEditor) PanelNoteEditor->SpawnLongNoteTouch(2, 0.5f, 1.0f, true, 0.0f);
}

void PopupPanelTutorial::StepSlideEvent() {
    if (!PanelNoteEditor) return;
    // Each lane's value is 0.125 above the one before, so lane 0 gets 1.0 and lane 4 gets 1.0 +
    // 0.5 = 1.5.
    for (int lane = 0; lane < ControlPanelNoteEditor::LaneCount; ++lane)
        PanelNoteEditor->SpawnShortNoteTouch(lane, 1.0f + 0.125f * static_cast<float>(lane), true, 0.0f);
}

}  // namespace Tonvale::UI

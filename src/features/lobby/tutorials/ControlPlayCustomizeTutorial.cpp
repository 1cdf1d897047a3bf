/*
 * Leads the player through a settings popup with a clip, where some steps switch the popup's
 * panel. SetStep maps a step index to a clip time; a change step also starts an asynchronous
 * switch and raises isSettingChanging, which blocks the next button. When the switch is done, the
 * task itself advances CurrentStep and jumps the clip. PlayTutorial has to note the open panel
 * before the first step runs, because the end restores it.
 */
#include "features/lobby/tutorials/ControlPlayCustomizeTutorial.h"

#include "frame/tasks/LoomTask.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using PanelSettingType = PopupPlayCustomize::PanelSettingType;

void ControlPlayCustomizeTutorial::InitUI() {
    MaxStep = static_cast<int>(TutorialStepType::StepDetail_3);
    ControlStepTutorial::InitUI();
}

engine::Task<void> ControlPlayCustomizeTutorial::PlayTutorial(bool fadeIndicator, bool autoClose) {
    if (PopupGlobalPanelSetting) lastPanelSetting = PopupGlobalPanelSetting->currentPanelSettingType;
    LiftSelfIntoTouchRoot();
    return ControlStepTutorial::PlayTutorial(fadeIndicator, autoClose);
}

void ControlPlayCustomizeTutorial::ClickButtonNextStep() {
    if (isSettingChanging) return;
    ControlStepTutorial::ClickButtonNextStep();
}

void ControlPlayCustomizeTutorial::ChangeStep(float seconds, PanelSettingType setting) {
    ObjectMoveEventRoot(0);
    JumpToTime(seconds);
    // If SetStep comes again while the switch runs, the clip jumps back but no second task starts.
    // Each task adds 1 to CurrentStep, so two would skip a step.
    if (isSettingChanging) return;
    isSettingChanging = true;
    LoomTaskExtension::Run(ChangePanelSetting(setting));
}

void ControlPlayCustomizeTutorial::SetStep(int index) {
    ControlStepTutorial::SetStep(index);
    switch (static_cast<TutorialStepType>(index)) {
        // The labels are enum values; the arguments are the float constants of the same names, in
        // seconds.
        case TutorialStepType::StepWait: JumpToTime(StepWait); break;
        case TutorialStepType::StepChangePlaySkin: ChangeStep(StepChangePlaySkin, PanelSettingType::PLAYSKIN); break;
        case TutorialStepType::StepPlaySkin_1: JumpToTime(StepPlaySkin_1); break;
        case TutorialStepType::StepPlaySkin_2: JumpToTime(StepPlaySkin_2); break;
        case TutorialStepType::StepChangeSticker: ChangeStep(StepChangeSticker, PanelSettingType::STICKER); break;
        case TutorialStepType::StepSticker_1: JumpToTime(StepSticker_1); break;
        case TutorialStepType::StepSticker_2: JumpToTime(StepSticker_2); break;
        case TutorialStepType::StepChangeDetail: ChangeStep(StepChangeDetail, PanelSettingType::DETAIL); break;
        case TutorialStepType::StepDetail_1: JumpToTime(StepDetail_1); break;
        case TutorialStepType::StepDetail_2:
            ObjectMoveEventRoot(1);
            JumpToTime(StepDetail_2);
            break;
        case TutorialStepType::StepDetail_3:
            ObjectReturnLastParent(1);
            JumpToTime(StepDetail_3);
            break;
        default: break;
    }
}

engine::Task<void> ControlPlayCustomizeTutorial::ChangePanelSetting(PanelSettingType setting) {
    // The coroutine is static and takes a Ref, so its frame holds a reference it can test after a
    // wait; a member coroutine would hold a bare `this`.
    return ChangePanelSettingCore(engine::Ref<ControlPlayCustomizeTutorial>(this), setting);
}

engine::Task<void> ControlPlayCustomizeTutorial::ChangePanelSettingCore(engine::Ref<ControlPlayCustomizeTutorial> self,
                                                                         PanelSettingType setting) {
    if (!self) co_return;
    if (engine::Ref<PopupPlayCustomize> popup = self->PopupGlobalPanelSetting) {
        auto changed = popup->ChangeSetting(setting);
        co_await changed;
    }
    // The component may have been destroyed during the wait, so it is tested again before use.
    if (!self) co_return;
    self->isSettingChanging = false;
    // Moves on without SetStep, for example from step 1 to 2, so returning object 0 and jumping
    // the clip, there to 2.5 s, have to be done here.
    ++self->CurrentStep;
    self->ObjectReturnLastParent(0);
    switch (setting) {
        case PanelSettingType::PLAYSKIN: self->JumpToTime(StepPlaySkin_1); break;
        case PanelSettingType::STICKER: self->JumpToTime(StepSticker_1); break;
        case PanelSettingType::DETAIL: self->JumpToTime(StepDetail_1); break;
    }
}

void ControlPlayCustomizeTutorial::TutorialEnd() { LoomTaskExtension::Run(PanelSettingTutorialEnd()); }

engine::Task<void> ControlPlayCustomizeTutorial::PanelSettingTutorialEnd() {
    return PanelSettingTutorialEndCore(engine::Ref<ControlPlayCustomizeTutorial>(this));
}

engine::Task<void> ControlPlayCustomizeTutorial::PanelSettingTutorialEndCore(engine::Ref<ControlPlayCustomizeTutorial> self) {
    if (!self) co_return;
    if (engine::Ref<PopupPlayCustomize> popup = self->PopupGlobalPanelSetting) {
        auto restored = popup->ChangeSetting(self->lastPanelSetting);
        co_await restored;
    }
    // The base is named outright because a plain virtual call would land in this class's
    // TutorialEnd and start the ending again. It runs only after the panel is back.
    if (self) self->ControlStepTutorial::TutorialEnd();
}

}  // namespace Tonvale::UI

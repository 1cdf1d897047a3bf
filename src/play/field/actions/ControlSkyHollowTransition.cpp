/*
 * Runs one picture step per call: IngameAction puts the rect under a layer chosen by the step,
 * looks up the step's pivot record, hands it to one or two effects and awaits them. Steps with two
 * pictures go through ShowBothTransitions, which starts the second after a delay. StopAction and
 * PlayAgain flip the pause flag that this delay reads and pass the call on to both effects. The
 * object can be destroyed while a coroutine is suspended, so the coroutines hold a Ref to it and
 * test that before they touch members after a wait.
 */
#include "play/field/actions/ControlSkyHollowTransition.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "frame/tasks/LoomTask.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/actions/ActionPivots.h"
#include "play/field/actions/ControlTransitionEffectSkyHollow.h"
#include "play/field/actions/UnpausedWait.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "ui/kit/screen/ResolutionRectScale.h"

namespace Tonvale::UI {

engine::Task<void> ControlSkyHollowTransition::IngameAction(engine::Ref<ControlIngameNotePanel> notePanel, int32_t paramB) {
    engine::Ref<ControlSkyHollowTransition> self(this);
    const auto step = static_cast<Skyhollow_Transition>(paramB);
    ControlGamePlayUI* ui = notePanel ? notePanel->controlGamePlayUI.Get() : nullptr;
    engine::RectTransform* parent = nullptr;
    // The range test leans on the enum's order: values from 0 up to this step go behind the field.
    // A step outside both branches, or a missing panel, leaves the parent null.
    if (ui && paramB >= 0 && paramB <= static_cast<int32_t>(Skyhollow_Transition::SHOW_11_THE_OLD_COUPLE))
        parent = ui->RectViewportBack.Get();
    else if (ui && step == Skyhollow_Transition::SHOW_12_13_YOUNG_COUPLE)
        parent = ui->RectComboFront.Get();
    PlaceActionRect(RectSelf.Get(), parent);
    const SkyhollowActionPivot pivot = FindActionPivot(ActionPivotList, step);
    switch (step) {
        case Skyhollow_Transition::SHOW_03_FIRST_ASK_OUT:
        case Skyhollow_Transition::SHOW_04_HORSE_RIDING:
        case Skyhollow_Transition::SHOW_05_WEDDING:
        case Skyhollow_Transition::SHOW_10_ROCKET_AND_LIGHTHOUSE:
        case Skyhollow_Transition::SHOW_11_THE_OLD_COUPLE:
            // Tested before the object is activated, so a step that lacks its effect ends without
            // changing what is on screen.
            if (!ControlTransitionEffect1) co_return;
            ControlTransitionEffect1->Setup(pivot, false);
            GetGameObject().SetActive(true);
            co_await ControlTransitionEffect1->Show();
            break;
        case Skyhollow_Transition::SHOW_07_08_RIVER_AND_PIANO:
            if (!ControlTransitionEffect1 || !ControlTransitionEffect2) co_return;
            ControlTransitionEffect1->Setup(pivot, false);
            ControlTransitionEffect2->Setup(pivot, true);
            GetGameObject().SetActive(true);
            co_await ShowBothTransitions(WaitInterval2);
            break;
        case Skyhollow_Transition::HIDE_All: co_await HideAll(); break;
        case Skyhollow_Transition::SHOW_12_13_YOUNG_COUPLE:
            if (!ControlTransitionEffect1 || !ControlTransitionEffect2) co_return;
            ControlTransitionEffect1->Setup(pivot, false);
            ControlTransitionEffect2->Setup(pivot, true);
            // Both effects were tested above, so only the scaler, which an effect may lack, needs
            // a check here.
            for (ControlTransitionEffectSkyHollow* effect : {ControlTransitionEffect1.Get(), ControlTransitionEffect2.Get()})
                if (effect->ResolutionRectScale) effect->ResolutionRectScale->SetEnabled(true);
            GetGameObject().SetActive(true);
            co_await ShowBothTransitions(WaitInterval3);
            // Effect 1 stays active while effect 2 comes in and is switched off only after
            // ShowBothTransitions returns.
            if (self && ControlTransitionEffect1) ControlTransitionEffect1->GetGameObject().SetActive(false);
            break;
        default: break;
    }
}

engine::Task<void> ControlSkyHollowTransition::ShowBothTransitions(float seconds) {
    engine::Ref<ControlSkyHollowTransition> self(this);
    // Started without being awaited, so the delay counts from the start of effect 1 and not from
    // its end.
    VodiVoza::LoomTaskExtension::Run(ControlTransitionEffect1->Show());
    // The wait gets the address of the flag, so a pause can hold it midway: a 2 s wait paused for
    // 5 s lets effect 2 start 7 s after effect 1.
    co_await WaitUnpausedSeconds(self, &pause, seconds);
    if (!self || !ControlTransitionEffect2) co_return;
    co_await ControlTransitionEffect2->Show();
}

engine::Task<void> ControlSkyHollowTransition::HideAll() {
    engine::Ref<ControlSkyHollowTransition> self(this);
    // Effect 2 is active only if a step with two pictures used it. Its Hide is not awaited; the
    // end of effect 1's Hide decides when the whole object goes off.
    if (ControlTransitionEffect2 && ControlTransitionEffect2->GetGameObject().ActiveSelf())
        VodiVoza::LoomTaskExtension::Run(ControlTransitionEffect2->Hide());
    if (ControlTransitionEffect1) co_await ControlTransitionEffect1->Hide();
    if (self) GetGameObject().SetActive(false);
}

void ControlSkyHollowTransition::StopAction() {
    pause = true;
    for (ControlTransitionEffect* effect : {static_cast<ControlTransitionEffect*>(ControlTransitionEffect1.Get()),
                                            static_cast<ControlTransitionEffect*>(ControlTransitionEffect2.Get())})
        if (effect) effect->PauseAction();
}

void ControlSkyHollowTransition::PlayAgain() {
    pause = false;
    for (ControlTransitionEffect* effect : {static_cast<ControlTransitionEffect*>(ControlTransitionEffect1.Get()),
                                            static_cast<ControlTransitionEffect*>(ControlTransitionEffect2.Get())})
        if (effect) effect->PlayAgain();
}

}  // namespace Tonvale::UI

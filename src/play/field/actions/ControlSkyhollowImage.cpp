/*
 * Turns a step number into drifting cards: IngameAction attaches the rect to a layer, sets up the
 * cards from the step's pivot record and starts them. The dance and hide steps wait for a card's
 * fade to end, while the other two show steps return with fades still running. Card 1 serves the
 * paired step and the rocket, card 2 the paired step and card 3 the dance, so hiding has to deal
 * with all three. The pause flag holds only the delay between the paired cards; fades and drift
 * are paused by calls on the cards themselves.
 */
#include "play/field/actions/ControlSkyhollowImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "frame/tasks/LoomTask.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/actions/ActionPivots.h"
#include "play/field/actions/ControlSkyhollowMoveImage.h"
#include "play/field/actions/UnpausedWait.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "play/field/view/ControlIngamePanel.h"

namespace Tonvale::UI {

engine::Task<void> ControlSkyhollowImage::IngameAction(engine::Ref<ControlIngameNotePanel> notePanel, int32_t paramB) {
    engine::Ref<ControlSkyhollowImage> self(this);
    // Comes before the step is examined, so the hide step also activates the object and then
    // switches it off at its end.
    GetGameObject().SetActive(true);
    const auto step = static_cast<Skyhollow_Image>(paramB);
    // Stays null for the hide step and when a panel on the way to the layer is missing.
    engine::RectTransform* parent = nullptr;
    if (notePanel && (step == Skyhollow_Image::SHOW_01_02_PLATYPUS_RABBIT || step == Skyhollow_Image::SHOW_09_ROCKET)) {
        if (ControlGamePlayUI* ui = notePanel->controlGamePlayUI.Get()) parent = ui->RectViewportBack.Get();
    } else if (notePanel && step == Skyhollow_Image::SHOW_06_DANCE) {
        ControlIngamePanel* field = notePanel->controlIngamePanel.Get();
        if (field && field->UI) parent = field->UI->RectComboFront.Get();
    }
    PlaceActionRect(RectSelf.Get(), parent);
    const SkyhollowActionPivot pivot = FindActionPivot(ActionPivotList, step);
    switch (step) {
        case Skyhollow_Image::SHOW_01_02_PLATYPUS_RABBIT:
            if (!ControlSkyhollowMoveImage1 || !ControlSkyhollowMoveImage2) co_return;
            ControlSkyhollowMoveImage1->Setup(pivot, false);
            ControlSkyhollowMoveImage2->Setup(pivot, true);
            VodiVoza::LoomTaskExtension::Run(ControlSkyhollowMoveImage1->Show());
            // Counts unpaused time only. With the default of 1 s, card 2 starts halfway through
            // card 1's 2 s fade.
            co_await WaitUnpausedSeconds(self, &pause, WaitInterval1);
            // The object or the card may have gone during the wait, so the test made before it no
            // longer holds.
            if (!self || !ControlSkyhollowMoveImage2) co_return;
            VodiVoza::LoomTaskExtension::Run(ControlSkyhollowMoveImage2->Show());
            break;
        case Skyhollow_Image::SHOW_06_DANCE:
            if (!ControlSkyhollowMoveImage3) co_return;
            ControlSkyhollowMoveImage3->Setup(pivot, false);
            co_await ControlSkyhollowMoveImage3->Show();
            break;
        case Skyhollow_Image::SHOW_09_ROCKET:
            if (!ControlSkyhollowMoveImage1) co_return;
            ControlSkyhollowMoveImage1->Setup(pivot, false);
            VodiVoza::LoomTaskExtension::Run(ControlSkyhollowMoveImage1->Show());
            break;
        case Skyhollow_Image::HIDE_ALL: co_await HideAll(); break;
        default: break;
    }
}

engine::Task<void> ControlSkyhollowImage::HideAll() {
    engine::Ref<ControlSkyhollowImage> self(this);
    // These fades start first and are not awaited. Every card's Hide fades over 1 s, so awaiting
    // card 1 below is what times the switch-off.
    for (ControlSkyhollowMoveImage* image : {ControlSkyhollowMoveImage2.Get(), ControlSkyhollowMoveImage3.Get()})
        if (image && image->GetGameObject().ActiveSelf()) VodiVoza::LoomTaskExtension::Run(image->Hide());
    if (ControlSkyhollowMoveImage1) co_await ControlSkyhollowMoveImage1->Hide();
    if (self) GetGameObject().SetActive(false);
}

void ControlSkyhollowImage::StopAction() {
    pause = true;
    // A card that is not shown ignores the call, so all three can be told without knowing which
    // step is running.
    for (ControlSkyhollowMoveImage* image :
         {ControlSkyhollowMoveImage1.Get(), ControlSkyhollowMoveImage2.Get(), ControlSkyhollowMoveImage3.Get()})
        if (image) image->PauseAction();
}

void ControlSkyhollowImage::PlayAgain() {
    pause = false;
    for (ControlSkyhollowMoveImage* image :
         {ControlSkyhollowMoveImage1.Get(), ControlSkyhollowMoveImage2.Get(), ControlSkyhollowMoveImage3.Get()})
        if (image) image->PlayAgainAction();
}

}  // namespace Tonvale::UI

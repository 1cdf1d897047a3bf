/*
 * Places the marker through the base Show, then switches PageBPM on for BAR triggers and off for
 * the others.
 */
#include "play/field/view/ControlIngameTriggerBpmBar.h"

#include "engine/core/GameObject.h"
#include "play/field/NoteInfo.h"
#include "play/field/PanelNoteInfo.h"

namespace Tonvale::UI {

void ControlIngameTriggerBpmBar::Show(std::shared_ptr<PanelNoteInfo> entry) {
    ControlIngameTriggerNoteBase::Show(std::move(entry));
    if (PageBPM) PageBPM->SetActive(panelNoteInfo->TargetNote->Trigger() == Trigger::BAR);
}

}  // namespace Tonvale::UI

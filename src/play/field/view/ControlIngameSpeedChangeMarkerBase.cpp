/*
 * Places the marker through the base Show, then passes the note's ParameterB to the virtual
 * ShowMarker, where subclasses pick their look.
 */
#include "play/field/view/ControlIngameSpeedChangeMarkerBase.h"

#include <utility>

#include "play/field/NoteInfo.h"
#include "play/field/PanelNoteInfo.h"

namespace Tonvale::UI {

void ControlIngameSpeedChangeMarkerBase::Show(std::shared_ptr<PanelNoteInfo> entry) {
    ControlIngameTriggerNoteBase::Show(std::move(entry));
    if (panelNoteInfo && panelNoteInfo->TargetNote) ShowMarker(panelNoteInfo->TargetNote->ParameterB());
}

}  // namespace Tonvale::UI

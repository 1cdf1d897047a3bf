#pragma once

#include <functional>

#include "play/field/IngameNoteInfoStatus.h"

namespace Tonvale {
class NoteInfo;
}

namespace Tonvale::UI {

// One note or marker while it is shown on the field, shared by the panel's queue and the view showing it.
class PanelNoteInfo {
public:
    explicit PanelNoteInfo(NoteInfo* targetNote) : TargetNote(targetNote) {}

    // A record of the chart, valid while the chart lives.
    NoteInfo* TargetNote;
    IngameNoteInfoStatus Status = IngameNoteInfoStatus::IDLE;
    // The note view's redraw, set when a view shows the entry.
    std::function<void()> ActionNoteUpdate;
    // The marker view's reposition after a change of scroll speed.
    std::function<void()> ActionSpeedChange;
};

}  // namespace Tonvale::UI

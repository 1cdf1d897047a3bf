#pragma once

#include "play/field/ControlIngameNotePanel.h"

namespace Tonvale::UI {

// The play events a sticker or stage decoration can listen to: one interface an event, each with one
// operation, registered with ControlIngameActionManager.

class IIngameActionNoteHit {
public:
    virtual ~IIngameActionNoteHit() = default;
    // A judged hit that is not a hold tick.
    virtual void ActionNoteHit(const ControlIngameNotePanel::NoteHitEventArgs& e) = 0;
};

class IIngameActionLongNoteHit {
public:
    virtual ~IIngameActionLongNoteHit() = default;
    // A tick of a held hold.
    virtual void ActionLongNoteHit(const ControlIngameNotePanel::NoteHitEventArgs& e) = 0;
};

class IIngameActionNoteMiss {
public:
    virtual ~IIngameActionNoteMiss() = default;
    virtual void ActionNoteMiss(const ControlIngameNotePanel::NoteMissEventArgs& e) = 0;
};

class IIngameActionStart {
public:
    virtual ~IIngameActionStart() = default;
    // The audio has started; `startTime` is the audio position (s) the play runs from.
    virtual void ActionStart(double startTime) = 0;
};

class IIngameActionClear {
public:
    virtual ~IIngameActionClear() = default;
    // `clearState` is a ClearState value.
    virtual void ActionClear(int32_t clearState) = 0;
};

class IIngameActionPause {
public:
    virtual ~IIngameActionPause() = default;
    virtual void ActionPause() = 0;
};

class IIngameActionResume {
public:
    virtual ~IIngameActionResume() = default;
    virtual void ActionResume() = 0;
};

class IIngameActionOpening {
public:
    virtual ~IIngameActionOpening() = default;
    // The opening animation of the first load is about to play.
    virtual void ActionOpening() = 0;
};

}  // namespace Tonvale::UI

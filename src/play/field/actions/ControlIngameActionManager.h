#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "play/field/actions/IngameActionListeners.h"

namespace Tonvale::UI {

// The play scene's registry of play-event listeners: one ordered list per listener interface. The lists hold
// references only; the listeners belong to the sticker and decoration managers. A listener that is an engine
// object and has been destroyed is passed over.
class ControlIngameActionManager {
public:
    template <class I>
    class Entry {
    public:
        I* listener = nullptr;
        engine::Ref<engine::Object> life;
        bool tracked = false;  // an engine object: called only while it lives

        I* Alive() const { return !tracked || life ? listener : nullptr; }
    };

    // Registers `ingameAction` in every list whose interface it implements, tested in the order note hit,
    // long-note hit, note miss, start, clear, pause, resume, opening. No duplicate check: an object added
    // twice is called twice.
    template <class T>
    void AddIngameAction(T& ingameAction) {
        Add(dynamic_cast<engine::Object*>(&ingameAction), dynamic_cast<IIngameActionNoteHit*>(&ingameAction),
            dynamic_cast<IIngameActionLongNoteHit*>(&ingameAction), dynamic_cast<IIngameActionNoteMiss*>(&ingameAction),
            dynamic_cast<IIngameActionStart*>(&ingameAction), dynamic_cast<IIngameActionClear*>(&ingameAction),
            dynamic_cast<IIngameActionPause*>(&ingameAction), dynamic_cast<IIngameActionResume*>(&ingameAction),
            dynamic_cast<IIngameActionOpening*>(&ingameAction));
    }
    void ClearAllIngameActionList();

    // Each calls its operation on every listener of its list, in registration order.
    void ActionStart(double startTime);
    void ActionPause();
    void ActionResume();
    void ActionNoteHit(const ControlIngameNotePanel::NoteHitEventArgs& e);
    void ActionLongNoteHit(const ControlIngameNotePanel::NoteHitEventArgs& e);
    void ActionNoteMiss(const ControlIngameNotePanel::NoteMissEventArgs& e);
    void ActionClear(int32_t clearState);
    void ActionOpening();

    std::vector<Entry<IIngameActionNoteHit>> ActionNoteHitList;
    std::vector<Entry<IIngameActionLongNoteHit>> ActionLongNoteHitList;
    std::vector<Entry<IIngameActionNoteMiss>> ActionNoteMissList;
    std::vector<Entry<IIngameActionStart>> ActionStartList;
    std::vector<Entry<IIngameActionClear>> ActionClearList;
    std::vector<Entry<IIngameActionPause>> ActionPauseList;
    std::vector<Entry<IIngameActionResume>> ActionResumeList;
    std::vector<Entry<IIngameActionOpening>> ActionOpeningList;

private:
    void Add(engine::Object* life, IIngameActionNoteHit* noteHit, IIngameActionLongNoteHit* longNoteHit,
             IIngameActionNoteMiss* noteMiss, IIngameActionStart* start, IIngameActionClear* clear,
             IIngameActionPause* pause, IIngameActionResume* resume, IIngameActionOpening* opening);
};

}  // namespace Tonvale::UI

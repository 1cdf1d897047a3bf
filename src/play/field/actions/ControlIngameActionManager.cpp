/*
 * Fans each play event out to the listeners registered for it. Add files one object under every
 * interface it implements, and each Action method then walks the matching list through Dispatch.
 * Entries carry a life reference beside the listener pointer, so a destroyed engine object is
 * skipped, though its entry stays until the lists are cleared. Listeners must be added before an
 * event to receive it.
 */
#include "play/field/actions/ControlIngameActionManager.h"

namespace Tonvale::UI {

namespace {

template <class I>
void Append(std::vector<ControlIngameActionManager::Entry<I>>& list, I* listener, engine::Object* life) {
    // Null means the object does not implement this interface, so most objects end up in only some
    // of the lists.
    if (!listener) return;
    ControlIngameActionManager::Entry<I> entry;
    entry.listener = listener;
    entry.life = engine::Ref<engine::Object>(life);
    // Without this flag, a plain object and a destroyed engine object would look alike, as both
    // have an empty life reference. Untracked listeners must outlive their entries or be cleared
    // out first.
    entry.tracked = life != nullptr;
    list.push_back(std::move(entry));
}

// By index and up to the size at the start: a listener may register others while it is called.
template <class I, class Call>
void Dispatch(const std::vector<ControlIngameActionManager::Entry<I>>& list, Call call) {
    const std::size_t count = list.size();
    // The count keeps listeners added during the event out of this round, and the second test
    // covers a list that shrinks. With three entries, if the second listener clears the lists, i
    // becomes 2 against a size of 0 and the loop stops.
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        // The pointer is copied out of the entry before the call, so a list that reallocates while
        // the listener runs does not disturb it.
        if (I* listener = list[i].Alive()) call(*listener);
    }
}

}  // namespace

// The same life reference goes into each list, so destroying the object silences it for all events
// at once.
void ControlIngameActionManager::Add(engine::Object* life, IIngameActionNoteHit* noteHit,
                                     IIngameActionLongNoteHit* longNoteHit, IIngameActionNoteMiss* noteMiss,
                                     IIngameActionStart* start, IIngameActionClear* clear, IIngameActionPause* pause,
                                     IIngameActionResume* resume, IIngameActionOpening* opening) {
    Append(ActionNoteHitList, noteHit, life);
    Append(ActionLongNoteHitList, longNoteHit, life);
    Append(ActionNoteMissList, noteMiss, life);
    Append(ActionStartList, start, life);
    Append(ActionClearList, clear, life);
    Append(ActionPauseList, pause, life);
    Append(ActionResumeList, resume, life);
    Append(ActionOpeningList, opening, life);
}

// Drops the entries only; the listeners themselves are not destroyed. Untracked listeners depend
// on this call before they go away.
void ControlIngameActionManager::ClearAllIngameActionList() {
    ActionNoteHitList.clear();
    ActionLongNoteHitList.clear();
    ActionNoteMissList.clear();
    ActionStartList.clear();
    ActionClearList.clear();
    ActionPauseList.clear();
    ActionResumeList.clear();
    ActionOpeningList.clear();
}

void ControlIngameActionManager::ActionStart(double startTime) {
    Dispatch(ActionStartList, [&](IIngameActionStart& listener) { listener.ActionStart(startTime); });
}

void ControlIngameActionManager::ActionPause() {
    Dispatch(ActionPauseList, [](IIngameActionPause& listener) { listener.ActionPause(); });
}

void ControlIngameActionManager::ActionResume() {
    Dispatch(ActionResumeList, [](IIngameActionResume& listener) { listener.ActionResume(); });
}

// The event is passed by reference through to each listener, with no copy made per listener.
void ControlIngameActionManager::ActionNoteHit(const ControlIngameNotePanel::NoteHitEventArgs& e) {
    Dispatch(ActionNoteHitList, [&](IIngameActionNoteHit& listener) { listener.ActionNoteHit(e); });
}

void ControlIngameActionManager::ActionLongNoteHit(const ControlIngameNotePanel::NoteHitEventArgs& e) {
    Dispatch(ActionLongNoteHitList, [&](IIngameActionLongNoteHit& listener) { listener.ActionLongNoteHit(e); });
}

void ControlIngameActionManager::ActionNoteMiss(const ControlIngameNotePanel::NoteMissEventArgs& e) {
    Dispatch(ActionNoteMissList, [&](IIngameActionNoteMiss& listener) { listener.ActionNoteMiss(e); });
}

void ControlIngameActionManager::ActionClear(int32_t clearState) {
    Dispatch(ActionClearList, [&](IIngameActionClear& listener) { listener.ActionClear(clearState); });
}

void ControlIngameActionManager::ActionOpening() {
    Dispatch(ActionOpeningList, [](IIngameActionOpening& listener) { listener.ActionOpening(); });
}

}  // namespace Tonvale::UI

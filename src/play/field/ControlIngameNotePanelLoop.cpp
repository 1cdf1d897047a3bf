/*
 * Runs the play clock frame by frame and moves the judgement, the chart triggers and the scrolling
 * field along with it. Update steps the time, corrects it from the song, handles jumps, and then
 * has UpdateIndex give views to notes entering the time window and take them back from those
 * leaving it. Two cursors per lane, and two for the markers, bound what is shown, and views are
 * reused through pools. The relay methods receive the judgement's hits and misses, find the shown
 * entry of the note, change its status, and pass the event on to effects, sounds and subscribers.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/MathUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "frame/routes/Routes.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/ControlIngameNotePanelConfig.h"
#include "play/field/NoteInfo.h"
#include "play/field/PanelNoteInfo.h"
#include "play/field/PatternMap.h"
#include "play/field/actions/ControlIngameActionTriggerNoteBase.h"
#include "play/field/actions/IngameActionHelper.h"
#include "play/field/actions/IngameSystemHelper.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "play/field/view/hud/ControlIngameComboJudge.h"
#include "play/field/view/ControlIngameHitEffectBase.h"
#include "play/field/view/ControlIngameNote.h"
#include "play/field/view/ControlIngameOffsetSignBase.h"
#include "play/field/view/ControlIngamePulseEffectBase.h"
#include "play/field/view/ControlIngameTriggerNoteBase.h"
#include "play/field/view/PlaySEManager.h"

namespace Tonvale::UI {

namespace {

constexpr std::string_view ComboVisualMultiplyKey = "play.combo_visual_multiply";

bool IsHold(const NoteInfo& note) { return note.ParameterA() >= 1; }
// For a hold, ParameterA is its length in milliseconds: a start of 1000 and a length of 500 end at
// 1500.
int32_t EndOf(const NoteInfo& note) { return note.TimeMilliseconds() + note.ParameterA(); }
bool IsSpeedMarker(const NoteInfo& marker) { return marker.Trigger() == Trigger::SET_SPEED; }

}  // namespace

// ---- The frame step ----

void ControlIngameNotePanel::Update() {
    if (!isPlaying || IsPaused || !ingameLogic) return;
    const float deltaTime = engine::Time::DeltaTime();

    time += deltaTime;
    // Marks the clock as stepped in this frame, which ClockStepPendingMilliseconds checks.
    clockFrame = engine::Time::FrameCount();
    UpdateAudioTime();
    // Only ever forward: an audio position behind the clock is the play scene's to re-seek.
    if (audioTime - time > audioTimeModifyConstant) time = audioTime;
    int32_t timeMilliseconds = GetMilliSecondFromSecond(time);

    // A jump sets both forms of the clock, the milliseconds and the seconds, or the steps below
    // would disagree on the time.
    if (isTimeJumpNote) {
        int32_t target = 0;
        if (patternMap->GetCurrntJumpTime(time, timeJumpIndex, target) == 0) {
            timeMilliseconds = target;
            time = static_cast<float>(target) / 1000.0f;
            ingameLogic->Seek(timeMilliseconds);  // with the old cursors: what the jump passes over is missed
            // Comes after the Seek above because it moves the judgement's own cursors through
            // SetIndex; the Seek below then runs from the new place.
            ResetPanelNoteFromTime(timeMilliseconds);
        }
    }
    ingameLogic->Seek(timeMilliseconds);
    UpdateIndex(timeMilliseconds);

    double scroll = patternMap->CalculateTriggeredTime(time);
    PanelSpeed = patternMap->GetCalculateTriggeredSpeed();
    double sinceTempo = 0.0;
    int32_t beat = 0;
    const double bpm = patternMap->GetCurrentBpm(time, sinceTempo, beat);

    if (isFancyEffectNote) {
        int32_t effectType = -1;
        if (patternMap->IsCurrentFancyNote(time, fancyEffectIndex, effectType)) FancyNoteTrigger(effectType);
    }
    if (isIngameActionExist && ingameActionIndex < ingameActionNotes.size() &&
        ingameActionNotes[ingameActionIndex]->TimeMilliseconds() <= timeMilliseconds) {
        // When two actions share a time, the second runs in the next frame, in list order.
        const NoteInfo* action = ingameActionNotes[ingameActionIndex++];  // one a frame
        IngameActionTrigger(action->ParameterA(), action->ParameterB());
    }
    if (fancyEffect) PulseOnBeat(deltaTime, bpm, beat);
    if (isTimeStopNote) {
        frozen = patternMap->IsCurrentTimeStopNote(time, timeStopIndex);
        // Takes the time spent in stops out of the scroll: 500 ms of stops put the field 0.5 s
        // further back than the chart time alone would.
        scroll -= ingameLogic->TimeStopMilliseconds / 1000.0;
    }
    if (isIngameSystem && ingameSystemIndex < ingameSystemNotes.size() &&
        ingameSystemNotes[ingameSystemIndex]->TimeMilliseconds() <= timeMilliseconds) {
        const NoteInfo* system = ingameSystemNotes[ingameSystemIndex++];  // one a frame
        CurrentIngameSystemCount += 1;
        IngameSystemHelper::DoIngameSystem(*this, system->ParameterA(), system->ParameterB());
    }
    // Stored after PulseOnBeat, which compares them with this frame's values to notice a change of
    // tempo or beats.
    prevBpm = bpm;
    prevBeat = beat;

    // Read after Seek and UpdateIndex, so that a press is judged at this frame's time and a note
    // that has just appeared already has its entry.
    CheckNewInputTouch();

    if (!frozen && notesParent) {
        const engine::Vector2 at = notesParent->AnchoredPosition();
        // The field moves down as time passes: a scroll of 2.0 at 800 units per second gives y =
        // -1600. While frozen, the last position stays.
        notesParent->SetAnchoredPosition({at.x, static_cast<float>(-scroll * config->PixelsPerSecond)});
    }
    // UpdateIndex has already run, so the new window takes effect in the next frame.
    UpdateWindowAhead();
}

// For code that runs in a frame before Update has stepped the clock: the milliseconds that step
// will add from frame time. It is 0 once the step is done or while nothing plays.
int32_t ControlIngameNotePanel::ClockStepPendingMilliseconds() const {
    if (!isPlaying || IsPaused || !ingameLogic || clockFrame == engine::Time::FrameCount()) return 0;
    return GetMilliSecondFromSecond(engine::Time::DeltaTime());
}

void ControlIngameNotePanel::UpdateAudioTime() {
    engine::AudioSource* source = controlGamePlayUI ? controlGamePlayUI->AudioPlayer.Get() : nullptr;
    const engine::AudioClip* clip = source ? source->Clip().get() : nullptr;
    // Without a song the clock runs on frame time alone.
    if (!clip || clip->Frequency() <= 0) return;
    // Counting samples gives the song position: 88200 samples at 44100 Hz with a sync of 0.1 make
    // 2.1 s.
    audioTime = sync + static_cast<float>(source->TimeSamples()) / static_cast<float>(clip->Frequency());
}

// Adds up frame time and pulses once a bar has passed. A change of tempo or beats sets a new bar
// length and restarts the count.
void ControlIngameNotePanel::PulseOnBeat(float deltaTime, double bpm, int32_t beat) {
    circleTime += deltaTime * 1000.0f;
    if (std::abs(bpm - prevBpm) > 0.1 || beat != prevBeat) {
        // 4 beats at 120 bpm give 2000 ms.
        term = engine::MathUtil::TruncateToInt32(beat * 60000.0 / bpm);  // one bar
        // Starting below zero delays the first pulse by the sync: with 0.25 s the count starts at
        // -250, and a 2000 ms bar pulses after 2250 ms.
        circleTime = -static_cast<float>(engine::MathUtil::TruncateToInt32(sync * 1000.0f));
        return;
    }
    if (circleTime <= static_cast<float>(term)) return;
    if (controlIngamePulseEffect) controlIngamePulseEffect->ShowPortal();
    // Without a bar length (no tempo record gives 0 beats) the pulse came once and waits for the next
    // change of tempo or beats; there is no remainder to keep.
    circleTime = term > 0 ? std::fmod(circleTime, static_cast<float>(term)) : -std::numeric_limits<float>::infinity();
}

// Sets how early notes get their views, from the scroll speed that will hold about one field
// height later. A faster field needs less time ahead.
void ControlIngameNotePanel::UpdateWindowAhead() {
    const float pixelsPerSecond = config->PixelsPerSecond;
    const float distance = topPos - botPos;
    const double speed = patternMap->GetCurrentSpeed(time + distance / pixelsPerSecond);
    // A speed of 0 or less never brings the notes ahead into view: the last window stays.
    if (!(speed > 0.0)) return;
    // The result is negative when notes show ahead of time. With topPos 1000, a distance of 1200,
    // a margin of 100, 800 units per second and speed 1 it is -1600 / 800 * 1000 = -2000, so notes
    // show 2 s early; at speed 2 it is -1250.
    const double ahead = (-topPos - NOTE_MARGIN() - (distance / speed - distance + 500.0)) / pixelsPerSecond * 1000.0;
    if (std::isfinite(ahead)) window[0] = engine::MathUtil::TruncateToInt32(ahead);
}

int32_t ControlIngameNotePanel::StopOffset(int32_t milliseconds) const {
    return isTimeStopNote ? patternMap->CalculateTimeStopNoteTriggeredTime(milliseconds) : 0;
}

// ---- Showing and hiding ----

std::pair<int32_t, int32_t> ControlIngameNotePanel::WindowTimes(int32_t timeMilliseconds) const {
    // window[0] is subtracted, so a value of -2000 at time 5000 gives a show time of 7000.
    int32_t showTime = timeMilliseconds - window[0];
    int32_t hideTime = timeMilliseconds - window[1];
    if (isTimeStopNote) {
        showTime += StopOffset(showTime);
        hideTime += StopOffset(hideTime);
    }
    return {showTime, hideTime};
}

// Notes from the hide cursor up to the show cursor are the ones with entries. The loops stop at
// the first note not yet due, so they rely on lists in time order.
void ControlIngameNotePanel::UpdateIndex(int32_t timeMilliseconds) {
    const auto [showTime, hideTime] = WindowTimes(timeMilliseconds);
    const std::size_t markerCount = triggerNoteInfos.size();
    while (markerShowIndex < markerCount && triggerNoteInfos[markerShowIndex]->TimeMilliseconds() <= showTime)
        ShowMarker(triggerNoteInfos[markerShowIndex++]);
    while (markerHideIndex < markerShowIndex) {
        NoteInfo* marker = triggerNoteInfos[markerHideIndex];
        // The stop offset moves the marker's time on by the stops, so it does not leave the field
        // early.
        if (marker->TimeMilliseconds() + StopOffset(marker->TimeMilliseconds()) > hideTime) break;
        HideMarker(marker);
        ++markerHideIndex;
    }
    for (uint8_t lane = 0; lane < noteInfos.size(); ++lane) {
        const auto& notes = noteInfos[lane];
        std::size_t& show = showIndex[lane];
        std::size_t& hide = hideIndex[lane];
        while (show < notes.size() && notes[show]->TimeMilliseconds() <= showTime) ShowNote(lane, notes[show++]);
        // A lane hides strictly in chart order, and only what it shows.
        while (hide < show) {
            // The end decides, not the start, so a long hold keeps its view until its tail is
            // past.
            const int32_t end = EndOf(*notes[hide]);
            if (end + StopOffset(end) > hideTime) break;
            HideNote(lane);
            ++hide;
        }
    }
}

// Entry and view are queued together, so the fronts of laneEntries and laneViews belong to the
// same note.
void ControlIngameNotePanel::ShowNote(uint8_t lane, NoteInfo* note) {
    auto entry = std::make_shared<PanelNoteInfo>(note);
    laneEntries[lane].push_back(entry);
    engine::Ref<ControlIngameNote> view;
    // Drops empty references from the pool until a usable view is found.
    while (!view && !notePool.empty()) {
        view = notePool.front();
        notePool.pop_front();
    }
    if (!view) view = MakeNoteView();  // the pool ran dry: the new view joins it when it leaves
    // An empty view is queued too; without it HideNote would take the view of a later note.
    laneViews[lane].push_back(view);
    if (view) view->Show(std::move(entry));
}

// Takes the lane's oldest shown note off both queues. From then on FindEntry no longer finds it,
// so a late judgement changes no status.
void ControlIngameNotePanel::HideNote(uint8_t lane) {
    if (laneEntries[lane].empty()) return;
    laneEntries[lane].pop_front();
    engine::Ref<ControlIngameNote> view = laneViews[lane].front();
    laneViews[lane].pop_front();
    if (!view) return;
    view->Hide();
    notePool.push_back(std::move(view));
}

void ControlIngameNotePanel::ShowMarker(NoteInfo* marker) {
    const bool isSpeed = IsSpeedMarker(*marker);
    if (isSpeed && !showPageSpeed) return;
    MarkerViewQueue& pool = isSpeed ? speedPool : barPool;
    engine::Ref<ControlIngameTriggerNoteBase> view;
    while (!view && !pool.empty()) {
        view = pool.front();
        pool.pop_front();
    }
    if (!view) view = MakeMarkerView(isSpeed);
    if (!view) return;  // no template of that kind
    view->Show(std::make_shared<PanelNoteInfo>(marker));
    (isSpeed ? speedViews : barViews).push_back(std::move(view));
}

void ControlIngameNotePanel::HideMarker(NoteInfo* marker) {
    const bool isSpeed = IsSpeedMarker(*marker);
    // Bars and speed markers have separate queues, so each kind is compared with its own oldest
    // view.
    MarkerViewQueue& shown = isSpeed ? speedViews : barViews;
    // A marker that was never shown (a speed marker while they are off) leaves no view to take back.
    if (shown.empty() || !shown.front() || !shown.front()->Entry() || shown.front()->Entry()->TargetNote != marker) return;
    engine::Ref<ControlIngameTriggerNoteBase> view = shown.front();
    shown.pop_front();
    view->Hide();
    (isSpeed ? speedPool : barPool).push_back(std::move(view));
}

// Takes back all views but leaves the cursors alone; the caller must set them anew, as
// ResetPanelNoteFromTime does.
void ControlIngameNotePanel::ReturnAllViews() {
    for (uint8_t lane = 0; lane < laneViews.size(); ++lane) {
        while (!laneEntries[lane].empty()) HideNote(lane);
        laneViews[lane].clear();
    }
    for (MarkerViewQueue* shown : {&barViews, &speedViews}) {
        MarkerViewQueue& pool = shown == &barViews ? barPool : speedPool;
        for (auto& view : *shown) {
            if (!view) continue;
            view->Hide();
            pool.push_back(view);
        }
        shown->clear();
    }
}

// Rebuilds the window after a jump in either direction, which UpdateIndex cannot do because its
// cursors just move forward.
void ControlIngameNotePanel::ResetPanelNoteFromTime(int32_t timeMilliseconds) {
    ReturnAllViews();
    const auto [showTime, hideTime] = WindowTimes(timeMilliseconds);
    // Both cursors are found walking from the first; what lies between them is shown, so that every lane
    // and the markers keep hiding exactly what they show.
    const std::size_t markerCount = triggerNoteInfos.size();
    const int32_t hideStop = StopOffset(hideTime);
    markerShowIndex = 0;
    while (markerShowIndex < markerCount && showTime >= triggerNoteInfos[markerShowIndex]->TimeMilliseconds() + hideStop)
        ++markerShowIndex;
    markerHideIndex = 0;
    while (markerHideIndex < markerShowIndex) {
        const int32_t at = triggerNoteInfos[markerHideIndex]->TimeMilliseconds();
        if (hideTime < at + StopOffset(at)) break;
        ++markerHideIndex;
    }
    for (std::size_t i = markerHideIndex; i < markerShowIndex; ++i) ShowMarker(triggerNoteInfos[i]);

    for (uint8_t lane = 0; lane < noteInfos.size(); ++lane) {
        const auto& notes = noteInfos[lane];
        std::size_t show = 0;
        while (show < notes.size() && showTime >= notes[show]->TimeMilliseconds()) ++show;
        std::size_t hide = 0;
        while (hide < notes.size()) {
            const int32_t end = EndOf(*notes[hide]);
            if (hideTime < end + StopOffset(end)) break;
            ++hide;
        }
        // Uses the cursor before it is limited to the shown notes, so the judgement starts at the
        // lane's first note whose end is not yet past.
        if (hide < notes.size()) ingameLogic->SetIndex(lane, static_cast<int32_t>(hide));
        // UpdateIndex and the loop below need the hide cursor at or below the show cursor.
        hide = std::min(hide, show);
        showIndex[lane] = show;
        hideIndex[lane] = hide;
        for (std::size_t i = hide; i < show; ++i) ShowNote(lane, notes[i]);
    }
}

// ---- Relays of the judgement ----

std::shared_ptr<PanelNoteInfo> ControlIngameNotePanel::FindEntry(const NoteInfo* note) const {
    if (!note || note->Lane() >= laneEntries.size()) return nullptr;
    for (const auto& entry : laneEntries[note->Lane()])
        if (entry->TargetNote == note) return entry;
    return nullptr;
}

bool ControlIngameNotePanel::AnyLongNotePress() const {
    const auto& press = ingameLogic->LongNotePress;
    return std::find(press.begin(), press.end(), true) != press.end();
}

void ControlIngameNotePanel::OnIngameNoteHit(const Tonvale::IngameLogic::NoteHitEventArgs& e) {
    NoteInfo* note = e.NoteInfo;
    const uint8_t lane = note->Lane();
    ControlIngameHitEffectBase* hitEffect = lane < hitEffects.size() ? hitEffects[lane].Get() : nullptr;
    // Ticks of a running hold leave the status alone. A tap goes from IDLE to HIT; a hold goes to
    // PRESS at its start and to HIT at its end, so it passes here twice.
    if (!e.LongIng) {
        if (const auto entry = FindEntry(note)) {
            if (entry->Status == IngameNoteInfoStatus::IDLE) {
                const bool hold = IsHold(*note);
                entry->Status = hold ? IngameNoteInfoStatus::PRESS : IngameNoteInfoStatus::HIT;
                if (hitEffect) hitEffect->Hit(hold, false);
                if (showPlusMinus && (e.GradeIndex == 1 || e.GradeIndex == 2) && lane < offsetSigns.size() && offsetSigns[lane])
                    offsetSigns[lane]->ShowJudgePanel(e);
            } else if (entry->Status == IngameNoteInfoStatus::PRESS) {
                entry->Status = IngameNoteInfoStatus::HIT;
                if (hitEffect) hitEffect->Hit(true, true);
            }
        }
    }
    if (Charming) {
        // Looks at all lanes: the hold sound goes on while another lane still has a hold pressed.
        if (AnyLongNotePress()) {
            PlaySEManager::PlaySE_LongHold();
        } else {
            PlaySEManager::PlaySE_LongEnd();
        }
    }
    const bool multiply = isCanSkill && Routes::IsSkillActive(ComboVisualMultiplyKey);
    // Changes the number on display and not the logic's count: a combo of 30 with a multiplier of
    // 2 shows 60.
    const int32_t shownCombo = ingameLogic->Combo * (multiply ? Routes::SkillComboMultiplier() : 1);
    if (controlIngameComboJudge) controlIngameComboJudge->Hit(shownCombo, e.GradeConfig, e.GradeIndex, e.Positive);

    NoteHitEventArgs args;
    args.TargetNote = note;
    args.GradeConfig = e.GradeConfig;
    args.GradeIndex = e.GradeIndex;
    args.LongIng = e.LongIng;
    args.LongEnd = e.LongEnd;
    // Sent last, so that subscribers see the entry's status already changed.
    noteHit.OnNext(args);
}

void ControlIngameNotePanel::OnIngameNoteMiss(const Tonvale::IngameLogic::NoteMissEventArgs& e) {
    NoteInfo* note = e.NoteInfo;
    if (const auto entry = FindEntry(note)) entry->Status = IngameNoteInfoStatus::MISS;
    if (note->Lane() < hitEffects.size() && hitEffects[note->Lane()]) hitEffects[note->Lane()]->Miss();
    // Ends the hold sound unless another lane is still holding.
    if (Charming && !AnyLongNotePress()) PlaySEManager::PlaySE_LongEnd();
    if (controlIngameComboJudge) controlIngameComboJudge->Miss();
    NoteMissEventArgs args;
    args.TargetNote = note;
    args.MissCount = e.MissCount;
    noteMiss.OnNext(args);
}

void ControlIngameNotePanel::OnIngameNoteUpdate(NoteInfo* note) {
    if (const auto entry = FindEntry(note); entry && entry->ActionNoteUpdate) entry->ActionNoteUpdate();
}

// ---- Chart triggers ----

void ControlIngameNotePanel::IngameActionTrigger(int32_t paramA, int32_t paramB) {
    const std::string name = IngameActionHelper::GetIngameActionName(paramA);
    ControlIngameActionTriggerNoteBase* asset = GetIngameAction(name);
    // An action without an asset is logged and skipped, and play goes on.
    if (!asset) {
        Log::Error("에셋이 없습니다 " + name);
        return;
    }
    VodiVoza::LoomTaskExtension::Run(asset->IngameAction(engine::Ref<ControlIngameNotePanel>(this), paramB),
                                     VodiVoza::LoomTaskLevel::LEVEL_0);
}

// Runs a system action directly, without raising CurrentIngameSystemCount as the chart's own do in
// Update.
void ControlIngameNotePanel::IngameSystemTrigger(int32_t paramA, int32_t paramB) {
    IngameSystemHelper::DoIngameSystem(*this, paramA, paramB);
}

void ControlIngameNotePanel::FancyNoteTrigger(int32_t type) {
    // Other types have no effect here.
    if (type == 0 && controlIngamePulseEffect) controlIngamePulseEffect->ShowPortal();
}

// Works on a test server alone. It counts what a full clear of the chart holds and hands the
// totals to the logic as a score.
void ControlIngameNotePanel::SetClearGameEnd() {
    if (!Util::IsTestServer() || !ingameLogic) return;
    int32_t notes = 0;
    int32_t holds = 0;
    int32_t ticks = 0;
    for (const NoteInfo* note : patternMap->NoteInfos()) {
        if (note->Trigger() != Trigger::NOTE) continue;
        ++notes;
        if (!IsHold(*note)) continue;
        ++holds;
        // A quarter of a beat: 125 ms at 120 bpm, so a hold of 1000 ms gives 8 ticks. A tempo
        // above 15000 would round to 0, and the check below avoids dividing by it.
        const int32_t interval = engine::MathUtil::TruncateToInt32(15000.0 / ingameLogic->getBpm(note->TimeMilliseconds()));
        if (interval > 0) ticks += note->ParameterA() / interval;
    }
    // A hold counts twice, for its start and its end: 10 notes with 3 holds among them make 13.
    ingameLogic->SetClearScore(notes + holds, ticks);
}

}  // namespace Tonvale::UI

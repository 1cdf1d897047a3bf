/*
 * Plays scripted note falls for a demo. The Spawn methods take a note from a pool, place it above
 * the judgement line at a height that matches its arrival time, and build one tween sequence that
 * moves it, fires the callbacks for combo, lane light and hit effect, and hides it at the end. The
 * sequences are kept in one list per lane and erase their own entry in their last callback, so a
 * lane can run several at once. ClearAllNote stops them midway and then has to do what the killed
 * callbacks would have done.
 */
#include "features/lobby/tutorials/ControlPanelNoteEditor.h"

#include <cmath>
#include <iterator>
#include <string>

#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "frame/settings/KeyboardInputData.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "play/field/IngameLogicConfig.h"
#include "play/field/IngameNoteInfoStatus.h"
#include "play/field/view/hud/ControlIngameComboJudge.h"
#include "play/field/view/ControlIngameHitEffectBase.h"
#include "play/field/view/ControlIngameNote.h"
#include "play/field/view/ControlIngameNotePage.h"
#include "play/field/view/ControlIngameNotePanelLaneSprite.h"

namespace Tonvale::UI {

namespace {

// The entry of the keyboard setting that Awake reads the lane keys from.
constexpr std::string_view DemoLayoutKey = "none";
// Seconds a touched short note keeps its lane lit.
constexpr float DemoPressSeconds = 0.05f;

engine::Vector2 DemoCornerOnScreen(const engine::Ref<engine::RectTransform>& corner) {
    return engine::RectTransformUtility::WorldToScreenPoint(VodiVoza::UI::SceneManager::UICamera(), corner->Position());
}

engine::Tween DemoMoveY(UI::ControlIngameNote& note, float y, float seconds) {
    return engine::tweens::LocalMoveY(note.GetTransform(), y, seconds).SetEase(engine::Ease::Linear);
}

}  // namespace

void ControlPanelNoteEditor::Awake() {
    // All four corners are needed; with one missing, the scale and the slopes keep their defaults.
    // remapScale turns a screen distance into units of screenWidth: at the default 1280, a bottom
    // edge 640 pixels wide gives 2.
    if (righttop && lefttop && rightbot && leftbot) {
        const engine::Vector2 leftTop = DemoCornerOnScreen(lefttop);
        const engine::Vector2 rightTop = DemoCornerOnScreen(righttop);
        const engine::Vector2 leftBottom = DemoCornerOnScreen(leftbot);
        const engine::Vector2 rightBottom = DemoCornerOnScreen(rightbot);
        const float width = rightBottom.x - leftBottom.x;
        if (width > 0.0f) remapScale = screenWidth / width;
        // Sideways shift per unit of height along the left side, the inverse of the usual slope,
        // so an upright side gives 0 instead of dividing by zero. The check leaves out corners at
        // equal height, where this form would divide by zero.
        if (leftTop.y != leftBottom.y) line0aReverse = (leftTop.x - leftBottom.x) / (leftTop.y - leftBottom.y);
        if (rightTop.y != rightBottom.y) line1aReverse = (rightTop.x - rightBottom.x) / (rightTop.y - rightBottom.y);
    }
    screenWidthReverse = 1.0f / screenWidth;
    engine::Ref<engine::GameObject> extra = engine::GameObject::CreateUI("_RECT.noteParent", &GetGameObject());
    // A different field from RectNoteParent, which is the one GetSpawnNote puts new notes under.
    rectNoteParent = engine::RectTransformOf(*extra);
    sideTouch = UserConfigs::SideTouch.Value();

    // The defaults are saved before the read below, so a first run takes the same path as later
    // ones. If the stored text does not parse, keyCodeList stays as it was.
    if (!UserConfigs::CheckData(UserConfigs::SettingKeyboard, DemoLayoutKey))
        UserConfigs::SaveData(UserConfigs::SettingKeyboard, std::string(DemoLayoutKey), KeyboardInputData(true).ToJson());
    if (const auto text = UserConfigs::GetData(UserConfigs::SettingKeyboard, DemoLayoutKey)) {
        if (const auto stored = KeyboardInputData::FromJson(*text)) keyCodeList = stored->GetKeyCodeArray();
    }
    for (const auto& effect : vfxBases) {
        if (!effect) continue;
        effect->InitHitEffect();
        effect->Miss();
    }
}

// The callbacks of running sequences hold `this`, so they must be stopped before the component
// goes.
void ControlPanelNoteEditor::OnDestroy() { ClearSeqTween(); }

int32_t ControlPanelNoteEditor::GradeFromDelay(float TouchDelay) {
    // The sign is dropped, so early and late touches grade alike: -0.06 and 0.06 both give 1.
    const float off = std::fabs(TouchDelay);
    if (off <= 0.05f) return 0;
    if (off <= 0.07f) return 1;
    if (off <= 0.14f) return 2;
    return 0;
}

// ---- Placing notes ----

UI::ControlIngameNote* ControlPanelNoteEditor::GetSpawnNote() {
    for (const auto& note : NoteList) {
        // A note is free when its object is inactive, so deactivating one is what gives it back to
        // the pool.
        if (note && !note->GetGameObject().ActiveSelf()) {
            note->GetGameObject().SetActive(true);
            return note.Get();
        }
    }
    if (!ControlIngameNote || !RectNoteParent) return nullptr;
    engine::Ref<engine::GameObject> made = engine::Instantiate(ControlIngameNote->GetGameObject(), &RectNoteParent->GetGameObject());
    if (!made) return nullptr;
    made->SetActive(true);
    made->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    made->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    UI::ControlIngameNote* note = made->GetComponent<UI::ControlIngameNote>();
    if (!note) return nullptr;
    // Only the component is disabled; the object stays active and the sequences built here move
    // it.
    note->SetEnabled(false);
    NoteList.emplace_back(note);
    return note;
}

UI::ControlIngameNote* ControlPanelNoteEditor::SetSpawnShortNote(int index, float time) { return SetSpawnLongNote(index, time, 0.0f); }

UI::ControlIngameNote* ControlPanelNoteEditor::SetSpawnLongNote(int index, float time, float longTime) {
    // The lane check for the whole spawn path: AddLaneSeq and RemoveLaneSeq index NoteSeqList
    // unchecked and are reached only after a note came back from here.
    if (!IsLane(index)) return nullptr;
    UI::ControlIngameNote* note = GetSpawnNote();
    if (!note) return nullptr;
    const auto lane = static_cast<std::size_t>(index);
    ControlIngameNotePanelLaneSprite* laneSprite = lane < vfxLanes.size() ? vfxLanes[lane].Get() : nullptr;
    if (laneSprite) note->GetTransform().SetPosition(laneSprite->GetTransform().Position());
    if (engine::RectTransform* rect = engine::RectTransformOf(note->GetGameObject())) {
        // Each lane takes a fifth of the parent's width: lane 2 spans the anchors 0.4 to 0.6. The
        // height follows the length in time, so a 0.5 s note gets 1000 units and a short note 0.
        const float left = 0.2f * static_cast<float>(index);
        rect->SetAnchorMin({left, 0.0f});
        rect->SetAnchorMax({left + 0.2f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        rect->SetOffsetMin({0.0f, rect->OffsetMin().y});
        rect->SetOffsetMax({0.0f, rect->OffsetMax().y});
        rect->SetSizeDelta({rect->SizeDelta().x, NoteSpeed * longTime});
    }
    const float x = laneSprite ? laneSprite->GetTransform().LocalPosition().x : note->GetTransform().LocalPosition().x;
    // The height is the way left to the line at y 0: a note due in 1.5 s starts at 3000. This is
    // set last because the anchor changes above can move the note too.
    note->GetTransform().SetLocalPosition({x, NoteSpeed * time, 0.0f});
    const bool isLong = longTime > 0.0f;
    if (note->PageShortNote) note->PageShortNote->Setup(index % 2 == 0);
    note->ForceUpdatePage(isLong, IngameNoteInfoStatus::IDLE);
    return note;
}

// ---- Scripts ----

std::list<engine::Sequence>::iterator ControlPanelNoteEditor::AddLaneSeq(int lane) {
    auto& list = NoteSeqList[static_cast<std::size_t>(lane)];
    // The callbacks keep the returned iterator until their script ends. A std::list leaves it
    // valid while other sequences are added or erased; a vector would not.
    list.push_back(engine::tweens::NewSequence());
    auto seq = std::prev(list.end());
    seq->SetTarget(*this);
    return seq;
}

void ControlPanelNoteEditor::RemoveLaneSeq(int lane, std::list<engine::Sequence>::iterator seq) {
    NoteSeqList[static_cast<std::size_t>(lane)].erase(seq);
}

void ControlPanelNoteEditor::ShowComboHit(int32_t gradeIndex, bool late) {
    // Counted up before it is shown, so the first hit reads 1.
    ++ComboValue;
    if (ControlIngameComboJudge) ControlIngameComboJudge->Hit(ComboValue, IngameLogicConfig::GradeConfig{}, gradeIndex, late);
}

void ControlPanelNoteEditor::SpawnShortNoteTouch(int index, float time, bool isTouch, float TouchDelay) {
    ScriptShortNote(index, time, isTouch, TouchDelay, true);
}

UI::ControlIngameNote* ControlPanelNoteEditor::SpawnShortNoteNoteGrade(int index, float time, bool isTouch, float TouchDelay) {
    return ScriptShortNote(index, time, isTouch, TouchDelay, false);
}

UI::ControlIngameNote* ControlPanelNoteEditor::ScriptShortNote(int index, float time, bool isTouch, float d, bool judged) {
    engine::Ref<UI::ControlIngameNote> note = SetSpawnShortNote(index, time);
    if (!note) return nullptr;
    const auto seq = AddLaneSeq(index);
    // The target is where the note stands at the moment of touch, which keeps the speed at 2000
    // for any delay. With time 1 and d 0.05 it goes from 2000 to -100 in 1.05 s; with d -0.06 it
    // stops above the line at 120 after 0.94 s.
    seq->Append(DemoMoveY(*note, -NoteSpeed * d, time + d));
    if (isTouch) {
        const int32_t grade = GradeFromDelay(d);
        const bool late = d > 0.05f;
        seq->InsertCallback(time + d, [this, note, index, grade, late, judged] {
            if (judged) ShowComboHit(grade, late);
            SetPressLane(index, true);
            VfxShortsEffect(index);
            if (note) note->Hide();
        });
        // The lane light outlasts the note a little. This callback erases the sequence's list
        // entry, so nothing that uses `seq` may be scheduled after it.
        seq->InsertCallback(time + d + DemoPressSeconds, [this, index, seq] {
            SetPressLane(index, false);
            RemoveLaneSeq(index, seq);
        });
        return note.Get();
    }
    if (judged) {
        seq->InsertCallback(time, [this, note] {
            ComboValue = 0;
            if (ControlIngameComboJudge) ControlIngameComboJudge->Miss();
            if (note) note->ForceUpdatePage(false, IngameNoteInfoStatus::MISS);
        });
    }
    // Carries a missed note on past the line: with a delay of 0 it reaches y 0 at `time`, then
    // falls 2000 units more in 1 s, so the speed does not change.
    seq->Insert(time, DemoMoveY(*note, -NoteSpeed, 1.0f));
    seq->InsertCallback(time + 1.0f, [this, note, index, seq] {
        if (note) note->Hide();
        RemoveLaneSeq(index, seq);
    });
    return note.Get();
}

void ControlPanelNoteEditor::SpawnLongNoteTouch(int index, float time, float longTime, bool isTouch, float TouchDelay) {
    engine::Ref<UI::ControlIngameNote> note = SetSpawnLongNote(index, time, longTime);
    if (!note) return;
    const auto seq = AddLaneSeq(index);
    seq->Append(DemoMoveY(*note, 0.0f, time + TouchDelay));
    if (isTouch) {
        const auto n = static_cast<int32_t>(1000.0f * longTime);
        // A tick is added while more than 88 ms remain. For 0.5 s, n is 500 and k runs from 0 to
        // 4, giving five ticks from `time` to 0.352 s after it; at k = 5 only 60 ms remain. A note
        // of 88 ms or less gets none.
        for (int32_t k = 0; n - Term * k > Term; ++k)
            seq->InsertCallback(time + 0.001f * static_cast<float>(Term * k), [this] { ShowComboHit(0, false); });
        seq->InsertCallback(time, [this, note, index] {
            if (note) note->ForceUpdatePage(true, IngameNoteInfoStatus::PRESS);
            SetPressLane(index, true);
            VfxLongEffectOn(index);
        });
        // The held note is used up at the speed it fell: a 0.5 s note shrinks from 1000 units to 0
        // in 0.5 s.
        if (engine::RectTransform* rect = engine::RectTransformOf(note->GetGameObject()))
            seq->Insert(time, engine::tweens::SizeDelta(*rect, {rect->SizeDelta().x, 0.0f}, longTime).SetEase(engine::Ease::Linear));
        seq->InsertCallback(time + longTime, [this, note, index, seq] {
            VfxLongEffectOff(index);
            SetPressLane(index, false);
            if (note) note->Hide();
            RemoveLaneSeq(index, seq);
        });
        return;
    }
    seq->InsertCallback(time, [note] {
        if (note) note->ForceUpdatePage(true, IngameNoteInfoStatus::MISS);
    });
    // Same speed again: a 0.5 s note moves to -5000 in 2.5 s. Its tail crosses the line after 0.5
    // s, and the 2 s beyond that take it well below before it is hidden.
    seq->Insert(time, DemoMoveY(*note, -NoteSpeed * (longTime + 2.0f), longTime + 2.0f));
    seq->InsertCallback(time + longTime + 2.0f, [this, note, index, seq] {
        if (note) note->Hide();
        RemoveLaneSeq(index, seq);
    });
}

void ControlPanelNoteEditor::ClearSeqTween() {
    for (auto& list : NoteSeqList) {
        // Killed before the list is cleared, because a callback firing afterwards would erase
        // through an iterator that no longer exists.
        for (const engine::Sequence& seq : list) seq.Kill();
        list.clear();
    }
}

void ControlPanelNoteEditor::ClearAllNote() {
    ComboValue = 0;
    if (ControlIngameComboJudge) ControlIngameComboJudge->HideAllUi();
    for (const auto& note : NoteList)
        if (note) note->GetGameObject().SetActive(false);
    // Killed scripts never reach the callbacks that release a lane or end a held effect, so the
    // loop below does it for every lane. It follows the kill so that no script can press a lane
    // again.
    ClearSeqTween();
    for (int lane = 0; lane < LaneCount; ++lane) {
        VfxEffectStop(lane);
        SetPressLane(lane, false);
    }
}

// ---- Lanes and effects ----

bool ControlPanelNoteEditor::GetLaneDown(int lane) const { return IsLane(lane) && LaneDown[static_cast<std::size_t>(lane)]; }

engine::Sequence ControlPanelNoteEditor::GetLaneSeq(int lane) const {
    if (!IsLane(lane)) return {};
    // Goes from the oldest script to the newest, since AddLaneSeq appends, and passes over entries
    // that are no longer active.
    for (const engine::Sequence& seq : NoteSeqList[static_cast<std::size_t>(lane)])
        if (seq.IsActive()) return seq;
    return {};
}

ControlIngameHitEffectBase* ControlPanelNoteEditor::EffectOf(int lane) const {
    // Gives null for a bad lane, a short list or an empty slot, and the Vfx methods then do
    // nothing, so a panel may have fewer effects than lanes.
    if (!IsLane(lane) || static_cast<std::size_t>(lane) >= vfxBases.size()) return nullptr;
    return vfxBases[static_cast<std::size_t>(lane)].Get();
}

void ControlPanelNoteEditor::SetPressLane(int lane, bool isDown) {
    if (IsLane(lane) && static_cast<std::size_t>(lane) < vfxLanes.size() && vfxLanes[static_cast<std::size_t>(lane)])
        vfxLanes[static_cast<std::size_t>(lane)]->SetPress(isDown);
}

void ControlPanelNoteEditor::VfxShortsEffect(int lane) {
    // In the calls here, Hit's first flag is true for a long note and the second for the end of
    // its hold.
    if (ControlIngameHitEffectBase* effect = EffectOf(lane)) effect->Hit(false, false);
}

void ControlPanelNoteEditor::VfxLongEffectOn(int lane) {
    if (ControlIngameHitEffectBase* effect = EffectOf(lane)) effect->Hit(true, false);
}

void ControlPanelNoteEditor::VfxLongEffectOff(int lane) {
    if (ControlIngameHitEffectBase* effect = EffectOf(lane)) effect->Hit(true, true);
}

void ControlPanelNoteEditor::VfxEffectStop(int lane) {
    if (ControlIngameHitEffectBase* effect = EffectOf(lane)) effect->Stop();
}

}  // namespace Tonvale::UI

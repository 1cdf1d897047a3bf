/*
 * Places a note in scroll space and shows the page that fits its status. On the field, the full
 * Setup supplies the config, clock and chart, Show binds an entry and hooks its redraw to
 * UpdateNote, and Hide releases the entry. The preview has no entry and drives variant, page and
 * rectangle directly through SetPage, UiPosition and ForceUpdatePage. Both ways end in ShowPages,
 * which leaves at most one page active.
 */
#include "play/field/view/ControlIngameNote.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "frame/settings/UserConfigs.h"
#include "play/field/ControlIngameNotePanelConfig.h"
#include "play/field/IngameLogic.h"
#include "play/field/NoteInfo.h"
#include "play/field/PanelNoteInfo.h"
#include "play/field/PatternMap.h"
#include "play/field/view/ControlIngameNotePage.h"

namespace Tonvale::UI {

void ControlIngameNote::Setup(std::shared_ptr<ControlIngameNotePanelConfig> config, std::shared_ptr<IngameLogic> logic,
                              std::shared_ptr<PatternMap> chart) {
    notePanelConfig = std::move(config);
    ingameLogic = std::move(logic);
    patternMap = std::move(chart);
    // Each lane takes an equal share of the parent's width: 5 lanes give 0.2. LaneCount must not
    // be zero.
    anchorXPerLane = 1.0f / static_cast<float>(notePanelConfig->LaneCount);
    SetViewNote(UserConfigs::PanelVertical.Value());
}

void ControlIngameNote::Setup(bool isVertical) { SetViewNote(isVertical); }

void ControlIngameNote::SetViewNote(bool isVertical) {
    for (ControlIngameNotePage* page : Pages())
        if (page) page->SetView(isVertical);
}

void ControlIngameNote::Show(std::shared_ptr<PanelNoteInfo> entry) {
    panelNoteInfo = std::move(entry);
    // The entry can call this after the view is gone, so the reference is tested first. Hide does
    // not remove the callback; UpdateNote returns by itself when the view holds no entry.
    panelNoteInfo->ActionNoteUpdate = [view = engine::Ref<ControlIngameNote>(this)] {
        if (view) view->UpdateNote();
    };
    isOdd = panelNoteInfo->TargetNote->Lane() % 2 == 0;  // lanes 0, 2 and 4 take the odd look
    SetVariants();
    UpdatePage();
    SetPosition(false);
    GetGameObject().SetActive(true);
    GetGameObject().SetAsLastSibling();
}

void ControlIngameNote::UpdateNote() {
    if (!panelNoteInfo) return;
    if (panelNoteInfo->Status != IngameNoteInfoStatus::MISS) SetPosition(panelNoteInfo->Status == IngameNoteInfoStatus::PRESS);
    UpdatePage();
}

void ControlIngameNote::Hide() {
    panelNoteInfo.reset();
    GetGameObject().SetActive(false);
}

// Needs the full Setup beforehand, because the chart and config are read without a check.
void ControlIngameNote::SetPosition(bool isPressed) {
    if (!panelNoteInfo) return;
    const NoteInfo& note = *panelNoteInfo->TargetNote;
    // Taken from the note's own start even while it is held, so head and tail are shifted by the
    // same amount.
    const double stop = patternMap->CalculateTimeStopNoteTriggeredTime(note.TimeMilliseconds()) / 1000.0;
    double head = note.TimeMilliseconds() / 1000.0;
    // The head never goes below the note's start, so an early press does not pull it down: a note
    // at 5000 ms stays at 5.0 s with the clock at 4950 and moves to 5.2 s at 5200.
    if (isPressed) head = std::max(head, ingameLogic->TimeMilliseconds / 1000.0);
    const double pixelsPerSecond = notePanelConfig->PixelsPerSecond;
    const double y = (patternMap->CalculateTriggeredTime(head) - stop) * pixelsPerSecond;
    // ParameterA is the hold's length in milliseconds. The start is widened to 64 bits before the
    // addition, so a long sum is not cut to 32 bits.
    const double tail = (static_cast<int64_t>(note.TimeMilliseconds()) + note.ParameterA()) / 1000.0;
    const double top = (patternMap->CalculateTriggeredTime(tail) - stop) * pixelsPerSecond;

    engine::RectTransform* rect = engine::RectTransformOf(GetGameObject());
    if (!rect) return;
    const float lane = note.Lane();
    // The anchors alone set the width, which is why the size delta's x stays 0: lane 2 with a
    // share of 0.2 spans 0.4 to 0.6 of the parent.
    rect->SetAnchorMin({lane * anchorXPerLane, 0.0f});
    rect->SetAnchorMax({(lane + 1.0f) * anchorXPerLane, 0.0f});
    rect->SetAnchoredPosition({0.0f, static_cast<float>(y)});
    const bool isLong = note.ParameterA() >= 1;
    // The height is the distance from head to tail, so it shrinks as a held head moves up. A tap
    // gets 0 here.
    rect->SetSizeDelta({0.0f, isLong ? static_cast<float>(top - y) : 0.0f});
}

void ControlIngameNote::UpdatePage() {
    if (!panelNoteInfo) return;
    ShowPages(panelNoteInfo->TargetNote->ParameterA() >= 1, panelNoteInfo->Status);
}

void ControlIngameNote::UpdatePageOddEven() { SetVariants(); }

void ControlIngameNote::SetPage(int32_t index, IngameNoteInfoStatus state, bool isLong) {
    // The same parity rule as in Show, so the preview's index acts as a lane number counted from
    // 0.
    isOdd = index % 2 == 0;
    SetVariants();
    ShowPages(isLong, state);
}

void ControlIngameNote::UiPosition(float height, float position) {
    engine::RectTransform* rect = engine::RectTransformOf(GetGameObject());
    if (!rect) return;
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, position});
    rect->SetSizeDelta({rect->SizeDelta().x, height});
}

void ControlIngameNote::ForceUpdatePage(bool isLong, IngameNoteInfoStatus state) { ShowPages(isLong, state); }

std::array<ControlIngameNotePage*, 5> ControlIngameNote::Pages() const {
    return {PageShortNote.Get(), PageShortNoteMiss.Get(), PageLongNote.Get(), PageLongNotePress.Get(), PageLongNoteMiss.Get()};
}

void ControlIngameNote::SetVariants() {
    for (ControlIngameNotePage* page : Pages())
        if (page) page->Setup(isOdd);
}

void ControlIngameNote::ShowPages(bool isLong, IngameNoteInfoStatus state) {
    using Status = IngameNoteInfoStatus;
    // A hit tap and a hit hold show nothing until the view goes back to its pool.
    ControlIngameNotePage* shown = nullptr;
    if (!isLong) {
        if (state == Status::IDLE) shown = PageShortNote.Get();
        if (state == Status::MISS) shown = PageShortNoteMiss.Get();
    } else {
        if (state == Status::IDLE) shown = PageLongNote.Get();
        if (state == Status::PRESS) shown = PageLongNotePress.Get();
        if (state == Status::MISS) shown = PageLongNoteMiss.Get();
    }
    // With nothing chosen, shown is null and matches no assigned page, so every page goes off.
    for (ControlIngameNotePage* page : Pages())
        if (page) page->GetGameObject().SetActive(page == shown);
}

}  // namespace Tonvale::UI

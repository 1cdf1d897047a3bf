/*
 * Places a lane-wide marker at the scroll height of its note's time and shows or hides it. Setup
 * must come before Show, because SetPosition uses the config and the chart without checking them.
 */
#include "play/field/view/ControlIngameTriggerNoteBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "play/field/ControlIngameNotePanelConfig.h"
#include "play/field/NoteInfo.h"
#include "play/field/PanelNoteInfo.h"
#include "play/field/PatternMap.h"

namespace Tonvale::UI {

void ControlIngameTriggerNoteBase::Setup(std::shared_ptr<ControlIngameNotePanelConfig> config,
                                         std::shared_ptr<PatternMap> chart) {
    notePanelConfig = std::move(config);
    patternMap = std::move(chart);
    anchorXPerLane = 1.0f / static_cast<float>(notePanelConfig->LaneCount);
}

void ControlIngameTriggerNoteBase::Show(std::shared_ptr<PanelNoteInfo> entry) {
    panelNoteInfo = std::move(entry);
    // The entry keeps this callback beyond Hide. A late call does no harm: it tests the view
    // first, and SetPosition returns when no entry is held.
    panelNoteInfo->ActionSpeedChange = [view = engine::Ref<ControlIngameTriggerNoteBase>(this)] {
        if (view) view->SetPosition();
    };
    SetPosition();
    GetGameObject().SetActive(true);
}

void ControlIngameTriggerNoteBase::SetPosition() {
    engine::RectTransform* rect = engine::RectTransformOf(GetGameObject());
    if (!panelNoteInfo || !rect) return;
    const int32_t time = panelNoteInfo->TargetNote->TimeMilliseconds();
    // The stop time is looked up in milliseconds and the scroll time in seconds, so both are
    // brought to seconds here. A scroll time of 2.0 with 500 ms of stops at 400 pixels per second
    // gives y = 600.
    const double stop = patternMap->CalculateTimeStopNoteTriggeredTime(time) / 1000.0;
    const double y = (patternMap->CalculateTriggeredTime(time / 1000.0) - stop) * notePanelConfig->PixelsPerSecond;
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, static_cast<float>(y)});
    rect->SetSizeDelta({0.0f, 0.0f});
}

void ControlIngameTriggerNoteBase::Hide() {
    panelNoteInfo.reset();
    GetGameObject().SetActive(false);
}

}  // namespace Tonvale::UI

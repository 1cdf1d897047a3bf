/*
 * Switches the page objects of a speed marker so that at most one up or down page is visible. Both
 * entry points clear these pages first, because a pooled view may still show the page of its
 * previous note.
 */
#include "play/field/view/ControlIngameTriggerNoteSpeed.h"

#include "engine/core/GameObject.h"
#include "play/field/SpeedNoteType.h"

namespace Tonvale::UI {

void ControlIngameTriggerNoteSpeed::HideSpeedPages() {
    for (const auto* pages : {&PageSpeedUps, &PageSpeedDowns})
        for (const auto& page : *pages)
            if (page) page->SetActive(false);
}

void ControlIngameTriggerNoteSpeed::ShowMarker(int32_t speedNoteType) {
    HideSpeedPages();
    const auto up = static_cast<int32_t>(SpeedNoteType::UP_0);
    const auto down = static_cast<int32_t>(SpeedNoteType::DOWN_0);
    const std::vector<engine::Ref<engine::GameObject>>* pages = nullptr;
    int32_t index = 0;
    // Relies on the UP values lying directly below DOWN_0. UP_0 + 1 picks PageSpeedUps[1], and
    // DOWN_2 is the last value accepted for the other list.
    if (speedNoteType >= up && speedNoteType < down) {
        pages = &PageSpeedUps;
        index = speedNoteType - up;
    } else if (speedNoteType >= down && speedNoteType <= static_cast<int32_t>(SpeedNoteType::DOWN_2)) {
        pages = &PageSpeedDowns;
        index = speedNoteType - down;
    }
    // A list shorter than its class range, or an unset page, leaves the marker blank.
    if (!pages || static_cast<size_t>(index) >= pages->size() || !(*pages)[static_cast<size_t>(index)]) return;
    (*pages)[static_cast<size_t>(index)]->SetActive(true);
}

void ControlIngameTriggerNoteSpeed::ShowMarkerUI() {
    HideSpeedPages();
    if (PagePeedUpDown) PagePeedUpDown->SetActive(true);
}

}  // namespace Tonvale::UI

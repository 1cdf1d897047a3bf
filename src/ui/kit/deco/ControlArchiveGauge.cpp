/*
 * Shows one of three states of the gauge and, in the locked one, its fill, percentage and cursor.
 * Setup draws a value at once and stores it in gauge; FillAnim starts from that stored value and
 * calls Setup again frame by frame.
 */
#include "ui/kit/deco/ControlArchiveGauge.h"

#include <cmath>

#include "engine/base/Format.h"
#include "engine/base/MathUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneManager.h"

namespace {

// Takes a share of a full turn, so 0.125 is 45 degrees and gives a tangent of about 1.
float TanOfTurn(float share) { return std::tan(share * 360.0f * engine::kDegreesToRadians); }

void ShowGaugePart(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

// Each eighth of the turn measures its angle from the nearest side's centre, so the tangent stays
// within 0..1 and the point stays on the square. With r = 209, f = 0.0625 is 22.5 degrees and
// gives about (86.6, 209); f = 0.125 takes the second branch and gives the corner (209, 209).
engine::Vector2 ControlArchiveGauge::CursorPosition(float f, float r) {
    if (f < 0.125f) return {r * TanOfTurn(f), r};
    if (f < 0.25f) return {r, r * TanOfTurn(0.25f - f)};
    if (f < 0.375f) return {r, -r * TanOfTurn(f - 0.25f)};
    if (f < 0.5f) return {r * TanOfTurn(0.5f - f), -r};
    if (f < 0.625f) return {-r * TanOfTurn(f - 0.5f), -r};
    if (f < 0.75f) return {-r, -r * TanOfTurn(0.75f - f)};
    if (f < 0.875f) return {-r, r * TanOfTurn(f - 0.75f)};
    return {-r * TanOfTurn(1.0f - f), r};
}

void ControlArchiveGauge::Setup(bool purchased, int64_t value) {
    gauge = value;
    ShowGaugePart(ObjectLock, purchased && value < FullGauge);
    ShowGaugePart(ObjectUnlock, purchased && value >= FullGauge);
    ShowGaugePart(ObjectNotPurchased, !purchased);
    // The other two states leave the fill, the text and the cursors as they were.
    if (!purchased || value >= FullGauge) return;
    if (ImageGauge0) ImageGauge0->SetFillAmount(static_cast<float>(value) / FullGauge);
    // Hundredths of a percent: 1234 reads as 12.3%.
    if (TextGauge) TextGauge->SetText(engine::Format("{0:f1}%", static_cast<float>(value) / 100.0f));
    if (ImageCursor0) ImageCursor0->GetGameObject().SetActive(true);
    // At 0 the walking cursor is hidden; from 1 to 9999 it is shown and placed.
    const bool moving = value >= 1 && value <= FullGauge - 1;
    if (ImageCursor1) ImageCursor1->GetGameObject().SetActive(moving);
    if (moving) PlaceCursor(value);
}

void ControlArchiveGauge::PlaceCursor(int64_t value) {
    if (!ImageCursor1) return;
    if (engine::RectTransform* rect = ImageCursor1->GetRectTransform())
        rect->SetAnchoredPosition(CursorPosition(static_cast<float>(value) / FullGauge, static_cast<float>(R)));
}

engine::Task<void> ControlArchiveGauge::FillAnim(int64_t targetGauge) { return FillCore(engine::Ref<ControlArchiveGauge>(this), targetGauge); }

// Static, with a counted reference in place of `this`: the component can go away during a frame's
// wait, and the loop then sees an empty `self` and ends.
engine::Task<void> ControlArchiveGauge::FillCore(engine::Ref<ControlArchiveGauge> self, int64_t targetGauge) {
    if (!self) co_return;
    VodiVoza::UI::SceneManager::PlaySfxLoop("sfx/sfx_wgjs");
    int64_t value = self->gauge;
    while (self && value != targetGauge && value <= FullGauge - 1) {
        // The step shrinks with the distance left: from 0 to 6000 the first step is 100, the next
        // 5900 / 60 = 98.
        int64_t step = (targetGauge - value) / FillSteps;
        // Less than a sixtieth left: one unit a frame, so the target is still reached.
        if (step == 0) step = targetGauge > value ? 1 : -1;
        value += step;
        // A value of 10000 ends the loop without being drawn, so the locked view stays until Setup
        // is called with it.
        if (value <= FullGauge - 1) self->Setup(true, value);
        co_await engine::NextFrame();
    }
    // Outside the check on `self`, so the loop sound is paused even when the component has gone.
    VodiVoza::UI::SceneManager::SetSfxLoopPause(true);
    if (self && targetGauge <= FullGauge - 1) self->PlaceCursor(targetGauge);
}

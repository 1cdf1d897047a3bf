/*
 * Moves a text through its box one step per call, keeping no state but the text's own anchored
 * position. Restart sets that position back to 0.
 */
#include "ui/kit/text/Marquee.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

namespace Tonvale::Marquee {

namespace {

// Anchor and pivot share one x, so position 0 puts the text flush left, centred or flush right.
void Place(engine::RectTransform& text, engine::Text& label, float anchorX, engine::TextAnchor alignment) {
    text.SetAnchorMin({anchorX, 0.5f});
    text.SetAnchorMax({anchorX, 0.5f});
    text.SetPivot({anchorX, 0.5f});
    label.alignment = alignment;
}

}  // namespace

void Step(engine::RectTransform& text, const engine::RectTransform& box, engine::Text& label, SlidingPosition position,
          float step) {
    if (text.Width() < box.Width()) {
        switch (position) {
        case SlidingPosition::LEFT: Place(text, label, 0.0f, engine::TextAnchor::MiddleLeft); break;
        case SlidingPosition::CENTER: Place(text, label, 0.5f, engine::TextAnchor::MiddleCenter); break;
        case SlidingPosition::RIGHT: Place(text, label, 1.0f, engine::TextAnchor::MiddleRight); break;
        }
        text.SetAnchoredPosition({0.0f, 0.0f});
        return;
    }
    Place(text, label, 0.0f, engine::TextAnchor::MiddleLeft);
    engine::Vector2 at = text.AnchoredPosition();
    // A text 300 wide in a box of 200 with step 1 runs from 0 to -301, then jumps to 200 and moves
    // on to 199.
    if (at.x < -text.Width()) at = {box.Width(), 0.0f};
    at.x -= step;
    text.SetAnchoredPosition(at);
}

// The rebuild comes first so that the next Step compares the new text's width.
void Restart(engine::RectTransform& text) {
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(text);
    text.SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace Tonvale::Marquee

/*
 * Shows the play's progress either through a slider or by widening a tile.
 */
#include "play/field/view/hud/ControlIngameProgressBase.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Tonvale::UI {

void ControlIngameProgressSlider::ResetProgress() {
    if (SliderProgress) SliderProgress->SetValue(0.0f);
}

void ControlIngameProgressSlider::SetProgressNormalize(float normalize) {
    if (SliderProgress) SliderProgress->SetValue(normalize);
}

void ControlIngameProgressImageTile::ResetProgress() {
    // The full width is read only here, so reset before the first progress value and again after
    // RectMain changes size.
    if (RectMain) maxWidth = RectMain->Width();
    if (!RectTile) return;
    vec = {0.0f, RectTile->SizeDelta().y};
    RectTile->SetSizeDelta(vec);
}

void ControlIngameProgressImageTile::SetProgressNormalize(float normalize) {
    if (!RectTile) return;
    // With a maxWidth of 400, a progress of 0.25 makes the tile 100 wide.
    vec = {maxWidth * normalize, RectTile->SizeDelta().y};
    RectTile->SetSizeDelta(vec);
}

}  // namespace Tonvale::UI

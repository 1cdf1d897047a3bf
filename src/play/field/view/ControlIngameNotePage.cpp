/*
 * Switches a page between its lane variants and turns its listed parts to suit a tilted or a
 * vertical field.
 */
#include "play/field/view/ControlIngameNotePage.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace Tonvale::UI {

namespace {

// The field's tilt about the horizontal axis, in degrees.
constexpr float NotePageTilt = -50.0f;

}  // namespace

void ControlIngameNotePage::SetView(bool isVertical) {
    const engine::Vector3 rotation = isVertical ? engine::Vector3{0.0f, 0.0f, 0.0f} : engine::Vector3{NotePageTilt, 0.0f, 0.0f};
    for (const auto& part : RectViewRotateList)
        if (part) part->SetLocalEulerAngles(rotation);
}

void ControlIngameNotePage::Setup(bool isOdd) {
    // A page with only one variant is left as it is, so its single look is not hidden on half of
    // the lanes.
    if (!Odd || !Even) return;
    Odd->SetActive(isOdd);
    Even->SetActive(!isOdd);
}

}  // namespace Tonvale::UI

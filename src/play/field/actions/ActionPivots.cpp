/*
 * Hangs an action's rect under an optional parent and zeroes its offsets, which puts its edges on
 * its anchors.
 */
#include "play/field/actions/ActionPivots.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace Tonvale::UI {

void PlaceActionRect(engine::RectTransform* rect, engine::RectTransform* parent) {
    if (!rect) return;
    if (parent) rect->GetGameObject().SetParent(&parent->GetGameObject(), false);
    rect->SetOffsetMin({});
    rect->SetOffsetMax({});
}

}  // namespace Tonvale::UI

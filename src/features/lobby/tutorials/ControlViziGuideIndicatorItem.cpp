/*
 * Places the marker under a parent with a fixed local transform; both methods do nothing while
 * rect is empty, which Awake fills with the component's own object.
 */
#include "features/lobby/tutorials/ControlViziGuideIndicatorItem.h"

#include "engine/core/GameObject.h"

namespace Tonvale::UI {

void ControlViziGuideIndicatorItem::Awake() { rect = &GetGameObject(); }

void ControlViziGuideIndicatorItem::SetParentWithDefaultPosition(engine::GameObject* parent, std::optional<engine::Vector3> position) {
    if (!rect) return;
    // SetPositionDefault overwrites the kept world placement at once, so `position` counts in the
    // new parent's space.
    rect->SetParent(parent, true);
    const engine::Vector3 place = position.value_or(engine::Vector3{0.0f, 0.0f, 0.0f});
    SetPositionDefault(place.x, place.y, place.z);
}

void ControlViziGuideIndicatorItem::SetPositionDefault(float x, float y, float z) {
    if (!rect) return;
    engine::Transform& transform = rect->GetTransform();
    transform.SetLocalPosition({x, y, z});
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    transform.SetLocalRotation(engine::Quaternion::Identity());
}

}  // namespace Tonvale::UI

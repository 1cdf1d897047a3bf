/*
 * Creates a pool of inactive circles in Awake and shows the next one on request, limited by a
 * timer that Update advances. The timer starts at zero, so the first request also has to wait for
 * timeInterval.
 */
#include "play/field/view/ControlPortalCircles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "play/field/view/ControlPulseItemBase.h"

namespace Tonvale::UI {

void ControlPortalCircles::Awake() {
    if (!controlPortalCircle) return;
    for (int32_t i = 0; i < circlePool; ++i) {
        engine::Ref<engine::GameObject> copy = engine::Instantiate(controlPortalCircle->GetGameObject(), &GetGameObject());
        if (!copy) continue;
        copy->SetActive(false);
        if (ControlPulseItemBase* circle = copy->GetComponent<ControlPulseItemBase>()) circles.emplace_back(circle);
    }
}

void ControlPortalCircles::Update() { time += engine::Time::DeltaTime(); }

void ControlPortalCircles::ActiveCircle() {
    if (time < timeInterval || circles.empty()) return;
    // The index moves before showing, so with 20 copies the first circle shown is number 1, and
    // number 0 follows number 19.
    index = static_cast<size_t>(index) + 1 >= circles.size() ? 0 : index + 1;
    if (ControlPulseItemBase* circle = circles[static_cast<size_t>(index)].Get()) circle->Show();
    time = 0.0f;
}

}  // namespace Tonvale::UI

/*
 * Fills a pool of hidden pulse visuals and shows one of them for each pulse. InitPulse has to run
 * first, since it fills the ControlPortalList that ShowPortal reads. If the template for the
 * chosen mode is unset, nothing is added, and ShowPortal does nothing on an empty list.
 */
#include "play/field/view/ControlIngamePulseEffectBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "play/field/view/ControlPulseItemBase.h"

namespace Tonvale::UI {

void ControlIngamePulseEffectBase::DestroyCircleEffect() { engine::Destroy(&GetGameObject()); }

void ControlIngamePulseEffectBase::AddPulseCopy(const ControlPulseItemBase& source, bool isLunatic) {
    engine::Ref<engine::GameObject> copy = engine::Instantiate(source.GetGameObject(), &GetGameObject());
    ControlPulseItemBase* item = copy ? copy->GetComponent<ControlPulseItemBase>() : nullptr;
    if (!item) return;
    // SetInit comes before Hide because some items, such as ControlPulseParticleSimulationSpeed,
    // can act on Hide only once SetInit has stored their component.
    item->SetInit(isLunatic);
    item->Hide();
    ControlPortalList.emplace_back(item);
}

void ControlIngamePulseScaleAnimation::InitPulse(bool isLunatic) {
    index = 0;
    const ControlPulseItemBase* source = isLunatic ? LunaticPulseTemplate.Get() : PulseTemplate.Get();
    if (!source) return;
    for (int32_t i = 0; i < circlePool; ++i) AddPulseCopy(*source, isLunatic);
}

void ControlIngamePulseScaleAnimation::ShowPortal() {
    if (ControlPortalList.empty()) return;
    if (index < 0 || static_cast<size_t>(index) >= ControlPortalList.size()) index = 0;
    if (ControlPulseItemBase* item = ControlPortalList[static_cast<size_t>(index)].Get()) item->Show();
    // With 20 copies, index 19 wraps to 0. A two-second circle is cut short only if 20 further
    // pulses arrive while it is still running.
    index = static_cast<size_t>(index) + 1 >= ControlPortalList.size() ? 0 : index + 1;
}

void ControlIngamePulseParticleAnimation::InitPulse(bool isLunatic) {
    const ControlPulseItemBase* source = isLunatic ? LunaticPulseTemplate.Get() : PulseTemplate.Get();
    if (source) AddPulseCopy(*source, isLunatic);
}

void ControlIngamePulseParticleAnimation::ShowPortal() {
    if (!ControlPortalList.empty() && ControlPortalList.front()) ControlPortalList.front()->Show();
}

}  // namespace Tonvale::UI

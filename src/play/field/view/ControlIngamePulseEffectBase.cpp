#include "play/field/view/ControlIngamePulseEffectBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "play/field/view/ControlPulseItemBase.h"

namespace Tonvale::UI {

void ControlIngamePulseEffectBase::DestroyCircleEffect() { engine::Destroy(&GetGameObject()); }

void ControlIngamePulseScaleAnimation::InitPulse(bool isLunatic) {
    index = 0;
    ControlPulseItemBase* source = isLunatic ? LunaticPulseTemplate.Get() : PulseTemplate.Get();
    if (!source) return;
    for (int32_t i = 0; i < circlePool; ++i) {
        engine::Ref<engine::GameObject> copy = engine::Instantiate(source->GetGameObject(), &GetGameObject());
        ControlPulseItemBase* item = copy ? copy->GetComponent<ControlPulseItemBase>() : nullptr;
        if (!item) continue;
        item->SetInit(isLunatic);
        item->Hide();
        ControlPortalList.emplace_back(item);
    }
}

void ControlIngamePulseScaleAnimation::ShowPortal() {
    if (ControlPortalList.empty()) return;
    if (index < 0 || static_cast<size_t>(index) >= ControlPortalList.size()) index = 0;
    if (ControlPulseItemBase* item = ControlPortalList[static_cast<size_t>(index)].Get()) item->Show();
    index = static_cast<size_t>(index) + 1 >= ControlPortalList.size() ? 0 : index + 1;
}

}  // namespace Tonvale::UI

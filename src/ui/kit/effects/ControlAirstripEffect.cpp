/*
 * Passes show and hide calls on to the strip at an index; ItemAt gives null for an empty entry
 * too, so callers need only one test.
 */
#include "ui/kit/effects/ControlAirstripEffect.h"

#include "ui/kit/effects/ControlAirstripEffectItem.h"

namespace Tonvale::UI {

ControlAirstripEffectItem* ControlAirstripEffect::ItemAt(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(ControlAirstripEffectList.size())) return nullptr;
    return ControlAirstripEffectList[static_cast<size_t>(index)].Get();
}

void ControlAirstripEffect::ShowAirstripEffect(int32_t index) {
    if (auto* item = ItemAt(index)) item->FadeInAirstrip();
}

void ControlAirstripEffect::HideAirstripEffect(int32_t index) {
    if (auto* item = ItemAt(index)) item->FadeOutAirstrip();
}

// Strips that are already hidden are sent the fade as well; empty entries are passed over.
void ControlAirstripEffect::HideAllAirstripEffect() {
    for (const auto& item : ControlAirstripEffectList)
        if (item) item->FadeOutAirstrip();
}

}  // namespace Tonvale::UI

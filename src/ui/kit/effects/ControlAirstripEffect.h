#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tonvale::UI {

class ControlAirstripEffectItem;

// A row of light strips faded in and out one by one.
class ControlAirstripEffect : public engine::Component {
public:
    std::vector<engine::Ref<ControlAirstripEffectItem>> ControlAirstripEffectList;

    // An index outside the list does nothing.
    void ShowAirstripEffect(int32_t index);
    void HideAirstripEffect(int32_t index);
    void HideAllAirstripEffect();

private:
    ControlAirstripEffectItem* ItemAt(int32_t index) const;
};

}  // namespace Tonvale::UI

#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class ControlGamePlayUI;

// The root of a stage decoration's template: it fills the play screen's back viewport, and the parts
// listed in its template show behind or in front of the notes.
class ControlIngameActionDecorationBase : public engine::Component {
public:
    // Fills the back viewport; the listed parts move to the back and front viewports where they are.
    virtual void Init(ControlGamePlayUI& ui);
    // The listed parts return under the decoration where they are.
    virtual void ResetDecorationParent();

    std::vector<engine::Ref<engine::RectTransform>> RectBackViewList;
    std::vector<engine::Ref<engine::RectTransform>> RectFrontViewList;
};

}  // namespace Tonvale::UI

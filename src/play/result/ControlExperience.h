#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::Models {
class Exp;
}

namespace Tonvale::UI {

class CButton;
class ControlExperoenceItem;

// The side panel of the result screens that slides in with the experience card.
class ControlExperience : public engine::Component {
public:
    static constexpr float MoveAnchorPositionX = 290.0f;
    static constexpr float MoveDelay = 0.1f;

    engine::Ref<CButton> ButtonOnOff;
    engine::Ref<engine::RectTransform> ImageBG;
    engine::Ref<engine::RectTransform> ImageArrow;
    engine::Ref<ControlExperoenceItem> Item;
    bool isConstellLoad = false;
    bool IsFadeIn = false;
    bool MoveAnim = false;

    // Absent experience or a guest hides the panel.
    engine::Task<void> SetupAsync(const Models::Exp* exp, bool autoAnimation);
    engine::Task<void> PlayExpAnimation();
    // Opens the panel, or tucks it away when it is open.
    void Slide();

protected:
    void Start() override;
};

}  // namespace Tonvale::UI

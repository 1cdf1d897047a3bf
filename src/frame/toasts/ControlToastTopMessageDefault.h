#pragma once

#include "engine/core/Ref.h"
#include "frame/toasts/ControlToastTopMessageBase.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class CRichText;

// A banner with one line of text: 0.5 s in from above the top edge, 2 s still, 0.5 s out.
class ControlToastTopMessageDefault : public ControlToastTopMessageBase {
public:
    static constexpr float InitStartPositionY = 200.0f;
    static constexpr float MoveDuration = 0.5f;
    static constexpr float HideWaitTime = 2.0f;

    // The sliding banner.
    engine::Ref<engine::RectTransform> RectMessageRoot;
    engine::Ref<CRichText> TextMessage;

    void InitToastTopMessage(const Models::ToastTopMessageInfo& info) override;
    // "sfx/sfx_prof_button", then the slide-in.
    engine::Task<void> ShowToastTopMessage() override;
    engine::Task<void> HideToastTopMessage() override;

    engine::Task<void> ShowToastTopMessageAnimation();
    // Deactivates the view once the banner is out.
    engine::Task<void> HideToastTopMessageAnimation();
};

}  // namespace Tonvale::UI

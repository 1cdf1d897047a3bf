#pragma once

#include "engine/render/Vector.h"
#include "play/field/actions/ControlIngameActionTriggerNoteBase.h"

namespace engine {
class RawImage;
}
class ScrollRawImage;

namespace Tonvale::UI {

// A scrolling panel behind the field: step 0 shows it, step 1 hides it; its scroll stops while paused.
class ControlFizzwickPanel : public ControlIngameActionTriggerNoteBase {
public:
    engine::Task<void> IngameAction(engine::Ref<ControlIngameNotePanel> notePanel, int32_t paramB) override;
    void StopAction() override;
    void PlayAgain() override;

    engine::Ref<engine::RawImage> ImageFizzwickPanel;
    engine::Ref<::ScrollRawImage> ScrollRawImage;
    // The scroll velocity in x and y.
    engine::Vector2 defaultSpeed;
};

}  // namespace Tonvale::UI

#pragma once

#include <string>

#include "play/field/actions/ControlIngameActionTriggerNoteBase.h"

namespace Tonvale::UI {

class ControlSlideCommentEffect;

// The sliding comments behind the notes: step 0 sends the template's comment, step 1 clears them all.
class ControlIngameActionSlideComment : public ControlIngameActionTriggerNoteBase {
public:
    engine::Task<void> IngameAction(engine::Ref<ControlIngameNotePanel> notePanel, int32_t paramB) override;
    void StopAction() override;
    void PlayAgain() override;

    engine::Ref<UI::ControlSlideCommentEffect> ControlSlideCommentEffect;
    // The comment of step 0.
    std::string TEST1 = "이것은 테스트";
    bool isInit = false;
};

}  // namespace Tonvale::UI

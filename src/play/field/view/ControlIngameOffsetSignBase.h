#pragma once

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "play/field/IngameLogic.h"

namespace Tonvale::UI {

// The early/late sign of one lane; the base shows nothing.
class ControlIngameOffsetSignBase : public engine::Component {
public:
    // A hit of the second or third grade; the sign shows e.Positive (late) or early.
    virtual void ShowJudgePanel(const IngameLogic::NoteHitEventArgs& e) { (void)e; }
    virtual void ShowJudgePanelUI(bool isPositive) { (void)isPositive; }
    virtual void HideJudgePanel() {}

    engine::Sequence seqJudgePanel;
};

}  // namespace Tonvale::UI

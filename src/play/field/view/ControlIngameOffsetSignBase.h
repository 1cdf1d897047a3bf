#pragma once

#include "engine/core/Component.h"
#include "play/field/IngameLogic.h"

namespace Tonvale::UI {

// Stand-in until the lane effect views land: the early/late sign of one lane; the base does nothing.
class ControlIngameOffsetSignBase : public engine::Component {
public:
    // A hit of the second or third grade; the sign shows e.Positive (late) or early.
    virtual void ShowJudgePanel(const IngameLogic::NoteHitEventArgs& e) { (void)e; }
    virtual void ShowJudgePanelUI(bool isPositive) { (void)isPositive; }
    virtual void HideJudgePanel() {}
};

}  // namespace Tonvale::UI

#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace Tonvale::UI {

class ControlIngameNotePanel;

// The root component of every stage-action template: told one step (a chart ACTION record's parameterB) at a
// time as the chart reaches it. It starts inactive under the play screen's hidden rect.
class ControlIngameActionTriggerNoteBase : public engine::Component {
public:
    // Performs step `paramB`; the caller starts the task and does not wait for it. Steps may overlap.
    virtual engine::Task<void> IngameAction(engine::Ref<ControlIngameNotePanel> notePanel, int32_t paramB) = 0;
    // Freezes everything the action animates: the play is pausing.
    virtual void StopAction() = 0;
    // Continues what StopAction froze: the play starts or resumes.
    virtual void PlayAgain() = 0;
};

}  // namespace Tonvale::UI

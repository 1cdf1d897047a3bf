#pragma once

#include "engine/core/Task.h"

namespace Tonvale::Models {
class Skills;
}

namespace Tonvale {

// The skill toasts of a play's end for the result screens of other features.
class SkillToastHelper {
public:
    // Queues a toast for each skill that triggered.
    static engine::Task<void> LoadSkillToast(Models::Skills skillTriggered);
    // Shows the queued skill toasts; ends when they have been shown.
    static engine::Task<void> ShowCurrentSkillToast();
};

}  // namespace Tonvale

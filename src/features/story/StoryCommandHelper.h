#pragma once

#include <functional>

#include "engine/core/Task.h"
#include "features/story/ControlScriptItem2.h"

namespace Tonvale::UI {

// The story player's commands that are not lines or character moves. Stand-in until the story player's
// commands land: sounds, vibrations and waits are not run yet; a command ends at once.
class StoryCommandHelper {
public:
    static engine::Task<void> DoScript(ControlScriptItem2 row, std::function<void()> onFinish);
};

}  // namespace Tonvale::UI

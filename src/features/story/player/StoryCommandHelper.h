#pragma once

#include <functional>

#include "engine/core/Task.h"
#include "features/story/player/ControlScriptItem2.h"

namespace Tonvale::UI {

// The generic script commands, for the story popup's rows without a command of their own and for the
// screens that play script rows themselves: "sfx" and "sfx_random" play "sfx/{name}" without waiting,
// "vibration" vibrates, "sleep" waits; every other word does nothing.
class StoryCommandHelper {
public:
    // Runs the row's command, then calls `onFinish` when one is given.
    static engine::Task<void> DoScript(ControlScriptItem2 row, std::function<void()> onFinish);
};

}  // namespace Tonvale::UI

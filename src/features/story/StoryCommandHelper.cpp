/*
 * Finishes a command at once: the row is ignored and onFinish, when set, is called.
 */
#include "features/story/StoryCommandHelper.h"

namespace Tonvale::UI {

engine::Task<void> StoryCommandHelper::DoScript(ControlScriptItem2 /*row*/, std::function<void()> onFinish) {
    if (onFinish) onFinish();
    co_return;
}

}  // namespace Tonvale::UI

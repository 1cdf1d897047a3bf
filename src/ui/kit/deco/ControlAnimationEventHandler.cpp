/*
 * Binds the clip event OnAnimationAction to the step list: the event's integer argument picks the
 * entry to run.
 */
#include "ui/kit/deco/ControlAnimationEventHandler.h"

void ControlAnimationEventHandler::Awake() {
    RegisterAnimationMethod("OnAnimationAction",
                            [this](const engine::AnimationEventArgument& argument) { OnAnimationAction(argument.intParameter); });
}

void ControlAnimationEventHandler::OnAnimationAction(int32_t index) {
    // Tested while still signed: -1 would turn into a huge position in the cast to size_t below.
    if (index < 0 || index >= static_cast<int32_t>(actionList.size())) return;
    // A copy: the step may add further steps.
    const std::function<void()> action = actionList[static_cast<size_t>(index)];
    if (action) action();
}

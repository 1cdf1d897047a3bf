#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"

// Steps that the events of a clip call by their position in the list.
class ControlAnimationEventHandler : public engine::Component, public engine::AnimationEventReceiver {
public:
    std::vector<std::function<void()>> actionList;

    void AddAction(std::function<void()> action) { actionList.push_back(std::move(action)); }
    // A position outside the list, or an empty step, does nothing.
    void OnAnimationAction(int32_t index);

protected:
    void Awake() override;
};

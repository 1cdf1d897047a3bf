#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Small steps shared by the toggle decorators.
namespace Tonvale::UI::ToggleDecoration {

inline void SetActiveIf(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Plays the default clip when the toggle turned on and there is an animation.
inline void PlayDefaultClipIf(const engine::Ref<engine::Animation>& animation, bool isOn) {
    if (isOn && animation) animation->Play();
}

}  // namespace Tonvale::UI::ToggleDecoration

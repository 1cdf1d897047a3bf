#pragma once

#include <string_view>

#include "engine/core/Ref.h"

class AnimationController;

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class ControlPreventTouch;

// Parts the shop's popup templates share.
namespace ShopParts {

// A fade of the object's canvas group as the clip `clip`, played by the returned controller.
::AnimationController& FadeClip(engine::GameObject& object, std::string_view clip, float seconds = 0.2f);
// A clear touch blocker over the whole popup, hidden at first.
ControlPreventTouch& Blocker(engine::GameObject& root);

}  // namespace ShopParts

}  // namespace Tonvale::UI

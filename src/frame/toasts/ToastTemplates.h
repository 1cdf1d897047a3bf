#pragma once

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

// The message and skill toast manager, stretched over the screen: its touch blocker (off) and the
// hidden templates of a toast item and of a skill toast.
void BuildToastMessageManager(engine::GameObject& root);
// The top banner manager, stretched over the screen, with one hidden view a kind.
void BuildToastTopMessageManager(engine::GameObject& root);

}  // namespace Tonvale::UI

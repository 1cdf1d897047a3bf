#include "ui/kit/widgets/ControlPreventTouch.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "ui/kit/widgets/AnimationController.h"

namespace Tonvale::UI {

void ControlPreventTouch::SetPreventTouch(bool onOff) { GetGameObject().SetActive(onOff); }

bool ControlPreventTouch::IsPreventActive() const { return GetGameObject().ActiveSelf(); }

void ControlPreventTouch::AnimationInit(float timeNomalize, float speed) {
    if (AnimationController) AnimationController->AnimationInit(timeNomalize, std::string(ClipName), speed);
}

engine::Task<void> ControlPreventTouch::AnimationFadeIn(std::function<void()> onfinish) {
    return Fade(engine::Ref<ControlPreventTouch>(this), 1.0f, std::move(onfinish));
}

engine::Task<void> ControlPreventTouch::AnimationFadeOut(std::function<void()> onfinish) {
    return Fade(engine::Ref<ControlPreventTouch>(this), -1.0f, std::move(onfinish));
}

engine::Task<void> ControlPreventTouch::Fade(engine::Ref<ControlPreventTouch> self, float speed,
                                             std::function<void()> onfinish) {
    if (!self || !self->AnimationController) co_return;
    auto play = self->AnimationController->ForcePlay(speed, std::string(ClipName), true, nullptr);
    co_await play;
    if (onfinish) onfinish();
}

}  // namespace Tonvale::UI

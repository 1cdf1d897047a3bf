#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

class AnimationController;

namespace Tonvale::UI {

// A full-screen blocker that swallows touches while it is shown, and a fade cover through its clip.
class ControlPreventTouch : public engine::Component {
public:
    static constexpr std::string_view ClipName = "CTR_PREVENTTOUCH_FADE";

    engine::Ref<::AnimationController> AnimationController;

    void SetPreventTouch(bool onOff);
    bool IsPreventActive() const;
    // Starts the fade clip at that normalised time and speed, without waiting.
    void AnimationInit(float timeNomalize, float speed);
    engine::Task<void> AnimationFadeIn(std::function<void()> onfinish);
    // The blocker stays up after the fade out; SetPreventTouch(false) gives touches back.
    engine::Task<void> AnimationFadeOut(std::function<void()> onfinish);

private:
    static engine::Task<void> Fade(engine::Ref<ControlPreventTouch> self, float speed, std::function<void()> onfinish);
};

}  // namespace Tonvale::UI

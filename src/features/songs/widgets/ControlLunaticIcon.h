#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

class AnimationController;

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Tonvale::UI {

// The lunatic switch's icon: its on and off clips and a shine.
class ControlLunaticIcon : public engine::Component {
public:
    enum class AnimationLunaticType : int32_t { SCENE_LANAALBUM_LUNATIC_ICON_ON = 0, SCENE_LANAALBUM_LUNATIC_ICON_OFF = 1 };

    engine::Ref<engine::Button> Button;
    engine::Ref<::AnimationController> AnimationController;
    engine::Ref<engine::GameObject> ObjectShine;

    // The icon at the end of its on or off clip, without playing it through.
    void InitLunaticIcon(bool isLunatic);
    engine::Task<void> AnimationLunaticOn();
    engine::Task<void> AnimationLunaticOff();
    void SetShine(bool value);

    static std::string ClipName(AnimationLunaticType type);
};

}  // namespace Tonvale::UI

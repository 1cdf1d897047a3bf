#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

class AnimationController;

namespace Tonvale::UI {

// The album scene's backdrop, lit for the lunatic mode or plain.
class ControlReziAlbumBackground : public engine::Component {
public:
    enum class AnimationLunaticBGType { SCENE_LANAALBUM_LUNATIC_BG_OFF = 0, SCENE_LANAALBUM_LUNATIC_BG_ON = 1 };
    static constexpr std::string_view ClipOff = "SCENE_LANAALBUM_LUNATIC_BG_OFF";
    static constexpr std::string_view ClipOn = "SCENE_LANAALBUM_LUNATIC_BG_ON";

    // The end pose of the lunatic or the plain clip, without playing it.
    void InitBackground(bool isLunatic);
    engine::Task<void> AnimationLunaticOn();
    engine::Task<void> AnimationLunaticOff();

    // Set in the template.
    engine::Ref<::AnimationController> AnimationBG;
};

}  // namespace Tonvale::UI

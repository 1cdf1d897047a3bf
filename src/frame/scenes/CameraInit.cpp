#include "frame/scenes/CameraInit.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"

namespace VodiVoza::UI {

// The sound banks play on the engine's own mixer and need no listener of their own.
void CameraInit::Awake() {
    if (!GetGameObject().GetComponent<engine::AudioListener>()) GetGameObject().AddComponent<engine::AudioListener>();
}

}  // namespace VodiVoza::UI

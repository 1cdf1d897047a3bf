#include "engine/AudioListener.h"

#include "engine/AudioMixer.h"

namespace engine {

float AudioListener::Volume() { return AudioMixer::MasterVolume(); }

void AudioListener::SetVolume(float volume) { AudioMixer::SetMasterVolume(volume); }

}  // namespace engine

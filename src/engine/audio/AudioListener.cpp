/*
 * Keeps no volume itself: the mixer holds it, clamped to 0 to 1, with NaN or infinity stored as 0.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

float AudioListener::Volume() { return AudioMixer::MasterVolume(); }

void AudioListener::SetVolume(float volume) { AudioMixer::SetMasterVolume(volume); }

}  // namespace engine

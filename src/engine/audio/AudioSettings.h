#pragma once

#include <cstdint>

#include "engine/audio/AudioMixer.h"

namespace engine {

// The output as the game sees it: the audio clock and the output configuration.
class AudioSettings {
public:
    // Seconds of audio output since the output (re)started; moves only as samples are mixed.
    static double DspTime() { return AudioMixer::DspTime(); }
    static int32_t OutputSampleRate() { return AudioMixer::OutputSampleRate(); }
    static AudioConfiguration GetConfiguration() { return AudioMixer::Configuration(); }
    // Restarts the output: every source stops and the clock starts again at 0.
    static bool Reset(const AudioConfiguration& config) { return AudioMixer::Configure(config); }
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <vector>

#include "tools/content/SampleCatalogue.h"

namespace Tonvale::Tools {

inline constexpr int32_t SampleAudioRate = 44100;

// The mono audio of a track, `Seconds` long: drums on its beat grid (the first bar only counts in), a bass
// line and chords of its key and scale, and plucked chord notes on the eighths, so that a player hears the
// chart's beat. It ignores speed changes and stops: they change the scroll, not the music.
std::vector<float> SynthesizeSampleTrack(const SampleTrackPlan& track, int32_t rate = SampleAudioRate);

// `seconds` of `samples` from `fromSeconds` on, faded in and out over one second.
std::vector<float> SampleExcerpt(const std::vector<float>& samples, int32_t rate, double fromSeconds, double seconds);

}  // namespace Tonvale::Tools

#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine::audio {

// Band-limited conversion from one rate to another (libsoxr at its high quality: a linear-phase filter that
// passes 95 % of the lower rate's band and stops what would alias, down to about -100 dB). The output
// has ceil(frames × toRate / fromRate) frames, aligned with the input's start; the same samples when the
// rates match; empty when the filter cannot be made.
std::vector<float> ResampleBandLimited(std::span<const float> interleaved, int32_t channels, int32_t fromRate, int32_t toRate);

}  // namespace engine::audio

#include "engine/audio/AudioResample.h"

#include <soxr.h>

#include <algorithm>

namespace engine::audio {

std::vector<float> ResampleBandLimited(std::span<const float> in, int32_t channels, int32_t fromRate, int32_t toRate) {
    if (fromRate == toRate || channels <= 0 || fromRate <= 0 || toRate <= 0) return {in.begin(), in.end()};
    const int64_t inFrames = static_cast<int64_t>(in.size()) / channels;
    if (inFrames == 0) return {};
    const int64_t outFrames = std::max<int64_t>(1, (inFrames * toRate + fromRate - 1) / fromRate);
    std::vector<float> out(static_cast<size_t>(outFrames * channels), 0.0f);
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    size_t done = 0;
    const soxr_error_t error = soxr_oneshot(fromRate, toRate, static_cast<unsigned>(channels), in.data(),
                                            static_cast<size_t>(inFrames), nullptr, out.data(),
                                            static_cast<size_t>(outFrames), &done, &io, &quality, nullptr);
    // Only a filter that cannot be allocated fails.
    if (error) return {};
    // The filter's tail past the last frame is cut where the frame count says; frames it did not reach stay silent.
    return out;
}

}  // namespace engine::audio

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
    soxr_error_t error = nullptr;
    soxr_t resampler = soxr_create(fromRate, toRate, static_cast<unsigned>(channels), &error, &io, &quality, nullptr);
    // Only a filter that cannot be allocated fails.
    if (!resampler || error) return {};
    // Fed in blocks: given a whole song at once, the library grows its own buffers to the song's size.
    constexpr size_t kBlockFrames = 16384;
    size_t read = 0, written = 0;
    const auto total = static_cast<size_t>(inFrames), wanted = static_cast<size_t>(outFrames);
    while (written < wanted) {
        const size_t take = std::min(kBlockFrames, total - read);
        // No input (a null block) drains the filter's tail.
        const float* block = take > 0 ? in.data() + read * channels : nullptr;
        size_t used = 0, made = 0;
        error = soxr_process(resampler, block, take, &used, out.data() + written * channels, wanted - written, &made);
        if (error) break;
        read += used;
        written += made;
        if (take == 0 && made == 0) break;
    }
    soxr_delete(resampler);
    if (error) return {};
    // The filter's tail past the last frame is cut where the frame count says; frames it did not reach stay silent.
    return out;
}

}  // namespace engine::audio

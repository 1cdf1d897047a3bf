#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Decoders and the load-time resampler behind AudioClip.
namespace engine::audio {

struct DecodedAudio {
    std::vector<float> samples;  // interleaved
    int32_t channels = 0;
    int32_t frequency = 0;
};

// The longest audio kept: 15 minutes, and no more samples than 15 minutes of 48 kHz stereo.
struct TrackLimit {
    static constexpr int64_t Seconds = 15 * 60;
    static constexpr int64_t Samples = Seconds * 48000 * 2;
};

// OGG Vorbis or WAV, told apart by the first bytes. Empty, with the reason in `error`, for anything
// that is not a whole, well-formed file of either kind, or is longer than TrackLimit. An OGG stream must
// state its length and decode to no more than it.
std::optional<DecodedAudio> Decode(std::span<const uint8_t> bytes, std::string& error);
std::optional<DecodedAudio> DecodeOgg(std::span<const uint8_t> bytes, std::string& error);
// RIFF WAVE with integer PCM (8, 16, 24 or 32 bits) or IEEE float (32 or 64 bits).
std::optional<DecodedAudio> DecodeWav(std::span<const uint8_t> bytes, std::string& error);

// More than two channels become one (their average); one and two are kept.
void ReduceToStereo(DecodedAudio& audio);
// Cubic (Catmull-Rom) interpolation from one rate to another; the same samples when the rates match.
std::vector<float> Resample(const std::vector<float>& interleaved, int32_t channels, int32_t fromRate, int32_t toRate);

}  // namespace engine::audio

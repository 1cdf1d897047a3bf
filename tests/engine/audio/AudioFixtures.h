#pragma once

#include <cstdint>
#include <vector>

// Sound files made by the tests themselves.
namespace tests {

// An OGG Vorbis stream of the given interleaved samples (VBR at `quality`, -0.1 to 1).
std::vector<uint8_t> EncodeOgg(const std::vector<float>& interleaved, int32_t channels, int32_t rate,
                               float quality = 0.3f);
enum class WavEncoding { Pcm8, Pcm16, Pcm24, Pcm32, Float32, Float64, ExtensibleFloat32 };
// A RIFF WAVE of the samples in the given encoding.
std::vector<uint8_t> EncodeWav(const std::vector<float>& interleaved, int32_t channels, int32_t rate,
                               WavEncoding encoding);
inline std::vector<uint8_t> EncodeWav16(const std::vector<float>& interleaved, int32_t channels, int32_t rate) {
    return EncodeWav(interleaved, channels, rate, WavEncoding::Pcm16);
}
inline std::vector<uint8_t> EncodeWavFloat(const std::vector<float>& interleaved, int32_t channels, int32_t rate) {
    return EncodeWav(interleaved, channels, rate, WavEncoding::Float32);
}
// A sine of `frames` frames on every channel.
std::vector<float> Sine(int64_t frames, int32_t channels, int32_t rate, double hertz, float amplitude = 0.5f);

}  // namespace tests

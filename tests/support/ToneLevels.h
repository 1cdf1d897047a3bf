#pragma once

// A sine tone and the levels of a signal against it, for judging a resampler: the tests' and the benchmarks'.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace tests::tones {

constexpr double kAmplitude = 0.5;

// Interleaved; each channel a phase of its own.
inline std::vector<float> Tone(double frequency, int32_t rate, int32_t frames, int32_t channels) {
    std::vector<float> samples(static_cast<size_t>(frames) * channels);
    for (int32_t i = 0; i < frames; ++i)
        for (int32_t c = 0; c < channels; ++c)
            samples[static_cast<size_t>(i) * channels + c] =
                static_cast<float>(kAmplitude * std::sin(2.0 * std::numbers::pi * frequency * i / rate + c));
    return samples;
}

// Of one channel, away from both ends: the level of what is left once the best fit of the tone is taken away,
// and of the whole signal, in dB against the tone's amplitude.
struct Levels {
    double residual;
    double whole;
};

inline Levels Measure(const std::vector<float>& samples, int32_t channels, int32_t channel, double frequency, int32_t rate) {
    const size_t frames = samples.size() / channels, margin = frames / 10;
    double ss = 0, sc = 0, cc = 0, ys = 0, yc = 0, yy = 0;
    for (size_t i = margin; i < frames - margin; ++i) {
        const double phase = 2.0 * std::numbers::pi * frequency * static_cast<double>(i) / rate;
        const double s = std::sin(phase), c = std::cos(phase), y = samples[i * channels + channel];
        ss += s * s, sc += s * c, cc += c * c, ys += y * s, yc += y * c, yy += y * y;
    }
    const double det = ss * cc - sc * sc, a = (ys * cc - yc * sc) / det, b = (yc * ss - ys * sc) / det;
    // A second pass: the difference of the sums loses what a good resampler leaves (below about -130 dB).
    double left = 0;
    for (size_t i = margin; i < frames - margin; ++i) {
        const double phase = 2.0 * std::numbers::pi * frequency * static_cast<double>(i) / rate;
        const double e = samples[i * channels + channel] - a * std::sin(phase) - b * std::cos(phase);
        left += e * e;
    }
    const double n = static_cast<double>(frames - 2 * margin);
    const double residual = std::max(left, 1e-30) / n;
    const double reference = kAmplitude * kAmplitude / 2.0;
    return {10.0 * std::log10(residual / reference), 10.0 * std::log10(std::max(yy / n, 1e-30) / reference)};
}

}  // namespace tests::tones

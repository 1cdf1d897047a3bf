// Ten seconds of stereo audio converted to the mixer's 48 kHz: from 44.1 kHz and from 96 kHz, by the old
// cubic interpolation (the baseline), libsoxr at its high quality (what clips use) and libsamplerate's
// medium and best sinc converters. Each row also gives its quality on tones: the residual of a 15 kHz tone
// from 44.1 kHz, and what is left of a 30 kHz tone from 96 kHz (its alias), in dB of the tone.

#include <benchmark/benchmark.h>
#include <samplerate.h>

#include <cstdint>
#include <vector>

#include "engine/audio/AudioDecode.h"
#include "engine/audio/AudioResample.h"
#include "support/ToneLevels.h"

namespace {

enum Converter : int { Cubic, Soxr, SamplerateMedium, SamplerateBest };

std::vector<float> Convert(int converter, const std::vector<float>& in, int32_t channels, int32_t from, int32_t to) {
    switch (converter) {
        case Cubic: return engine::audio::Resample(in, channels, from, to);
        case Soxr: return engine::audio::ResampleBandLimited(in, channels, from, to);
        default: {
            const long frames = static_cast<long>(in.size() / channels);
            std::vector<float> out(static_cast<size_t>((static_cast<int64_t>(frames) * to + from - 1) / from + 16) * channels);
            SRC_DATA data{};
            data.data_in = in.data();
            data.input_frames = frames;
            data.data_out = out.data();
            data.output_frames = static_cast<long>(out.size() / channels);
            data.src_ratio = static_cast<double>(to) / from;
            src_simple(&data, converter == SamplerateBest ? SRC_SINC_BEST_QUALITY : SRC_SINC_MEDIUM_QUALITY, channels);
            out.resize(static_cast<size_t>(data.output_frames_gen) * channels);
            return out;
        }
    }
}

const char* Name(int converter) {
    switch (converter) {
        case Cubic: return "cubic (baseline)";
        case Soxr: return "libsoxr HQ";
        case SamplerateMedium: return "libsamplerate medium";
        default: return "libsamplerate best";
    }
}

void BM_ResampleTenSecondsTo48k(benchmark::State& state) {
    const int converter = static_cast<int>(state.range(0));
    const auto from = static_cast<int32_t>(state.range(1));
    const auto input = tests::tones::Tone(1234.5, from, from * 10, 2);
    for (auto _ : state) benchmark::DoNotOptimize(Convert(converter, input, 2, from, 48000));
    state.counters["audio_s_per_s"] = benchmark::Counter(10.0, benchmark::Counter::kIsIterationInvariantRate);

    const auto passed = Convert(converter, tests::tones::Tone(15000.0, 44100, 44100, 1), 1, 44100, 48000);
    state.counters["tone_15k_residual_dB"] = tests::tones::Measure(passed, 1, 0, 15000.0, 48000).residual;
    const auto stopped = Convert(converter, tests::tones::Tone(30000.0, 96000, 96000, 1), 1, 96000, 48000);
    state.counters["tone_30k_alias_dB"] = tests::tones::Measure(stopped, 1, 0, 30000.0, 48000).whole;
    state.SetLabel(Name(converter));
}
BENCHMARK(BM_ResampleTenSecondsTo48k)
    ->ArgsProduct({{Cubic, Soxr, SamplerateMedium, SamplerateBest}, {44100, 96000}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

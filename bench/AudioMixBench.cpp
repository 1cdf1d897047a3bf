// The mixer's cost: 32 looping sources mixed into one second of 48 kHz stereo, in device-sized buffers.
// The time of one iteration is the cost of one second of audio; x_realtime is its inverse.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace {

// The values double as the benchmark's argument, and the name copy0_pitched1_fading2 spells out
// their numbers, so the order here and that name have to change together.
enum class Kind { Copy, Pitched, Fading };

void BM_Mix32Sources(benchmark::State& state) {
    using namespace engine;
    AudioMixer::Reset();
    const auto kind = static_cast<Kind>(state.range(0));
    const int32_t rate = AudioMixer::OutputSampleRate();
    const int32_t buffer = AudioMixer::Configuration().dspBufferSize;
    std::vector<std::shared_ptr<AudioClip>> clips;
    std::vector<VoiceId> voices;
    for (int32_t i = 0; i < 32; ++i) {
        // Mono and stereo clips alternate, and each clip is 97 frames longer than the one before,
        // so the loops do not all wrap in the same buffer.
        const int32_t channels = i % 2 + 1;
        std::vector<float> samples(static_cast<size_t>(rate / 2 + i * 97) * channels);
        for (size_t k = 0; k < samples.size(); ++k) samples[k] = 0.2f * std::sin(0.01f * static_cast<float>(k));
        clips.push_back(AudioClip::FromSamples(std::move(samples), channels, rate, "clip"));
        VoiceId voice = AudioMixer::CreateVoice();
        AudioMixer::SetClip(voice, clips.back()->Pcm());
        AudioMixer::SetLoop(voice, true);
        AudioMixer::SetVolume(voice, 0.5f);
        // The pitches run from 0.75 to 1.37 and step over 1.0 (0.99 at voice 12, 1.01 at voice
        // 13), so no voice in this kind plays at its clip's own rate.
        if (kind == Kind::Pitched) AudioMixer::SetPitch(voice, 0.75f + 0.02f * static_cast<float>(i));
        AudioMixer::Play(voice, 0.0);
        voices.push_back(voice);
    }
    std::vector<float> out(static_cast<size_t>(buffer) * 2);
    bool up = false;
    for (auto _ : state) {
        if (kind == Kind::Fading) {
            // The target flips every iteration; a fixed one would leave later fades with no volume
            // change to make.
            up = !up;
            for (VoiceId voice : voices) AudioMixer::FadeVolume(voice, up ? 1.0f : 0.0f, 1.0);
        }
        // Whole buffers only, so the last may run past the second: 512 frames at 48 kHz would take
        // 94 calls, 48,128 frames.
        for (int32_t done = 0; done < rate; done += buffer) {
            AudioMixer::Mix(out.data(), buffer);
            benchmark::DoNotOptimize(out.data());
        }
        benchmark::ClobberMemory();
    }
    // Seconds of audio mixed per second of work.
    state.counters["x_realtime"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    AudioMixer::Reset();
}
BENCHMARK(BM_Mix32Sources)->Arg(static_cast<int>(Kind::Copy))->Arg(static_cast<int>(Kind::Pitched))
    ->Arg(static_cast<int>(Kind::Fading))->ArgName("copy0_pitched1_fading2")->Unit(benchmark::kMicrosecond);

}  // namespace

// A seven-minute song loaded and played for ten seconds: decoded whole at load (the baseline, as clips were
// before streaming) and streamed (checked whole at load, then decoded ahead of the voice). The song is
// made from the sample catalogue's music: two of its tracks synthesised for seven minutes, one a channel,
// encoded as the content tool encodes the sample's audio (in a child process). Counters: the growth of the process's peak
// resident memory over the run, and the bytes the clip and the mixer's streams hold while it plays.

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecode.h"
#include "engine/audio/AudioDecodeThread.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioResample.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Task.h"
#include "engine/core/TestHost.h"
#include "SevenMinuteSong.h"

namespace {

constexpr int32_t kBuffer = 512;

// kB from a line of /proc/self/status.
int64_t StatusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stoll(line.substr(std::string(field).size()));
    return 0;
}

// Gives what the allocator keeps freed back to the system (mimalloc's collection when it is the allocator,
// else the C library's trim), then sets the peak resident memory back to what is resident now.
void ResetPeak() {
    using Collect = void (*)(bool);
    if (auto collect = reinterpret_cast<Collect>(dlsym(RTLD_DEFAULT, "mi_collect"))) collect(true);
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The song decoded whole and resampled to `rate`, as a track was before it streamed (the baselines; no clip
// may last so long); any thread. Empty when it does not decode.
std::vector<float> DecodedWhole(int32_t rate, int32_t& channels) {
    std::string error;
    auto decoded = engine::audio::Decode(SevenMinuteSong(), error, engine::audio::TrackLimit);
    if (!decoded) return {};
    channels = decoded->channels;
    if (decoded->frequency == rate) return std::move(decoded->samples);
    return engine::audio::ResampleBandLimited(decoded->samples, decoded->channels, decoded->frequency, rate);
}

// The baselines' clip of samples decoded at the mixer's rate.
std::shared_ptr<engine::AudioClip> WholeClip(std::vector<float> samples, int32_t channels) {
    return engine::AudioClip::FromSamples(std::move(samples), channels, engine::AudioMixer::OutputSampleRate(), "song");
}

std::shared_ptr<engine::AudioClip> DecodedWholeClip() {
    int32_t channels = 0;
    std::vector<float> samples = DecodedWhole(engine::AudioMixer::OutputSampleRate(), channels);
    return WholeClip(std::move(samples), channels);
}

void BM_SevenMinuteSongHeld(benchmark::State& state) {
    const bool streamed = state.range(0) == 1;
    const auto& song = SevenMinuteSong();
    engine::audio::AudioDecodeThread::SetInline(true);
    engine::AudioMixer::Reset();
    std::vector<float> out(kBuffer * 2);
    double peakGrowth = 0, held = 0;
    for (auto _ : state) {
        ResetPeak();
        const int64_t before = StatusKb("VmRSS:");
        std::shared_ptr<const engine::PcmBuffer> pcm;
        std::shared_ptr<engine::AudioClip> whole;
        if (streamed) {
            std::string error;
            pcm = engine::audio::OpenStream(song, engine::AudioMixer::OutputSampleRate(), 1.0, error);
        } else {
            whole = DecodedWholeClip();
            if (!whole) {
                state.SkipWithError("the song did not decode");
                break;
            }
            pcm = whole->Pcm();
        }
        const engine::VoiceId voice = engine::AudioMixer::CreateVoice();
        engine::AudioMixer::SetClip(voice, pcm);
        engine::AudioMixer::Play(voice, 0.0);
        for (int i = 0; i < 10 * 48000 / kBuffer; ++i) {
            engine::AudioMixer::Mix(out.data(), kBuffer);
            if (i % 2 == 0) engine::AudioMixer::OnFrame(0.0);
        }
        benchmark::DoNotOptimize(out.data());
        const auto samples = static_cast<double>(pcm->samples.capacity() * sizeof(float));
        held = samples + (pcm->stream ? static_cast<double>(pcm->stream->bytes.capacity()) : 0.0) +
               static_cast<double>(engine::AudioMixer::StreamedBytes());
        // The first run counts pages a later one may find still kept by the allocator.
        peakGrowth = std::max(peakGrowth, static_cast<double>(StatusKb("VmHWM:") - before) * 1024.0);
        engine::AudioMixer::DestroyVoice(voice);
    }
    state.SetLabel(streamed ? "streamed" : "decoded whole (baseline)");
    state.counters["peak_rss_growth_MB"] = peakGrowth / 1e6;
    state.counters["held_MB"] = held / 1e6;
    engine::AudioMixer::Reset();
    engine::audio::AudioDecodeThread::SetInline(false);
}
BENCHMARK(BM_SevenMinuteSongHeld)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

enum LoadPath : int { OnTheFrame, DecodedOffTheFrame, Streamed };

struct Loading {
    bool ended = false;
    std::shared_ptr<engine::AudioClip> clip;
};

engine::Task<void> LoadOffTheFrame(bool stream, std::shared_ptr<Loading> loading) {
    const auto& song = SevenMinuteSong();
    std::vector<uint8_t> bytes(song.begin(), song.end());
    if (stream) {
        auto clip = co_await engine::AudioClip::StreamFromBytesAsync(std::move(bytes), "song");
        loading->clip = std::move(clip);
    } else {
        // Decoded whole on the decode thread.
        struct Job {
            std::vector<float> samples;
            int32_t channels = 0;
            std::atomic<bool> done{false};
        };
        auto job = std::make_shared<Job>();
        const int32_t rate = engine::AudioMixer::OutputSampleRate();
        engine::audio::AudioDecodeThread::Post([job, rate] {
            job->samples = DecodedWhole(rate, job->channels);
            job->done.store(true, std::memory_order_release);
        });
        const Job* waited = job.get();
        co_await engine::WaitUntil([waited] { return waited->done.load(std::memory_order_acquire); });
        loading->clip = WholeClip(std::move(job->samples), job->channels);
    }
    loading->ended = true;
}

// From the song's bytes to five seconds of it playing, a frame at a time on a headless host whose frames
// mix the audio, with the decode thread running: the longest frame. The baseline decodes and resamples on
// the frame (as clips did before the decode thread); the decode thread's whole clip beside the stream.
void BM_SevenMinuteSongToPlaying(benchmark::State& state) {
    const auto path = static_cast<LoadPath>(state.range(0));
    (void)SevenMinuteSong();
    double worst = 0.0, frames = 0.0;
    for (auto _ : state) {
        engine::ResetStaticState();
        engine::TestHost host;
        engine::audio::AudioDecodeThread::SetInline(false);
        auto object = engine::GameObject::Create("music");
        auto& source = object->AddComponent<engine::AudioSource>();
        auto loading = std::make_shared<Loading>();
        double longest = 0.0;
        int64_t stepped = 0;
        auto step = [&] {
            const auto start = std::chrono::steady_clock::now();
            host.Step();
            longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            ++stepped;
        };
        if (path == OnTheFrame) {
            const auto start = std::chrono::steady_clock::now();
            loading->clip = DecodedWholeClip();
            longest = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        } else {
            engine::Run(LoadOffTheFrame(path == Streamed, loading));
            while (!loading->ended) {
                step();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        if (!loading->clip) {
            state.SkipWithError("the song did not load");
            break;
        }
        source.SetClip(loading->clip);
        source.Play();
        for (int i = 0; i < 5 * 60; ++i) step();
        worst = std::max(worst, longest);
        frames += static_cast<double>(stepped);
        object = nullptr;
        engine::ResetStaticState();
    }
    engine::audio::AudioDecodeThread::SetInline(false);
    const char* labels[] = {"decoded on the frame (baseline)", "decoded whole off the frame", "streamed"};
    state.SetLabel(labels[path]);
    state.counters["worst_frame_ms"] = worst * 1e3;
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SevenMinuteSongToPlaying)->Arg(OnTheFrame)->Arg(DecodedOffTheFrame)->Arg(Streamed)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

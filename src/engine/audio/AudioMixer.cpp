#include "engine/audio/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/Logger.h"

namespace engine {

namespace {

// One buffer a voice was mixed into: the output frame it began at, its length, where the voice was at its
// start and end, and its step per output frame (0 when it did not play).
struct MixedSpan {
    int64_t outputFrame = 0;
    int32_t frames = 0;
    double from = 0.0;
    double to = 0.0;
    double step = 0.0;
    bool loop = false;
};

// Enough buffers to cover the latency of any device we drive (32 buffers of 512 frames: 340 ms at 48 kHz).
constexpr uint32_t kSpanHistory = 32;

struct Voice {
    std::shared_ptr<const PcmBuffer> pcm;
    // A streamed clip's read, made with the clip on the main thread.
    std::shared_ptr<audio::StreamCursor> cursor;
    double position = 0.0;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool mute = false;
    bool loop = false;
    VoiceState state = VoiceState::Stopped;
    bool fading = false;
    float fadeFrom = 0.0f;
    float fadeTo = 0.0f;
    int64_t fadeTotal = 0;
    int64_t fadeDone = 0;
    uint32_t generation = 0;
    bool used = false;
    // The last kSpanHistory buffers, a ring; spanCount counts every buffer since the voice was made.
    std::array<MixedSpan, kSpanHistory> spans{};
    uint32_t spanCount = 0;
};

constexpr int32_t kChunkFrames = 1024;
// Frames of a streamed voice gathered at a time.
constexpr int64_t kStreamScratchFrames = 8192;

struct MixerState {
    std::mutex mutex;  // guards everything below but the atomics
    std::vector<Voice> voices;
    std::vector<uint32_t> freeSlots;
    uint32_t nextGeneration = 1;
    AudioConfiguration config;
    float masterVolume = 1.0f;
    std::vector<float> scratch;
    // Where a streamed voice's frames are gathered; made on the main thread when a stream is set.
    std::vector<float> streamScratch;
    std::vector<float> captured;
    bool capture = false;

    std::atomic<int64_t> mixedFrames{0};
    std::atomic<int32_t> sampleRate{48000};
    std::atomic<bool> manual{false};
    // What the device holds after taking a buffer.
    std::atomic<int32_t> latencyFrames{0};

    // Main thread only.
    std::vector<std::shared_ptr<audio::StreamCursor>> pumped;
    // Voices with a stream; while there is none the frames ask nothing of the mixer's lock.
    int32_t streamedVoices = 0;
    SDL_AudioDeviceID device = 0;
    // The open device's buffer frames.
    int32_t deviceBufferFrames = 0;
    int32_t lowLatencyHolds = 0;
    bool deviceTried = false;
    bool external = false;
    double pendingFrames = 0.0;

    ~MixerState() {
        if (device) SDL_CloseAudioDevice(device);
    }
};

MixerState& S() {
    static MixerState state;
    return state;
}

Voice* Find(MixerState& s, VoiceId id) {
    if (!id || id.index >= s.voices.size()) return nullptr;
    Voice& v = s.voices[id.index];
    return v.used && v.generation == id.generation ? &v : nullptr;
}

// Runs `f` on the voice under the lock; nothing for a stale handle.
template <class F>
void WithVoice(VoiceId id, F&& f) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (Voice* v = Find(s, id)) f(*v);
}

template <class T, class F>
T ReadVoice(VoiceId id, T fallback, F&& f) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (Voice* v = Find(s, id)) return f(*v);
    return fallback;
}

float CurrentVolume(const Voice& v) {
    if (!v.fading || v.fadeTotal <= 0) return v.volume;
    return v.fadeFrom + (v.fadeTo - v.fadeFrom) * static_cast<float>(static_cast<double>(v.fadeDone) / v.fadeTotal);
}

void AdvanceFade(Voice& v, int64_t frames) {
    if (!v.fading) return;
    v.fadeDone += frames;
    if (v.fadeDone >= v.fadeTotal) {
        v.fading = false;
        v.volume = v.fadeTo;
    }
}

float ValidVolume(float volume) { return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }

void StopAndRewind(Voice& v) {
    v.state = VoiceState::Stopped;
    v.position = 0.0;
}

// Into [0, length), for a loop run past either end.
double Wrap(double position, double length) {
    double p = std::fmod(position, length);
    if (p < 0.0) p += length;
    return p < length ? p : 0.0;
}

template <int Out>
inline void Add(float* dst, float left, float right, float gain) {
    if constexpr (Out == 2) {
        dst[0] += left * gain;
        dst[1] += right * gain;
    } else {
        dst[0] += (left + right) * 0.5f * gain;
    }
}

// Whole frames at the clip's own speed and a constant gain.
template <int In, int Out>
void CopyRun(const float* src, float* dst, int32_t n, float gain) {
    for (int32_t k = 0; k < n; ++k, src += In, dst += Out) Add<Out>(dst, src[0], src[In - 1], gain);
}

// Linear interpolation between neighbours; the gain is `gain + slope × k` at the k-th frame (a fade).
// Neighbour indexes are held inside the clip, so rounding at the end of a run never reads past it.
template <int In, int Out>
void InterpolateRun(const float* data, int64_t last, double& position, double step, double gain, double slope,
                    float* dst, int32_t n) {
    double pos = position;
    for (int32_t k = 0; k < n; ++k, dst += Out) {
        int64_t i0 = std::min(static_cast<int64_t>(pos), last);
        int64_t i1 = std::min(i0 + 1, last);
        float t = static_cast<float>(pos - static_cast<double>(i0));
        const float* a = data + i0 * In;
        const float* b = data + i1 * In;
        float left = a[0] + (b[0] - a[0]) * t;
        float right = In == 2 ? a[In - 1] + (b[In - 1] - a[In - 1]) * t : left;
        Add<Out>(dst, left, right, static_cast<float>(gain + slope * k));
        pos += step;
    }
    position = pos;
}

using CopyFn = void (*)(const float*, float*, int32_t, float);
using InterpolateFn = void (*)(const float*, int64_t, double&, double, double, double, float*, int32_t);

// Adds one voice into `out`. A pitch of exactly 1 at the clip's own rate copies samples; anything else
// interpolates. Work goes in runs that end only at the clip's end or a fade's end.
// A streamed voice reads each run's frames through its cursor into `scratch`.
void MixVoice(Voice& v, float* out, int32_t frames, int32_t outChannels, int32_t outRate, float master,
              std::vector<float>& scratch) {
    const PcmBuffer* pcm = v.pcm.get();
    if (!pcm || pcm->frames <= 0) {
        StopAndRewind(v);
        return;
    }
    const bool stereoIn = pcm->channels == 2, stereoOut = outChannels == 2;
    const CopyFn copy = stereoIn ? (stereoOut ? CopyRun<2, 2> : CopyRun<2, 1>) : (stereoOut ? CopyRun<1, 2> : CopyRun<1, 1>);
    const InterpolateFn interpolate = stereoIn ? (stereoOut ? InterpolateRun<2, 2> : InterpolateRun<2, 1>)
                                               : (stereoOut ? InterpolateRun<1, 2> : InterpolateRun<1, 1>);
    const float* data = pcm->samples.data();
    const int64_t length = pcm->frames;
    const double end = static_cast<double>(length);
    const double step = static_cast<double>(v.pitch) * pcm->frequency / outRate;
    const float base = v.mute ? 0.0f : master;
    audio::StreamCursor* stream = v.cursor.get();
    const int64_t scratchFrames = stream ? static_cast<int64_t>(scratch.size()) / pcm->channels : 0;

    int32_t i = 0;
    while (i < frames && v.state == VoiceState::Playing) {
        float* dst = out + static_cast<size_t>(i) * outChannels;
        int32_t n = frames - i;
        if (step == 1.0 && !v.fading && std::floor(v.position) == v.position) {
            const auto at = static_cast<int64_t>(v.position);
            n = static_cast<int32_t>(std::min<int64_t>(n, length - at));
            if (stream) n = static_cast<int32_t>(std::min<int64_t>(n, scratchFrames));
            const float gain = base * v.volume;
            if (gain != 0.0f) {
                const float* src = data + at * pcm->channels;
                if (stream) {
                    stream->Read(at, n, scratch.data());
                    src = scratch.data();
                }
                copy(src, dst, n, gain);
            }
            v.position = static_cast<double>(at + n);
        } else {
            if (v.fading) n = static_cast<int32_t>(std::min<int64_t>(n, v.fadeTotal - v.fadeDone));
            // Frames until the position leaves the clip.
            double room = step > 0.0 ? (end - v.position) / step : step < 0.0 ? std::floor(v.position / -step) + 1.0 : n;
            n = static_cast<int32_t>(std::clamp(std::ceil(room), 1.0, static_cast<double>(n)));
            double gain = base * CurrentVolume(v), slope = 0.0;
            if (v.fading) slope = base * (v.fadeTo - v.fadeFrom) / static_cast<double>(v.fadeTotal);
            if (stream) {
                // The run reads frames lo to hi (the last one's neighbour too), gathered with the clip's bounds.
                const double reach = std::ceil(std::abs(step));
                n = static_cast<int32_t>(std::clamp(std::floor((scratchFrames - 3) / std::max(1.0, reach)), 1.0, static_cast<double>(n)));
                const double a = v.position, b = v.position + step * (n - 1);
                const int64_t lo = std::max<int64_t>(0, static_cast<int64_t>(std::floor(std::min(a, b))));
                const int64_t hi = std::min<int64_t>(length - 1, static_cast<int64_t>(std::floor(std::max(a, b))) + 1);
                stream->Read(lo, static_cast<int32_t>(hi - lo + 1), scratch.data());
                double relative = v.position - static_cast<double>(lo);
                interpolate(scratch.data(), hi - lo, relative, step, gain, slope, dst, n);
                v.position = relative + static_cast<double>(lo);
            } else {
                interpolate(data, length - 1, v.position, step, gain, slope, dst, n);
            }
            AdvanceFade(v, n);
        }
        i += n;
        if (v.position >= end || v.position < 0.0) {
            if (v.loop) {
                v.position = Wrap(v.position, end);
            } else {
                // Played out: it rests at the end it ran into, so a wait for "time reaches the length" ends.
                v.state = VoiceState::Stopped;
                v.position = v.position < 0.0 ? 0.0 : end;
            }
        }
    }
    // A fade runs on output time, also when the voice has ended within this buffer.
    if (i < frames) AdvanceFade(v, frames - i);
    if (stream) stream->Played(static_cast<int64_t>(v.position));
}

// Asks the streamed voices that play or wait for fills; main thread, the mixer's lock held.
void PumpStreams(MixerState& s) {
    if (s.streamedVoices == 0) return;
    for (const Voice& v : s.voices)
        if (v.used && v.cursor && v.state != VoiceState::Stopped) s.pumped.push_back(v.cursor);
}

void PumpCollected(MixerState& s) {
    for (const auto& cursor : s.pumped) audio::StreamCursor::Pump(cursor);
    s.pumped.clear();
}

void MixLocked(MixerState& s, float* out, int32_t frames) {
    const int32_t channels = s.config.channels;
    const int64_t start = s.mixedFrames.load(std::memory_order_relaxed);
    std::memset(out, 0, sizeof(float) * static_cast<size_t>(frames) * channels);
    for (Voice& v : s.voices) {
        if (!v.used) continue;
        MixedSpan& span = v.spans[v.spanCount++ % kSpanHistory];
        span.outputFrame = start;
        span.frames = frames;
        span.from = v.position;
        span.loop = v.loop;
        span.step = v.state == VoiceState::Playing && v.pcm ? static_cast<double>(v.pitch) * v.pcm->frequency / s.config.sampleRate : 0.0;
        if (v.state == VoiceState::Playing) MixVoice(v, out, frames, channels, s.config.sampleRate, s.masterVolume, s.streamScratch);
        else AdvanceFade(v, frames);
        span.to = v.position;
    }
    s.mixedFrames.fetch_add(frames, std::memory_order_relaxed);
}

int64_t PlayedFramesLocked(const MixerState& s) {
    const int64_t latency = s.manual.load(std::memory_order_relaxed) ? 0 : s.latencyFrames.load(std::memory_order_relaxed);
    return std::max<int64_t>(0, s.mixedFrames.load(std::memory_order_relaxed) - latency);
}

// The voice's position at output frame `played`, from the buffers it was mixed into.
double PositionAtOutput(const Voice& v, int64_t played) {
    const uint32_t kept = std::min(v.spanCount, kSpanHistory);
    if (kept == 0) return v.position;
    for (uint32_t i = 0; i < kept; ++i) {
        const MixedSpan& span = v.spans[(v.spanCount - 1 - i) % kSpanHistory];
        if (played < span.outputFrame) continue;
        // Past the newest buffer: nothing is queued, the voice is where it stands now.
        if (played >= span.outputFrame + span.frames) return i == 0 ? v.position : span.to;
        const double at = span.from + static_cast<double>(played - span.outputFrame) * span.step;
        const double length = v.pcm ? static_cast<double>(v.pcm->frames) : 0.0;
        if (span.loop && length > 0.0) return Wrap(at, length);
        return std::clamp(at, std::min(span.from, span.to), std::max(span.from, span.to));
    }
    return v.spans[v.spanCount <= kSpanHistory ? 0 : v.spanCount % kSpanHistory].from;
}

void SDLCALL DeviceCallback(void*, Uint8* stream, int length) {
    auto& s = S();
    if (s.manual.load(std::memory_order_relaxed)) {
        std::memset(stream, 0, static_cast<size_t>(length));
        return;
    }
    std::lock_guard lock(s.mutex);
    const int32_t frames = length / static_cast<int32_t>(sizeof(float) * s.config.channels);
    MixLocked(s, reinterpret_cast<float*>(stream), frames);
}

AudioConfiguration Clamped(AudioConfiguration c) {
    c.sampleRate = std::clamp(c.sampleRate, 8000, 192000);
    c.channels = std::clamp(c.channels, 1, 2);
    c.dspBufferSize = std::clamp(c.dspBufferSize, 64, 8192);
    return c;
}

// The device's buffers in the latency mode held now.
int32_t BufferFramesFor(const MixerState& s, const AudioConfiguration& config) {
    return s.lowLatencyHolds > 0 ? config.dspBufferSize : std::max(config.dspBufferSize, AudioMixer::kPowerSavingBufferFrames);
}

bool OpenDevice(MixerState& s) {
    // Until SDL's audio is up there is nothing to try; the frames drive the clock meanwhile.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) return false;
    s.deviceTried = true;
    SDL_AudioSpec want{};
    AudioConfiguration config;
    {
        std::lock_guard lock(s.mutex);
        config = s.config;
    }
    want.freq = config.sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(config.channels);
    want.samples = static_cast<Uint16>(BufferFramesFor(s, config));
    want.callback = DeviceCallback;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to the device, and the callback always sees our format.
    s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!s.device) {
        Logger::Warning(std::string("audio device would not open, the audio clock follows the frames: ") +
                        SDL_GetError());
        return false;
    }
    s.latencyFrames.store(have.samples + have.samples / 2, std::memory_order_relaxed);
    s.deviceBufferFrames = have.samples;
    SDL_PauseAudioDevice(s.device, 0);
    return true;
}

void CloseOpenDevice(MixerState& s) {
    // Closing waits for a running callback, which takes the mutex: never hold it here.
    if (s.device) SDL_CloseAudioDevice(s.device);
    if (s.device && !s.external) s.latencyFrames.store(0, std::memory_order_relaxed);
    s.device = 0;
    s.deviceBufferFrames = 0;
}

// Opens the device again when its buffers are not those of the latency held.
void FollowLatencyMode(MixerState& s) {
    if (!s.device) return;
    AudioConfiguration config;
    {
        std::lock_guard lock(s.mutex);
        config = s.config;
    }
    if (s.deviceBufferFrames == BufferFramesFor(s, config)) return;
    CloseOpenDevice(s);
    OpenDevice(s);
}

// Main-thread mixing in chunks, into the capture or into nothing.
void MixOnMainThread(MixerState& s, int64_t frames) {
    std::lock_guard lock(s.mutex);
    const size_t chunkSamples = static_cast<size_t>(kChunkFrames) * s.config.channels;
    if (s.scratch.size() < chunkSamples) s.scratch.resize(chunkSamples);
    while (frames > 0) {
        int32_t n = static_cast<int32_t>(std::min<int64_t>(frames, kChunkFrames));
        // A long frame mixes more than a ring holds: streams are filled between its chunks.
        PumpStreams(s);
        PumpCollected(s);
        MixLocked(s, s.scratch.data(), n);
        if (s.capture) s.captured.insert(s.captured.end(), s.scratch.begin(), s.scratch.begin() + n * s.config.channels);
        frames -= n;
    }
}

}  // namespace

VoiceId AudioMixer::CreateVoice() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    uint32_t index;
    if (!s.freeSlots.empty()) {
        index = s.freeSlots.back();
        s.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(s.voices.size());
        s.voices.emplace_back();
    }
    Voice& v = s.voices[index];
    v = Voice{};
    v.used = true;
    v.generation = s.nextGeneration++;
    if (s.nextGeneration == 0) s.nextGeneration = 1;
    return VoiceId{index, v.generation};
}

void AudioMixer::DestroyVoice(VoiceId id) {
    auto& s = S();
    std::shared_ptr<const PcmBuffer> released;  // freed after the lock is let go
    std::shared_ptr<audio::StreamCursor> cursor;
    std::lock_guard lock(s.mutex);
    Voice* v = Find(s, id);
    if (!v) return;
    released = std::move(v->pcm);
    cursor = std::move(v->cursor);
    if (cursor) --s.streamedVoices;
    v->used = false;
    v->state = VoiceState::Stopped;
    s.freeSlots.push_back(id.index);
}

void AudioMixer::SetClip(VoiceId id, std::shared_ptr<const PcmBuffer> pcm) {
    auto cursor = pcm && pcm->stream ? std::make_shared<audio::StreamCursor>(pcm) : nullptr;
    const auto made = cursor;
    bool found = false;
    WithVoice(id, [&](Voice& v) {
        found = true;
        std::swap(v.pcm, pcm);
        std::swap(v.cursor, cursor);
        StopAndRewind(v);
        S().streamedVoices += (v.cursor ? 1 : 0) - (cursor ? 1 : 0);
        auto& scratch = S().streamScratch;
        if (v.cursor) scratch.resize(std::max(scratch.size(), static_cast<size_t>(kStreamScratchFrames * 2)));
    });
    // The first seconds are decoded at once (a test host) or on the decode thread.
    if (made && found) audio::StreamCursor::Pump(made);
}

namespace {

// A streamed voice set to `frame` has its ring moved there and filled.
void StreamTo(const std::shared_ptr<audio::StreamCursor>& cursor, double frame) {
    if (!cursor) return;
    cursor->Want(static_cast<int64_t>(frame));
    audio::StreamCursor::Pump(cursor);
}

}  // namespace

void AudioMixer::SetVolume(VoiceId id, float volume) {
    WithVoice(id, [&](Voice& v) {
        v.volume = ValidVolume(volume);
        v.fading = false;
    });
}

float AudioMixer::Volume(VoiceId id) { return ReadVoice(id, 0.0f, [](const Voice& v) { return CurrentVolume(v); }); }

void AudioMixer::FadeVolume(VoiceId id, float target, double seconds) {
    const double length = std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, 1e6);
    const int64_t frames = std::llround(length * OutputSampleRate());
    WithVoice(id, [&](Voice& v) {
        target = ValidVolume(target);
        if (frames <= 0) {
            v.volume = target;
            v.fading = false;
            return;
        }
        v.fadeFrom = CurrentVolume(v);
        v.fadeTo = target;
        v.fadeTotal = frames;
        v.fadeDone = 0;
        v.fading = true;
    });
}

bool AudioMixer::IsFading(VoiceId id) { return ReadVoice(id, false, [](const Voice& v) { return v.fading; }); }

void AudioMixer::SetMute(VoiceId id, bool mute) {
    WithVoice(id, [&](Voice& v) { v.mute = mute; });
}

void AudioMixer::SetPitch(VoiceId id, float pitch) {
    if (!std::isfinite(pitch)) pitch = 1.0f;
    WithVoice(id, [&](Voice& v) { v.pitch = std::clamp(pitch, -3.0f, 3.0f); });
}

void AudioMixer::SetLoop(VoiceId id, bool loop) {
    WithVoice(id, [&](Voice& v) { v.loop = loop; });
}

void AudioMixer::Play(VoiceId id, double frame) {
    std::shared_ptr<audio::StreamCursor> cursor;
    double at = 0.0;
    WithVoice(id, [&](Voice& v) {
        if (!v.pcm || v.pcm->frames <= 0) {
            StopAndRewind(v);
            return;
        }
        double last = static_cast<double>(v.pcm->frames);
        v.position = std::isfinite(frame) ? std::clamp(frame, 0.0, std::nextafter(last, 0.0)) : 0.0;
        v.state = VoiceState::Playing;
        cursor = v.cursor;
        at = v.position;
    });
    StreamTo(cursor, at);
}

void AudioMixer::Pause(VoiceId id) {
    WithVoice(id, [](Voice& v) {
        if (v.state == VoiceState::Playing) v.state = VoiceState::Paused;
    });
}

void AudioMixer::UnPause(VoiceId id) {
    WithVoice(id, [](Voice& v) {
        if (v.state == VoiceState::Paused) v.state = VoiceState::Playing;
    });
}

void AudioMixer::Stop(VoiceId id) {
    WithVoice(id, [](Voice& v) { StopAndRewind(v); });
}

VoiceState AudioMixer::State(VoiceId id) {
    return ReadVoice(id, VoiceState::Stopped, [](const Voice& v) { return v.state; });
}

double AudioMixer::Position(VoiceId id) { return ReadVoice(id, 0.0, [](const Voice& v) { return v.position; }); }

double AudioMixer::PlayedPosition(VoiceId id) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    const Voice* v = Find(s, id);
    return v ? PositionAtOutput(*v, PlayedFramesLocked(s)) : 0.0;
}

void AudioMixer::Seek(VoiceId id, double frame) {
    std::shared_ptr<audio::StreamCursor> cursor;
    double at = 0.0;
    WithVoice(id, [&](Voice& v) {
        double length = v.pcm ? static_cast<double>(v.pcm->frames) : 0.0;
        if (!std::isfinite(frame) || length <= 0.0) frame = 0.0;
        v.position = length > 0.0 ? std::clamp(frame, 0.0, std::nextafter(length, 0.0)) : 0.0;
        cursor = v.cursor;
        at = v.position;
    });
    StreamTo(cursor, at);
}

int64_t AudioMixer::StreamedAhead(VoiceId id) {
    std::shared_ptr<audio::StreamCursor> cursor;
    int64_t at = 0;
    WithVoice(id, [&](Voice& v) {
        cursor = v.cursor;
        at = static_cast<int64_t>(v.position);
    });
    return cursor ? cursor->HeldAhead(at) : 0;
}

int64_t AudioMixer::StreamedBytes() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    int64_t bytes = static_cast<int64_t>(s.streamScratch.capacity() * sizeof(float));
    for (const Voice& v : s.voices)
        if (v.used && v.cursor) bytes += v.cursor->HeldBytes();
    return bytes;
}

int32_t AudioMixer::VoiceCount() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return static_cast<int32_t>(s.voices.size() - s.freeSlots.size());
}

double AudioMixer::DspTime() {
    auto& s = S();
    return static_cast<double>(s.mixedFrames.load(std::memory_order_relaxed)) /
           s.sampleRate.load(std::memory_order_relaxed);
}

int64_t AudioMixer::MixedFrames() { return S().mixedFrames.load(std::memory_order_relaxed); }

int64_t AudioMixer::PlayedFrames() { return PlayedFramesLocked(S()); }

int32_t AudioMixer::DeviceLatencyFrames() {
    auto& s = S();
    return s.manual.load(std::memory_order_relaxed) ? 0 : s.latencyFrames.load(std::memory_order_relaxed);
}

AudioConfiguration AudioMixer::Configuration() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return s.config;
}

int32_t AudioMixer::OutputSampleRate() { return S().sampleRate.load(std::memory_order_relaxed); }

bool AudioMixer::Configure(AudioConfiguration config) {
    auto& s = S();
    const bool hadDevice = s.device != 0;
    CloseOpenDevice(s);
    {
        std::lock_guard lock(s.mutex);
        s.config = Clamped(config);
        for (Voice& v : s.voices) {
            StopAndRewind(v);
            v.fading = false;
            v.spanCount = 0;  // the output frames start again
        }
        s.mixedFrames.store(0, std::memory_order_relaxed);
        s.sampleRate.store(s.config.sampleRate, std::memory_order_relaxed);
    }
    s.pendingFrames = 0.0;
    s.deviceTried = false;
    if (!hadDevice && !SDL_WasInit(SDL_INIT_AUDIO)) return true;
    return s.manual || s.external ? true : OpenDevice(s);
}

void AudioMixer::HoldLowLatency() {
    auto& s = S();
    ++s.lowLatencyHolds;
    FollowLatencyMode(s);
}

void AudioMixer::ReleaseLowLatency() {
    auto& s = S();
    s.lowLatencyHolds = std::max(0, s.lowLatencyHolds - 1);
    FollowLatencyMode(s);
}

bool AudioMixer::IsLowLatencyHeld() { return S().lowLatencyHolds > 0; }

int32_t AudioMixer::DeviceBufferFrames() { return S().deviceBufferFrames; }

void LowLatencyAudio::Hold(bool on) {
    if (on == held) return;
    held = on;
    if (on) AudioMixer::HoldLowLatency();
    else AudioMixer::ReleaseLowLatency();
}

void AudioMixer::SetMasterVolume(float volume) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.masterVolume = ValidVolume(volume);
}

float AudioMixer::MasterVolume() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return s.masterVolume;
}

void AudioMixer::OnFrame(double realSeconds) {
    auto& s = S();
    const bool manual = s.manual.load(std::memory_order_relaxed);
    if (s.device && !SDL_WasInit(SDL_INIT_AUDIO)) {
        // SDL's audio was shut down under us, closing the device: open again once it is back.
        s.device = 0;
        s.latencyFrames.store(0, std::memory_order_relaxed);
        s.deviceTried = false;
    } else if (s.device && SDL_GetAudioDeviceStatus(s.device) == SDL_AUDIO_STOPPED) {
        Logger::Warning("audio device lost, the audio clock follows the frames");
        CloseOpenDevice(s);
    }
    if (!manual && !s.external && !s.deviceTried) OpenDevice(s);
    if (s.streamedVoices > 0) {
        {
            std::lock_guard lock(s.mutex);
            PumpStreams(s);
        }
        PumpCollected(s);
    }
    if (!manual && (s.device || s.external)) return;
    if (!(realSeconds > 0.0)) return;
    // Without a device a long stall is not made up in one go, as a device would not either.
    if (!manual) realSeconds = std::min(realSeconds, 1.0);
    s.pendingFrames += realSeconds * OutputSampleRate();
    // The small allowance keeps 1/60 s at 48 kHz at exactly 800 frames despite rounding.
    auto frames = static_cast<int64_t>(std::floor(s.pendingFrames + 1e-6));
    s.pendingFrames = std::max(0.0, s.pendingFrames - static_cast<double>(frames));
    if (frames > 0) MixOnMainThread(s, frames);
}

void AudioMixer::SetManualMixing(bool manual) {
    auto& s = S();
    s.manual.store(manual, std::memory_order_relaxed);
    s.pendingFrames = 0.0;
}

bool AudioMixer::IsManualMixing() { return S().manual.load(std::memory_order_relaxed); }

bool AudioMixer::IsDeviceOpen() { return S().device != 0; }

void AudioMixer::CloseDevice() {
    auto& s = S();
    CloseOpenDevice(s);
    s.deviceTried = true;  // stays closed until the output is configured again
}

void AudioMixer::SetExternalDevice(bool external, int32_t latencyFrames) {
    auto& s = S();
    if (external) CloseOpenDevice(s);
    s.external = external;
    s.latencyFrames.store(external ? std::max(0, latencyFrames) : 0, std::memory_order_relaxed);
    s.pendingFrames = 0.0;
    s.deviceTried = false;
}

void AudioMixer::Mix(float* out, int32_t frames) {
    if (frames <= 0) return;
    auto& s = S();
    std::lock_guard lock(s.mutex);
    MixLocked(s, out, frames);
}

void AudioMixer::SetCapture(bool capture) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.capture = capture;
    if (!capture) s.captured.clear();
}

std::vector<float> AudioMixer::TakeCaptured() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return std::exchange(s.captured, {});
}

void AudioMixer::Reset() {
    auto& s = S();
    CloseOpenDevice(s);
    std::vector<Voice> old;
    {
        std::lock_guard lock(s.mutex);
        old.swap(s.voices);
        s.freeSlots.clear();
        s.streamedVoices = 0;
        s.config = AudioConfiguration{};
        s.masterVolume = 1.0f;
        s.capture = false;
        s.captured.clear();
        s.mixedFrames.store(0, std::memory_order_relaxed);
        s.sampleRate.store(s.config.sampleRate, std::memory_order_relaxed);
    }
    s.manual.store(false, std::memory_order_relaxed);
    s.latencyFrames.store(0, std::memory_order_relaxed);
    s.external = false;
    s.deviceTried = false;
    s.lowLatencyHolds = 0;
    s.pendingFrames = 0.0;
}

}  // namespace engine

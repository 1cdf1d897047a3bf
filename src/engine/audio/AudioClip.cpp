/*
 * Turns encoded bytes or generated samples into clips at the mixer's output rate, on the caller's
 * thread or on the audio decode thread. Encoded data passes through Decode and Prepare, except OGG
 * tracks, which Read hands to OpenStream to stay compressed. The async loaders share Decoded,
 * which posts a DecodeJob and waits for its `done` flag before touching the result. The finished
 * buffer can be shared with whoever plays it, while the clip keeps its own record of length and
 * format.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/audio/AudioDecode.h"
#include "engine/audio/AudioDecodeThread.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioResample.h"
#include "engine/audio/AudioStream.h"
#include "engine/base/Content.h"
#include "engine/base/TextFile.h"
#include "engine/core/Logger.h"

namespace engine {

namespace {

std::string StemOf(const std::string& file) { return std::filesystem::path(file).stem().string(); }

}  // namespace

// `data` must not be null. The format fields read the member `pcm`, since `data` has been moved
// from by then; this relies on `pcm` being declared before them in the class.
AudioClip::AudioClip(std::shared_ptr<const PcmBuffer> data, int32_t sourceFrequency, std::string name)
    : name(std::move(name)),
      pcm(std::move(data)),
      frames(pcm->frames),
      frequency(pcm->frequency),
      channels(pcm->channels),
      sourceFrequency(sourceFrequency) {}

// Takes the output rate as an argument so that the decode thread need not ask the mixer. Channels
// are reduced first, so a six-channel source is resampled as one channel, not six.
std::shared_ptr<PcmBuffer> AudioClip::Prepare(std::vector<float> interleaved, int32_t channelCount, int32_t rate,
                                              int32_t outputRate) {
    audio::DecodedAudio audio{std::move(interleaved), channelCount, rate};
    audio::ReduceToStereo(audio);
    auto buffer = std::make_shared<PcmBuffer>();
    if (audio.frequency == outputRate) {
        buffer->samples = std::move(audio.samples);
    } else {
        buffer->samples = audio::ResampleBandLimited(audio.samples, audio.channels, audio.frequency, outputRate);
        // The filter could not be made (out of memory): the plain interpolation beats silence.
        if (buffer->samples.empty()) buffer->samples = audio::Resample(audio.samples, audio.channels, audio.frequency, outputRate);
    }
    buffer->channels = audio.channels;
    buffer->frequency = outputRate;
    // A frame is one sample per channel: 96000 floats in stereo are 48000 frames.
    buffer->frames = static_cast<int64_t>(buffer->samples.size()) / audio.channels;
    return buffer;
}

std::shared_ptr<AudioClip> AudioClip::Make(std::vector<float> interleaved, int32_t channelCount, int32_t rate,
                                           std::string clipName) {
    auto buffer = Prepare(std::move(interleaved), channelCount, rate, AudioMixer::OutputSampleRate());
    // Plain `new`, because the private constructor is out of reach of std::make_shared. `rate` is
    // kept as the source's rate; the samples are already at the mixer's.
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(buffer), rate, std::move(clipName)));
}

namespace {

// Shared with the decode thread, which may still hold it after a stopped task has gone.
struct DecodeJob {
    std::vector<uint8_t> bytes;
    int32_t outputRate = 0;
    bool stream = false;
    std::shared_ptr<PcmBuffer> pcm;
    int32_t sourceRate = 0;
    std::string error;
    // Set last by the decode thread with release order and read with acquire, so a waiter that
    // sees true also sees `pcm`, `sourceRate` and `error`, which are plain fields.
    std::atomic<bool> done{false};
};

// The first second of a streamed clip, which plays while its voice's ring fills.
constexpr double kStreamHeadSeconds = 1.0;

}  // namespace

// Logs nothing; the reason for a null result is left in `error` for the caller. For a WAV, `track`
// merely selects the longer limit.
std::shared_ptr<PcmBuffer> AudioClip::Read(std::vector<uint8_t> bytes, int32_t outputRate, bool track, int32_t& sourceRate,
                                           std::string& error) {
    if (track && bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
        return audio::OpenStream(std::move(bytes), outputRate, kStreamHeadSeconds, error, &sourceRate);
    }
    auto decoded = audio::Decode(bytes, error, track ? audio::TrackLimit : audio::ClipLimit);
    if (!decoded) return nullptr;
    sourceRate = decoded->frequency;
    return Prepare(std::move(decoded->samples), decoded->channels, decoded->frequency, outputRate);
}

Task<std::shared_ptr<AudioClip>> AudioClip::Decoded(std::vector<uint8_t> bytes, std::string clipName, bool stream) {
    auto job = std::make_shared<DecodeJob>();
    job->bytes = std::move(bytes);
    job->outputRate = AudioMixer::OutputSampleRate();
    job->stream = stream;
    audio::AudioDecodeThread::Post([job] {
        // Moving the bytes out ends the job's ownership of them, so they do not linger in the job
        // while the result waits to be collected.
        job->pcm = Read(std::exchange(job->bytes, {}), job->outputRate, job->stream, job->sourceRate, job->error);
        job->done.store(true, std::memory_order_release);
    });
    // The frame's own handle keeps the job alive while the scheduler holds the predicate.
    const DecodeJob* waited = job.get();
    co_await WaitUntil([waited] { return waited->done.load(std::memory_order_acquire); });
    if (!job->pcm) {
        Logger::Error("audio clip \"" + clipName + "\" could not be read: " + job->error);
        co_return nullptr;
    }
    co_return std::shared_ptr<AudioClip>(new AudioClip(std::move(job->pcm), job->sourceRate, std::move(clipName)));
}

Task<std::shared_ptr<AudioClip>> AudioClip::FromBytesAsync(std::vector<uint8_t> bytes, std::string clipName) {
    return Decoded(std::move(bytes), std::move(clipName), false);
}

Task<std::shared_ptr<AudioClip>> AudioClip::StreamFromBytesAsync(std::vector<uint8_t> bytes, std::string clipName) {
    return Decoded(std::move(bytes), std::move(clipName), true);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<float> interleaved, int32_t channelCount,
                                                  int32_t rate, std::string clipName) {
    // The channel test comes first, so the modulo cannot divide by zero. The modulo refuses a
    // partial last frame: 7 floats in 2 channels leave 1 over.
    if (channelCount < 1 || channelCount > 8 || rate < 1000 || rate > 384000 || interleaved.empty() ||
        interleaved.size() % static_cast<size_t>(channelCount) != 0) {
        Logger::Error("audio clip \"" + clipName + "\": unusable samples");
        return nullptr;
    }
    return Make(std::move(interleaved), channelCount, rate, std::move(clipName));
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::span<const uint8_t> bytes, std::string clipName) {
    std::string error;
    auto decoded = audio::Decode(bytes, error, audio::ClipLimit);
    if (!decoded) {
        Logger::Error("audio clip \"" + clipName + "\" could not be read: " + error);
        return nullptr;
    }
    return Make(std::move(decoded->samples), decoded->channels, decoded->frequency, std::move(clipName));
}

std::shared_ptr<AudioClip> AudioClip::StreamFromBytes(std::span<const uint8_t> bytes, std::string clipName) {
    std::string error;
    int32_t sourceRate = 0;
    // Read takes ownership of its bytes, so the caller's span is copied and need not outlive this
    // call.
    auto pcm = Read(std::vector<uint8_t>(bytes.begin(), bytes.end()), AudioMixer::OutputSampleRate(), true, sourceRate, error);
    if (!pcm) {
        Logger::Error("audio clip \"" + clipName + "\" could not be read: " + error);
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(pcm), sourceRate, std::move(clipName)));
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& file, std::string clipName) {
    if (clipName.empty()) clipName = StemOf(file);
    auto bytes = ReadBinaryFile(file);
    if (!bytes) {
        Logger::Error("audio file could not be read: " + file);
        return nullptr;
    }
    return FromBytes(*bytes, std::move(clipName));
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    // Content keeps keys from data (story scripts, server replies) inside the content folder.
    auto clip = Content::LoadResource<AudioClip>(path);
    if (!clip) Logger::Error("no audio clip at " + std::string(path));
    return clip;
}

// Divides in double because above 2^24 frames, about 350 seconds at 48000 Hz, a float cannot hold
// every count exactly.
float AudioClip::Length() const { return frequency > 0 ? static_cast<float>(static_cast<double>(frames) / frequency) : 0.0f; }

int32_t AudioClip::Samples() const { return static_cast<int32_t>(frames); }

int32_t AudioClip::Frequency() const { return frequency; }

int32_t AudioClip::Channels() const { return channels; }

// Drops this clip's reference; the buffer itself is freed when its last holder lets go.
void AudioClip::UnloadAudioData() { pcm.reset(); }

// Counts capacity, which is what the vectors really allocated. An unloaded clip reports 0 even
// while a playing source still holds the buffer.
int64_t AudioClip::HeldBytes() const {
    if (!pcm) return 0;
    const auto samples = static_cast<int64_t>(pcm->samples.capacity() * sizeof(float));
    return samples + (pcm->stream ? static_cast<int64_t>(pcm->stream->bytes.capacity()) : 0);
}

}  // namespace engine

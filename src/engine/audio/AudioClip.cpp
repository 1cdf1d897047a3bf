#include "engine/audio/AudioClip.h"

#include <atomic>
#include <filesystem>
#include <optional>

#include "engine/audio/AudioDecode.h"
#include "engine/audio/AudioDecodeThread.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioResample.h"
#include "engine/base/Content.h"
#include "engine/base/TextFile.h"
#include "engine/core/Logger.h"

namespace engine {

namespace {

std::string StemOf(const std::string& file) { return std::filesystem::path(file).stem().string(); }

}  // namespace

AudioClip::AudioClip(std::shared_ptr<const PcmBuffer> data, int32_t sourceFrequency, std::string name)
    : name(std::move(name)),
      pcm(std::move(data)),
      frames(pcm->frames),
      frequency(pcm->frequency),
      channels(pcm->channels),
      sourceFrequency(sourceFrequency) {}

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
    buffer->frames = static_cast<int64_t>(buffer->samples.size()) / audio.channels;
    return buffer;
}

std::shared_ptr<AudioClip> AudioClip::Make(std::vector<float> interleaved, int32_t channelCount, int32_t rate,
                                           std::string clipName) {
    auto buffer = Prepare(std::move(interleaved), channelCount, rate, AudioMixer::OutputSampleRate());
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(buffer), rate, std::move(clipName)));
}

Task<std::shared_ptr<AudioClip>> AudioClip::FromBytesAsync(std::vector<uint8_t> bytes, std::string clipName) {
    // Shared with the decode thread, which may still hold it after a stopped task has gone.
    struct Job {
        std::vector<uint8_t> bytes;
        int32_t outputRate = 0;
        std::shared_ptr<PcmBuffer> pcm;
        int32_t sourceRate = 0;
        std::string error;
        std::atomic<bool> done{false};
    };
    auto job = std::make_shared<Job>();
    job->bytes = std::move(bytes);
    job->outputRate = AudioMixer::OutputSampleRate();
    audio::AudioDecodeThread::Post([job] {
        if (auto decoded = audio::Decode(job->bytes, job->error)) {
            job->sourceRate = decoded->frequency;
            job->pcm = Prepare(std::move(decoded->samples), decoded->channels, decoded->frequency, job->outputRate);
        }
        job->bytes = {};
        job->done.store(true, std::memory_order_release);
    });
    // The frame's own handle keeps the job alive while the scheduler holds the predicate.
    const Job* waited = job.get();
    co_await WaitUntil([waited] { return waited->done.load(std::memory_order_acquire); });
    if (!job->pcm) {
        Logger::Error("audio clip \"" + clipName + "\" could not be read: " + job->error);
        co_return nullptr;
    }
    co_return std::shared_ptr<AudioClip>(new AudioClip(std::move(job->pcm), job->sourceRate, std::move(clipName)));
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<float> interleaved, int32_t channelCount,
                                                  int32_t rate, std::string clipName) {
    if (channelCount < 1 || channelCount > 8 || rate < 1000 || rate > 384000 || interleaved.empty() ||
        interleaved.size() % static_cast<size_t>(channelCount) != 0) {
        Logger::Error("audio clip \"" + clipName + "\": unusable samples");
        return nullptr;
    }
    return Make(std::move(interleaved), channelCount, rate, std::move(clipName));
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::span<const uint8_t> bytes, std::string clipName) {
    std::string error;
    auto decoded = audio::Decode(bytes, error);
    if (!decoded) {
        Logger::Error("audio clip \"" + clipName + "\" could not be read: " + error);
        return nullptr;
    }
    return Make(std::move(decoded->samples), decoded->channels, decoded->frequency, std::move(clipName));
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

float AudioClip::Length() const { return frequency > 0 ? static_cast<float>(static_cast<double>(frames) / frequency) : 0.0f; }

int32_t AudioClip::Samples() const { return static_cast<int32_t>(frames); }

int32_t AudioClip::Frequency() const { return frequency; }

int32_t AudioClip::Channels() const { return channels; }

void AudioClip::UnloadAudioData() { pcm.reset(); }

}  // namespace engine

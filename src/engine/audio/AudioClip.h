#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Task.h"

namespace engine {

namespace audio {
struct StreamSource;
}

// Decoded sound: interleaved float samples, one or two channels. Never changed once made, so the
// mixer thread may read it while the main thread holds the clip. A streamed clip holds only its head in
// `samples` (its first second) and its source in `stream`; each voice that plays it decodes the rest
// ahead of itself.
struct PcmBuffer {
    std::vector<float> samples;
    int32_t channels = 1;
    int32_t frequency = 48000;
    int64_t frames = 0;
    std::shared_ptr<const audio::StreamSource> stream;
};

// A sound loaded in full: OGG Vorbis or WAV (16-bit PCM or 32-bit float), decoded at load and
// resampled to the mixer's output rate. Sources that play a clip share its samples. A clip held whole (a
// sound effect, a voice) lasts at most a minute (audio::ClipLimit); only a track, streamed, may last up to
// 15 minutes (audio::TrackLimit). Every loader gives an empty pointer, with one log line, for missing,
// corrupt or truncated data, and for a sound longer than it may last, refused before its samples are made.
class AudioClip {
public:
    // Built-in content: "sfx/sfx_tap" is found under the content folder as .ogg, then .wav
    // (a path that already names its file is tried as it is first). The music under "bgm/" is a track,
    // streamed as StreamFromBytes makes it.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    static std::shared_ptr<AudioClip> FromFile(const std::string& file, std::string name = {});
    // Downloaded bytes; the format is told by the data's first bytes, not by a name.
    static std::shared_ptr<AudioClip> FromBytes(std::span<const uint8_t> bytes, std::string name);
    // The same, decoded and resampled on the audio decode thread: the task ends, on the main thread, in
    // the frame after the clip is ready, so decoding costs no frame.
    static Task<std::shared_ptr<AudioClip>> FromBytesAsync(std::vector<uint8_t> bytes, std::string name);
    // A long track: OGG is checked whole on the audio decode thread, then kept compressed with its first
    // second decoded, and each voice that plays it decodes ahead of itself, a few seconds at a time (WAV
    // is decoded whole, as FromBytesAsync does). The task ends as FromBytesAsync's does.
    static Task<std::shared_ptr<AudioClip>> StreamFromBytesAsync(std::vector<uint8_t> bytes, std::string name);
    // The same track made at once, on the caller's thread.
    static std::shared_ptr<AudioClip> StreamFromBytes(std::span<const uint8_t> bytes, std::string name);
    // Generated sound; resampled to the mixer's rate like a decoded one. Empty for bad arguments.
    static std::shared_ptr<AudioClip> FromSamples(std::vector<float> interleaved, int32_t channels,
                                                  int32_t frequency, std::string name);

    std::string name;

    // Seconds.
    float Length() const;
    // Sample frames per channel.
    int32_t Samples() const;
    // Samples per second of the decoded data (the mixer's rate when the clip was loaded).
    int32_t Frequency() const;
    int32_t Channels() const;
    // The rate of the data the clip was decoded from.
    int32_t SourceFrequency() const { return sourceFrequency; }

    // Frees the samples; sources already playing them finish their pass, later plays are silent.
    void UnloadAudioData();
    bool IsLoaded() const { return static_cast<bool>(pcm); }
    bool IsStreamed() const { return pcm && pcm->stream; }
    // Bytes its samples (or, streamed, its compressed source and head) take.
    int64_t HeldBytes() const;

    const std::shared_ptr<const PcmBuffer>& Pcm() const { return pcm; }

private:
    AudioClip(std::shared_ptr<const PcmBuffer> pcm, int32_t sourceFrequency, std::string name);
    static Task<std::shared_ptr<AudioClip>> Decoded(std::vector<uint8_t> bytes, std::string name, bool stream);
    // The samples of a clip, or a track's stream (an OGG kept compressed; a WAV decoded whole); any thread.
    static std::shared_ptr<PcmBuffer> Read(std::vector<uint8_t> bytes, int32_t outputRate, bool track, int32_t& sourceRate,
                                           std::string& error);
    static std::shared_ptr<AudioClip> Make(std::vector<float> interleaved, int32_t channels, int32_t frequency,
                                           std::string name);
    // Reduced to stereo and resampled to `outputRate`; any thread.
    static std::shared_ptr<PcmBuffer> Prepare(std::vector<float> interleaved, int32_t channels, int32_t frequency,
                                              int32_t outputRate);

    std::shared_ptr<const PcmBuffer> pcm;
    // Kept apart from the samples so an unloaded clip still tells its length.
    int64_t frames = 0;
    int32_t frequency = 0;
    int32_t channels = 0;
    int32_t sourceFrequency = 0;
};

}  // namespace engine

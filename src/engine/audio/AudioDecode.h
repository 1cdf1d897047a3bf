#pragma once

#include <cstdint>
#include <memory>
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

// The longest a sound may last: seconds, and no more samples (of all channels) than those seconds of 48 kHz
// stereo; `Kind` names the sound in a refusal.
struct LengthLimit {
    int64_t Seconds = 0;
    int64_t Samples = 0;
    const char* Kind = "";
};
// A track (a song, the music of a screen), streamed: 15 minutes.
inline constexpr LengthLimit TrackLimit{15 * 60, 15 * 60 * 48000 * 2, "a track"};
// A clip held whole (a sound effect, a voice): one minute.
inline constexpr LengthLimit ClipLimit{60, 60 * 48000 * 2, "a clip"};

// OGG Vorbis or WAV, told apart by the first bytes. Empty, with the reason in `error`, for anything
// that is not a whole, well-formed file of either kind, or is longer than `limit`: refused before any
// sample is decoded, by the length an OGG stream states or a WAV's data holds. An OGG stream must state
// its length and decode to no more than it.
std::optional<DecodedAudio> Decode(std::span<const uint8_t> bytes, std::string& error, const LengthLimit& limit);
std::optional<DecodedAudio> DecodeOgg(std::span<const uint8_t> bytes, std::string& error, const LengthLimit& limit);

// An OGG Vorbis stream read in blocks, from bytes the caller keeps for the reader's life. Open makes the
// checks DecodeOgg makes before decoding; Read those it makes while decoding.
class OggReader {
public:
    OggReader();
    ~OggReader();
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;

    bool Open(std::span<const uint8_t> bytes, std::string& error, const LengthLimit& limit);
    int32_t Channels() const { return channels; }
    int32_t Frequency() const { return frequency; }
    // The length the stream states, in frames.
    int64_t StatedFrames() const { return stated; }
    // Up to `frames` interleaved frames into `out`: how many, 0 at the end, -1 with the reason in `error`.
    int64_t Read(float* out, int64_t frames, std::string& error);
    // To `frame` of the stream; false when it cannot go there.
    bool Seek(int64_t frame);

private:
    struct File;
    std::unique_ptr<File> file;
    int32_t channels = 0;
    int32_t frequency = 0;
    int64_t stated = 0;
    int64_t read = 0;
};
// RIFF WAVE with integer PCM (8, 16, 24 or 32 bits) or IEEE float (32 or 64 bits).
std::optional<DecodedAudio> DecodeWav(std::span<const uint8_t> bytes, std::string& error, const LengthLimit& limit);

// More than two channels become one (their average); one and two are kept.
void ReduceToStereo(DecodedAudio& audio);
// The same in place on `frames` interleaved frames of `channels`: the channels they have after it.
int32_t ReduceToStereo(float* interleaved, int64_t frames, int32_t channels);
// Cubic (Catmull-Rom) interpolation from one rate to another; the same samples when the rates match.
std::vector<float> Resample(const std::vector<float>& interleaved, int32_t channels, int32_t fromRate, int32_t toRate);

}  // namespace engine::audio

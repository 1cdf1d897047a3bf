// Downloaded track audio and sound effects (OGG Vorbis or WAV). Whatever the bytes, the decoder either refuses
// them or gives whole frames of finite samples, no longer than a track or a clip may be, as it was asked, and,
// for OGG, than the stream states.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "engine/audio/AudioDecode.h"
#include "support/HostileMedia.h"
#include "tools/content/OggVorbisEncoder.h"

namespace fuzz::Audio {

namespace {

using engine::audio::ClipLimit;
using engine::audio::LengthLimit;
using engine::audio::TrackLimit;

std::vector<float> Sine(int64_t frames, int32_t channels, int32_t rate) {
    std::vector<float> samples(static_cast<std::size_t>(frames * channels));
    for (int64_t i = 0; i < frames; ++i)
        for (int32_t c = 0; c < channels; ++c)
            samples[static_cast<std::size_t>(i * channels + c)] = 0.5f * static_cast<float>(std::sin(i * 0.05 * (c + 1)));
    (void)rate;
    return samples;
}

std::string Ogg(int64_t frames, int32_t channels, int32_t rate) {
    const std::vector<uint8_t> bytes = Tonvale::Tools::EncodeOggVorbis(Sine(frames, channels, rate), channels, rate, 0.1f);
    return {bytes.begin(), bytes.end()};
}

void PutLittleEndian(std::string& bytes, std::size_t at, uint64_t value, int count) {
    for (int i = 0; i < count; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i) & 0xFF);
}

std::string Wav(uint32_t frames, uint16_t channels, uint32_t rate) {
    std::string wav = "RIFF";
    wav.resize(44);
    const uint32_t data = frames * channels * 2;
    PutLittleEndian(wav, 4, 36 + data, 4);
    std::memcpy(wav.data() + 8, "WAVEfmt ", 8);
    PutLittleEndian(wav, 16, 16, 4);
    PutLittleEndian(wav, 20, 1, 2);
    PutLittleEndian(wav, 22, channels, 2);
    PutLittleEndian(wav, 24, rate, 4);
    PutLittleEndian(wav, 28, rate * channels * 2, 4);
    PutLittleEndian(wav, 32, channels * 2u, 2);
    PutLittleEndian(wav, 34, 16, 2);
    std::memcpy(wav.data() + 36, "data", 4);
    PutLittleEndian(wav, 40, data, 4);
    wav.resize(44 + data, '\x10');
    return wav;
}

}  // namespace

void Run(Input data) {
    for (const LengthLimit& limit : {TrackLimit, ClipLimit}) {
        std::string error;
        const auto decoded = engine::audio::Decode(data, error, limit);
        if (!decoded) {
            Require(!error.empty(), "a refusal says why");
            continue;
        }
        const int64_t samples = static_cast<int64_t>(decoded->samples.size());
        Require(decoded->channels >= 1 && decoded->channels <= 8 && samples % decoded->channels == 0, "whole frames of 1 to 8 channels");
        const int64_t frames = samples / decoded->channels;
        Require(samples > 0 && samples <= limit.Samples && frames <= int64_t{decoded->frequency} * limit.Seconds,
                "no longer than the sound may be");
        for (const float sample : decoded->samples) Require(std::isfinite(sample), "every sample is a number");
    }
}

std::vector<std::string> Seeds() {
    return {Ogg(4000, 1, 8000), Ogg(3000, 2, 22050), Wav(100, 1, 8000), Wav(50, 2, 44100)};
}

std::vector<std::string> Generated() {
    // A stream that states 100 frames and decodes to 48,000 of them; a sound longer than a track may be; a stream of 10 s
    // that states 15 minutes.
    return {tests::media::OggWithGranules(Ogg(48000, 1, 8000), 100), Wav(8000 * TrackLimit.Seconds + 1, 1, 8000),
            tests::media::OggWithGranules(Ogg(80000, 1, 8000), 8000 * TrackLimit.Seconds, true)};
}

}  // namespace fuzz::Audio

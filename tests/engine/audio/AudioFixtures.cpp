/*
 * Builds sound files in memory, byte by byte for WAVE and through the content tools' encoder for
 * Ogg Vorbis, so tests need no audio assets on disk. Sine makes interleaved float samples, and
 * either encoder takes such samples with the same channel count and rate. For WAVE, the header is
 * written first with the final data size already in it, then each sample is appended in
 * little-endian order.
 */
#include "engine/audio/AudioFixtures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "tools/content/OggVorbisEncoder.h"

namespace tests {

namespace {

// Low byte first, as RIFF requires on any host: 0x12345678 becomes 78 56 34 12.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// The header of a WAVE with one "fmt " chunk (extended to WAVE_FORMAT_EXTENSIBLE on request) and a "data" chunk.
std::vector<uint8_t> WavHeader(uint16_t format, int32_t channels, int32_t rate, uint16_t bits, uint32_t dataBytes,
                               bool extensible) {
    // The plain chunk is 16 bytes; the extensible one adds a 2-byte size field and the 22 bytes it
    // announces, 40 in all.
    const uint32_t formatBytes = extensible ? 40 : 16;
    std::vector<uint8_t> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 8 for each of the two chunk
    // headers, then both bodies. A plain file with 1600 data bytes gets 1636 and is 1644 bytes
    // long.
    PutU32(out, 20 + formatBytes + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutU32(out, formatBytes);
    // 0xFFFE tells a reader to take the real format code from the extension instead.
    PutU16(out, extensible ? 0xFFFE : format);
    PutU16(out, static_cast<uint16_t>(channels));
    PutU32(out, static_cast<uint32_t>(rate));
    PutU32(out, static_cast<uint32_t>(rate * channels * bits / 8));
    PutU16(out, static_cast<uint16_t>(channels * bits / 8));
    PutU16(out, bits);
    if (extensible) {
        PutU16(out, 22);                     // extension size
        PutU16(out, bits);                   // valid bits
        // Speaker bits: 3 is front left plus front right, 4 is front centre.
        PutU32(out, channels == 2 ? 3 : 4);  // speaker mask
        PutU16(out, format);                 // the sub-format GUID starts with the plain format code
        out.insert(out.end(), {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71});
    }
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutU32(out, dataBytes);
    return out;
}

}  // namespace

std::vector<uint8_t> EncodeOgg(const std::vector<float>& interleaved, int32_t channels, int32_t rate, float quality) {
    return Tonvale::Tools::EncodeOggVorbis(interleaved, channels, rate, quality);
}

std::vector<uint8_t> EncodeWav(const std::vector<float>& interleaved, int32_t channels, int32_t rate,
                               WavEncoding encoding) {
    const bool isFloat = encoding == WavEncoding::Float32 || encoding == WavEncoding::Float64 ||
                         encoding == WavEncoding::ExtensibleFloat32;
    const uint16_t bits = encoding == WavEncoding::Pcm8    ? 8
                          : encoding == WavEncoding::Pcm16 ? 16
                          : encoding == WavEncoding::Pcm24 ? 24
                          : encoding == WavEncoding::Float64 ? 64
                                                            : 32;
    // The vector already counts samples over all channels, so no channel factor belongs here: 400
    // samples at 24 bits make 1200 bytes.
    const uint32_t dataBytes = static_cast<uint32_t>(interleaved.size() * bits / 8);
    auto out = WavHeader(isFloat ? 3 : 1, channels, rate, bits, dataBytes, encoding == WavEncoding::ExtensibleFloat32);
    for (float v : interleaved) {
        if (encoding == WavEncoding::Float64) {
            double d = v;
            uint64_t raw;
            // Copies the bit pattern; a cast would convert the number to an integer.
            std::memcpy(&raw, &d, sizeof raw);
            PutU32(out, static_cast<uint32_t>(raw));
            PutU32(out, static_cast<uint32_t>(raw >> 32));
        } else if (isFloat) {
            uint32_t raw;
            std::memcpy(&raw, &v, sizeof raw);
            PutU32(out, raw);
        } else {
            // Full scale is one step short on the positive side, hence the clamp. At 16 bits 0.5
            // becomes 16384, -1.0 becomes -32768, and 1.0 rounds to 32768 and is held to 32767.
            const double scale = std::ldexp(1.0, bits - 1);
            const auto s = static_cast<int64_t>(std::clamp(std::lround(v * scale), -static_cast<long>(scale),
                                                            static_cast<long>(scale) - 1));
            // 8-bit WAVE samples are unsigned around 128, so silence is 128 and -1.0 is 0; wider
            // ones are two's complement.
            if (bits == 8) out.push_back(static_cast<uint8_t>(s + 128));
            else
                for (int i = 0; i < bits / 8; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(s) >> (8 * i)));
        }
    }
    return out;
}

std::vector<float> Sine(int64_t frames, int32_t channels, int32_t rate, double hertz, float amplitude) {
    std::vector<float> out(static_cast<size_t>(frames * channels));
    for (int64_t i = 0; i < frames; ++i) {
        // The phase comes from the frame index, not a running sum, so rounding doesn't build up
        // over long tones.
        float v = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * i / rate));
        for (int32_t c = 0; c < channels; ++c) out[i * channels + c] = v;
    }
    return out;
}

}  // namespace tests

/*
 * Decodes OGG Vorbis and WAV data held in memory into interleaved floats, and offers channel
 * reduction and a simple resampler for the result. Decode picks the format by its first four
 * bytes; both paths check channel count, rate and stated length before making room for samples,
 * and report failure through `error`. OggReader works in blocks over bytes it does not own: Open
 * must succeed before Read or Seek, and `read` tracks the position against `stated`. DecodeOgg
 * drives that reader to the end, while DecodeWav walks the chunks itself.
 */
#include "engine/audio/AudioDecode.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace engine::audio {

namespace {

// AudioClip::FromSamples tests the same channel and rate bounds with its own literals, so a change
// here needs one there.
constexpr int32_t kMaxChannels = 8;
constexpr int32_t kMinRate = 1000;
constexpr int32_t kMaxRate = 384000;
// A bound on what a header may make us reserve before any sample is decoded.
constexpr int64_t kMaxReservedSamples = int64_t{1} << 26;

// Whether `frames` of the format stay within `limit`; else the reason in `error`.
bool WithinLimit(int64_t frames, int64_t channels, int64_t rate, const LengthLimit& limit, std::string& error) {
    // The frame count is bounded first, so the product with `channels` is computed on a value
    // already known to be moderate. With a limit of 60 seconds, 48000 Hz allows 2880000 frames.
    if (frames <= rate * limit.Seconds && frames * channels <= limit.Samples) return true;
    error = std::to_string(frames) + " frames of " + std::to_string(channels) + " channels at " + std::to_string(rate) +
            " Hz is longer than " + limit.Kind + " may be (" + std::to_string(limit.Seconds) + " s)";
    return false;
}

bool PlausibleFormat(int64_t channels, int64_t rate, std::string& error) {
    if (channels < 1 || channels > kMaxChannels) {
        error = "unsupported channel count " + std::to_string(channels);
        return false;
    }
    if (rate < kMinRate || rate > kMaxRate) {
        error = "unsupported sample rate " + std::to_string(rate);
        return false;
    }
    return true;
}

// ---- OGG ----------------------------------------------------------------------------------------

struct MemoryStream {
    std::span<const uint8_t> bytes;
    size_t position = 0;
};

// Follows fread's contract for vorbisfile: it returns whole items, not bytes, and 0 at the end.
// With 10 bytes left and items of 4, at most 2 are copied and the position moves by 8.
size_t ReadMemory(void* destination, size_t size, size_t count, void* source) {
    auto& stream = *static_cast<MemoryStream*>(source);
    if (size == 0) return 0;
    size_t available = (stream.bytes.size() - stream.position) / size;
    size_t n = std::min(count, available);
    if (n > 0) std::memcpy(destination, stream.bytes.data() + stream.position, n * size);
    stream.position += n * size;
    return n;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& stream = *static_cast<MemoryStream*>(source);
    int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<int64_t>(stream.position)
                                                               : static_cast<int64_t>(stream.bytes.size());
    int64_t target = base + offset;
    // The end itself is a valid target, because vorbisfile seeks there to learn the length;
    // anything beyond would make the subtraction in ReadMemory wrap.
    if (target < 0 || target > static_cast<int64_t>(stream.bytes.size())) return -1;
    stream.position = static_cast<size_t>(target);
    return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->position); }

// vorbisfile decodes a stream cut at a page boundary without complaint; a whole stream ends with
// a complete page that carries the end-of-stream flag.
bool EndsWithLastPage(std::span<const uint8_t> bytes) {
    constexpr size_t kHeader = 27;
    if (bytes.size() < kHeader) return false;
    // Searches backwards from the last place a 27-byte header fits. The decrement sits in the
    // condition, so start 0 is still tested and the unsigned index never wraps inside the body.
    for (size_t start = bytes.size() - kHeader + 1; start-- > 0;) {
        if (std::memcmp(bytes.data() + start, "OggS", 4) != 0) continue;
        size_t segments = bytes[start + 26];
        if (start + kHeader + segments > bytes.size()) continue;
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i) body += bytes[start + kHeader + i];
        // "OggS" can also occur by chance inside packet data, so a match counts only when its page
        // ends exactly at the end of the bytes. Two segments of 255 and 10 make a page of 27 + 2 +
        // 265 = 294 bytes, which must then start 294 bytes before the end.
        if (start + kHeader + segments + body != bytes.size()) continue;
        return (bytes[start + 5] & 0x04) != 0;
    }
    return false;
}

// ---- WAV ----------------------------------------------------------------------------------------

uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Integer samples are scaled by their negative full range, so they fall in -1 to just below 1:
// 16-bit -32768 gives -1.0 and 32767 about 0.99997. Float samples keep their value, even outside
// that range, but NaN and infinity become 0. The caller has already ruled out other formats and
// widths.
float ReadSample(const uint8_t* p, uint16_t format, uint16_t bits) {
    if (format == kFormatFloat) {
        if (bits == 32) {
            float v;
            uint32_t raw = U32(p);
            std::memcpy(&v, &raw, sizeof v);
            return std::isfinite(v) ? v : 0.0f;
        }
        uint64_t raw = U32(p) | (static_cast<uint64_t>(U32(p + 4)) << 32);
        double v;
        std::memcpy(&v, &raw, sizeof v);
        return std::isfinite(v) ? static_cast<float>(v) : 0.0f;
    }
    switch (bits) {
    // 8-bit WAV is unsigned with silence at 128: 0 gives -1.0 and 255 gives 127/128.
    case 8: return (static_cast<int32_t>(p[0]) - 128) / 128.0f;
    case 16: return static_cast<int16_t>(U16(p)) / 32768.0f;
    case 24: {
        // The three bytes go into the top of the word, so the shift back down by 8 carries the
        // sign along: FF FF FF becomes -1, not 16777215.
        int32_t v = static_cast<int32_t>((p[0] << 8) | (p[1] << 16) | (static_cast<uint32_t>(p[2]) << 24)) >> 8;
        return static_cast<float>(v) / 8388608.0f;
    }
    default: return static_cast<float>(static_cast<int32_t>(U32(p)) / 2147483648.0);
    }
}

}  // namespace

struct OggReader::File {
    MemoryStream stream;
    OggVorbis_File vorbis;
    // Set once vorbisfile has opened the stream; until then `vorbis` is uninitialised and ov_clear
    // must not see it.
    bool open = false;
    ~File() {
        if (open) ov_clear(&vorbis);
    }
};

OggReader::OggReader() = default;
OggReader::~OggReader() = default;

// The bytes are not copied, so they must outlive the reader or its next Open. `file` is set as the
// last step, so after a failure Read and Seek refuse to work.
bool OggReader::Open(std::span<const uint8_t> bytes, std::string& error, const LengthLimit& limit) {
    file.reset();
    if (!EndsWithLastPage(bytes)) {
        error = "OGG stream is truncated or damaged";
        return false;
    }
    auto opened = std::make_unique<File>();
    // vorbisfile keeps the address of `stream`, so File lives on the heap: handing over the
    // unique_ptr later leaves that address unchanged.
    opened->stream = MemoryStream{bytes, 0};
    // No close callback, since the memory belongs to the caller.
    ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    if (int code = ov_open_callbacks(&opened->stream, &opened->vorbis, nullptr, 0, callbacks); code < 0) {
        error = "not a readable OGG Vorbis stream (" + std::to_string(code) + ")";
        return false;
    }
    opened->open = true;
    vorbis_info* info = ov_info(&opened->vorbis, -1);
    if (!info || !PlausibleFormat(info->channels, info->rate, error)) {
        if (!info) error = "OGG stream without format";
        return false;
    }
    channels = info->channels;
    frequency = static_cast<int32_t>(info->rate);
    // The stream's stated length bounds what it may decode to: a damaged one can decode to far more.
    const ogg_int64_t total = ov_pcm_total(&opened->vorbis, -1);
    if (total <= 0) {
        error = "OGG stream states no length";
        return false;
    }
    if (!WithinLimit(total, channels, frequency, limit, error)) return false;
    stated = total;
    read = 0;
    file = std::move(opened);
    return true;
}

// Returns the frames written, 0 at the end of the stream and -1 on failure. One call gives at most
// 4096 frames and often fewer, so callers loop; `out` needs room for the smaller of `frames` and
// 4096, times the channels.
int64_t OggReader::Read(float* out, int64_t frames, std::string& error) {
    if (!file) {
        error = "OGG stream is not open";
        return -1;
    }
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long got = ov_read_float(&file->vorbis, &pcm, static_cast<int>(std::min<int64_t>(frames, 4096)), &section);
        if (got == 0) return 0;
        if (got == OV_HOLE) continue;  // a lost page: keep what follows
        if (got < 0) {
            error = "OGG decoding failed (" + std::to_string(got) + ")";
            return -1;
        }
        // A chained file may switch format between links. The output has one fixed layout, so a
        // change of channels or rate is an error.
        vorbis_info* now = ov_info(&file->vorbis, section);
        if (!now || now->channels != channels || now->rate != frequency) {
            error = "OGG chain changes its format";
            return -1;
        }
        // Checked before writing, so the total never passes what Open accepted: with 1000 stated
        // and 900 read, a block of 101 frames is refused.
        if (got > stated - read) {
            error = "OGG stream decodes past its stated length of " + std::to_string(stated) + " frames";
            return -1;
        }
        // A damaged packet may decode to anything; nothing that is not a number reaches the mixer.
        for (long i = 0; i < got; ++i)
            for (int32_t c = 0; c < channels; ++c) *out++ = std::isfinite(pcm[c][i]) ? pcm[c][i] : 0.0f;
        read += got;
        return got;
    }
}

bool OggReader::Seek(int64_t frame) {
    if (!file || frame < 0 || frame > stated || ov_pcm_seek(&file->vorbis, frame) != 0) return false;
    // Read measures what remains from this position, so it must follow each successful seek, or
    // replaying a part would count as running past the end.
    read = frame;
    return true;
}

std::optional<DecodedAudio> DecodeOgg(std::span<const uint8_t> bytes, std::string& error, const LengthLimit& limit) {
    OggReader reader;
    if (!reader.Open(bytes, error, limit)) return std::nullopt;
    DecodedAudio out;
    out.channels = reader.Channels();
    out.frequency = reader.Frequency();
    const int64_t total = reader.StatedFrames();
    // Reserving merely saves regrowth: a longer stream still decodes in full, with the vector
    // growing as needed.
    out.samples.reserve(static_cast<size_t>(std::min<int64_t>(total * out.channels, kMaxReservedSamples)));
    constexpr int64_t kBlock = 4096;
    std::vector<float> block(static_cast<size_t>(kBlock * out.channels));
    for (;;) {
        const int64_t got = reader.Read(block.data(), kBlock, error);
        // An error part way through discards what was decoded so far, so a damaged file never
        // yields a shortened sound.
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        out.samples.insert(out.samples.end(), block.begin(), block.begin() + got * out.channels);
    }
    if (out.samples.empty()) {
        error = "OGG stream holds no samples";
        return std::nullopt;
    }
    return out;
}

// Walks the chunks from byte 12, skipping unknown ones. The format must come before the data, and
// the first data chunk decides the result.
std::optional<DecodedAudio> DecodeWav(std::span<const uint8_t> bytes, std::string& error, const LengthLimit& limit) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0;
    bool haveFormat = false;
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        uint64_t size = U32(chunk + 4);
        size_t body = pos + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // A format chunk that is too short or runs past the end stops the walk, which then
            // ends in the "without a usable format chunk" error unless an earlier one was
            // accepted.
            if (size < 16 || body + size > bytes.size()) break;
            const uint8_t* f = bytes.data() + body;
            format = U16(f);
            channels = U16(f + 2);
            rate = U32(f + 4);
            blockAlign = U16(f + 12);
            bits = U16(f + 14);
            if (format == kFormatExtensible) {
                if (size < 40) break;
                format = U16(f + 24);  // the sub-format's first two bytes hold the plain format code
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                error = "WAV data before its format";
                return std::nullopt;
            }
            if (body + size > bytes.size()) {
                error = "WAV data is truncated";
                return std::nullopt;
            }
            bool intOk = format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            bool floatOk = format == kFormatFloat && (bits == 32 || bits == 64);
            if (!intOk && !floatOk) {
                error = "unsupported WAV encoding (format " + std::to_string(format) + ", " + std::to_string(bits) +
                        " bits)";
                return std::nullopt;
            }
            if (!PlausibleFormat(channels, rate, error)) return std::nullopt;
            size_t bytesPerSample = bits / 8;
            // This also guarantees a divisor above zero below, as channels and sample width are at
            // least 1 by now. 16-bit stereo must state 2 * 2 = 4.
            if (blockAlign != bytesPerSample * channels) {
                error = "WAV block size does not match its format";
                return std::nullopt;
            }
            // Bytes short of a whole frame are dropped: 10 bytes in blocks of 4 give 2 frames.
            size_t frames = static_cast<size_t>(size) / blockAlign;
            if (frames == 0) {
                error = "WAV holds no samples";
                return std::nullopt;
            }
            if (!WithinLimit(static_cast<int64_t>(frames), channels, rate, limit, error)) return std::nullopt;
            DecodedAudio out;
            out.channels = channels;
            out.frequency = static_cast<int32_t>(rate);
            out.samples.resize(frames * channels);
            const uint8_t* p = bytes.data() + body;
            for (size_t i = 0; i < out.samples.size(); ++i, p += bytesPerSample)
                out.samples[i] = ReadSample(p, format, bits);
            return out;
        }
        // Chunks are padded to an even length, so a size of 5 advances 6 past the chunk's header.
        // The cap keeps a huge stated size from overflowing `pos`, yet still ends the loop.
        pos = body + static_cast<size_t>(std::min<uint64_t>(size + (size & 1), bytes.size()));
    }
    error = haveFormat ? "WAV without data" : "WAV without a usable format chunk";
    return std::nullopt;
}

std::optional<DecodedAudio> Decode(std::span<const uint8_t> bytes, std::string& error, const LengthLimit& limit) {
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return DecodeOgg(bytes, error, limit);
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0) return DecodeWav(bytes, error, limit);
    error = bytes.empty() ? "no data" : "neither OGG nor WAV data";
    return std::nullopt;
}

// Leaves mono and stereo alone and averages anything wider into a single channel, returning the
// new count. It works in place: frame i is written at index i, which is never ahead of the samples
// still to be read from i * n on.
int32_t ReduceToStereo(float* samples, int64_t frames, int32_t n) {
    if (n <= 2) return n;
    for (int64_t i = 0; i < frames; ++i) {
        float sum = 0.0f;
        for (int32_t c = 0; c < n; ++c) sum += samples[i * n + c];
        samples[i] = sum / static_cast<float>(n);
    }
    return 1;
}

void ReduceToStereo(DecodedAudio& audio) {
    if (audio.channels <= 2) return;
    const size_t frames = audio.samples.size() / static_cast<size_t>(audio.channels);
    audio.channels = ReduceToStereo(audio.samples.data(), static_cast<int64_t>(frames), audio.channels);
    // The averaged frames sit at the front; the rest is leftover input and is cut off.
    audio.samples.resize(frames);
}

// Cubic interpolation through four neighbouring frames. Equal or non-positive rates, or no
// channels, return the input unchanged.
std::vector<float> Resample(const std::vector<float>& in, int32_t channels, int32_t fromRate, int32_t toRate) {
    if (fromRate == toRate || channels <= 0 || fromRate <= 0 || toRate <= 0) return in;
    const int64_t inFrames = static_cast<int64_t>(in.size()) / channels;
    if (inFrames == 0) return {};
    // Rounds up so that the tail is kept: 3 frames from 44100 to 48000 Hz are 3.27, so 4 come out.
    const int64_t outFrames = std::max<int64_t>(1, (inFrames * toRate + fromRate - 1) / fromRate);
    std::vector<float> out(static_cast<size_t>(outFrames * channels));
    const double step = static_cast<double>(fromRate) / toRate;
    auto at = [&](int64_t frame, int32_t c) {
        // Repeats the first and last frames beyond the ends, where the curve asks for one frame
        // before and two after.
        frame = std::clamp<int64_t>(frame, 0, inFrames - 1);
        return in[static_cast<size_t>(frame * channels + c)];
    };
    for (int64_t i = 0; i < outFrames; ++i) {
        // Computed from `i` rather than summed, so rounding errors do not build up over a long
        // clip. From 44100 to 48000 Hz, output frame 2 lies at 1.8375: between input frames 1 and
        // 2, with t = 0.8375.
        double x = static_cast<double>(i) * step;
        int64_t i1 = static_cast<int64_t>(x);
        float t = static_cast<float>(x - static_cast<double>(i1));
        for (int32_t c = 0; c < channels; ++c) {
            float p0 = at(i1 - 1, c), p1 = at(i1, c), p2 = at(i1 + 1, c), p3 = at(i1 + 2, c);
            // Catmull-Rom coefficients: the curve passes through p1 at t = 0 and p2 at t = 1, so
            // neighbouring segments join without a step. Between them it may rise slightly above
            // the input's peaks.
            float a = -0.5f * p0 + 1.5f * p1 - 1.5f * p2 + 0.5f * p3;
            float b = p0 - 2.5f * p1 + 2.0f * p2 - 0.5f * p3;
            float d = -0.5f * p0 + 0.5f * p2;
            out[static_cast<size_t>(i * channels + c)] = ((a * t + b) * t + d) * t + p1;
        }
    }
    return out;
}

}  // namespace engine::audio

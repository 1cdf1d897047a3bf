#include "engine/audio/AudioStream.h"

#include <soxr.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecode.h"
#include "engine/audio/AudioDecodeThread.h"
#include "engine/audio/AudioResample.h"

namespace engine::audio {

namespace {

// Frames the decoder makes at a time.
constexpr int64_t kStreamBlockFrames = 8192;
// Source frames decoded before a seek's target, so the filter starts on real sound, not on silence.
constexpr int64_t kPrerollFrames = 4096;
// Frames behind the voice kept for its interpolation.
constexpr int64_t kKeptBehind = 64;

}  // namespace

// The band-limited resampler of a stream, pulling its input from the decoder (libsoxr at the quality of
// ResampleBandLimited, so a streamed clip sounds as one decoded at once).
struct StreamResampler {
    soxr_t soxr = nullptr;
    OggReader* reader = nullptr;
    int32_t channels = 0;
    std::vector<float> input;
    bool failed = false;

    ~StreamResampler() {
        if (soxr) soxr_delete(soxr);
    }

    // Source frames, reduced to the clip's channels; 0 at the end.
    int64_t ReadSource(int64_t frames) {
        std::string error;
        const int32_t from = reader->Channels();
        frames = std::min<int64_t>(frames, static_cast<int64_t>(input.size()) / from);
        const int64_t got = reader->Read(input.data(), frames, error);
        if (got < 0) {
            failed = true;
            return 0;
        }
        ReduceToStereo(input.data(), got, from);
        return got;
    }

    static size_t Supply(void* state, soxr_in_t* data, size_t requested) {
        auto& self = *static_cast<StreamResampler*>(state);
        const int64_t got = self.ReadSource(static_cast<int64_t>(requested));
        *data = self.failed ? nullptr : self.input.data();
        return static_cast<size_t>(got);
    }

    bool Start(int32_t fromRate, int32_t toRate) {
        if (soxr) soxr_delete(soxr);
        soxr = nullptr;
        if (fromRate == toRate) return true;
        const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
        const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
        soxr_error_t error = nullptr;
        soxr = soxr_create(fromRate, toRate, static_cast<unsigned>(channels), &error, &io, &quality, nullptr);
        if (!soxr || error) return false;
        return soxr_set_input_fn(soxr, Supply, this, static_cast<size_t>(kStreamBlockFrames)) == nullptr;
    }
};

std::shared_ptr<PcmBuffer> OpenStream(std::vector<uint8_t> bytes, int32_t rate, double headSeconds, std::string& error,
                                      int32_t* bytesRate) {
    OggReader reader;
    if (!reader.Open(bytes, error, TrackLimit)) return nullptr;
    const int32_t from = reader.Channels(), sourceRate = reader.Frequency();
    if (bytesRate) *bytesRate = sourceRate;
    const int64_t headFrames = static_cast<int64_t>(std::ceil(headSeconds * rate));
    // The head's source and a little more, so the filter ends the head on real sound.
    const int64_t headSource = headFrames * sourceRate / rate + 1 + kPrerollFrames;
    // A clip no longer than a stream's ring is kept whole: a stream of it would hold as much, and decode
    // it again at every loop.
    const int64_t wholeSource = static_cast<int64_t>(StreamCursor::RingSeconds * sourceRate);
    const int64_t kept = std::max(headSource, wholeSource);
    std::vector<float> block(static_cast<size_t>(kStreamBlockFrames * from));
    std::vector<float> head;
    int32_t channels = from;
    int64_t decoded = 0;
    for (;;) {
        const int64_t got = reader.Read(block.data(), kStreamBlockFrames, error);
        if (got < 0) return nullptr;
        if (got == 0) break;
        channels = ReduceToStereo(block.data(), got, from);
        const int64_t keep = std::clamp<int64_t>(kept - decoded, 0, got);
        head.insert(head.end(), block.begin(), block.begin() + keep * channels);
        decoded += got;
    }
    if (decoded == 0) {
        error = "OGG stream holds no samples";
        return nullptr;
    }
    const int64_t frames = sourceRate == rate ? decoded : std::max<int64_t>(1, (decoded * rate + sourceRate - 1) / sourceRate);
    const bool whole = decoded <= wholeSource;
    if (!whole) head.resize(static_cast<size_t>(std::min(decoded, headSource) * channels));
    auto pcm = std::make_shared<PcmBuffer>();
    if (sourceRate == rate) {
        pcm->samples = std::move(head);
    } else {
        pcm->samples = ResampleBandLimited(head, channels, sourceRate, rate);
        if (pcm->samples.empty()) pcm->samples = Resample(head, channels, sourceRate, rate);
    }
    pcm->samples.resize(static_cast<size_t>((whole ? frames : std::min(headFrames, frames)) * channels));
    pcm->samples.shrink_to_fit();
    pcm->channels = channels;
    pcm->frequency = rate;
    pcm->frames = frames;
    if (whole) return pcm;

    auto source = std::make_shared<StreamSource>();
    source->sourceChannels = from;
    source->sourceRate = sourceRate;
    source->channels = channels;
    source->rate = rate;
    source->frames = frames;
    source->bytes = std::move(bytes);
    pcm->stream = std::move(source);
    return pcm;
}

StreamCursor::StreamCursor(std::shared_ptr<const PcmBuffer> pcm)
    : clip(std::move(pcm)),
      source(*clip->stream),
      capacity(std::max<int64_t>(1, std::min(clip->frames, static_cast<int64_t>(RingSeconds * source.rate)))) {
    ring.resize(static_cast<size_t>(capacity * source.channels));
    decoded.resize(static_cast<size_t>(kStreamBlockFrames * source.channels));
}

StreamCursor::~StreamCursor() = default;

int64_t StreamCursor::HeldBytes() const {
    // The resampler's input block, once the first fill has made it.
    const size_t input = static_cast<size_t>(kStreamBlockFrames * source.sourceChannels);
    return static_cast<int64_t>((ring.size() + decoded.size() + input) * sizeof(float));
}

bool StreamCursor::WantedOutside(int64_t frame) const {
    // A voice a little ahead of the ring waits for the fill; one far ahead, or behind it, moves it.
    const int64_t slack = source.rate / 2;
    return wanted != frame && (frame < start || frame > end + slack);
}

void StreamCursor::Read(int64_t first, int32_t count, float* out) {
    const int32_t channels = source.channels;
    const int64_t headFrames = static_cast<int64_t>(clip->samples.size()) / channels;
    std::lock_guard lock(mutex);
    if (!failed && WantedOutside(first)) wanted = first;
    const int64_t last = first + count;
    for (int64_t frame = first; frame < last;) {
        int64_t until = last;
        if (frame >= start && frame < end) {
            until = std::min(until, end);
            // The ring's frames lie at their frame number modulo its capacity, so a run may wrap once.
            for (int64_t at = frame; at < until;) {
                const int64_t slot = at % capacity;
                const int64_t n = std::min(until - at, capacity - slot);
                std::memcpy(out, ring.data() + slot * channels, sizeof(float) * static_cast<size_t>(n * channels));
                out += n * channels;
                at += n;
            }
        } else {
            if (frame < start) until = std::min(until, start);
            if (frame < headFrames) {
                until = std::min(until, headFrames);
                std::memcpy(out, clip->samples.data() + frame * channels, sizeof(float) * static_cast<size_t>((until - frame) * channels));
            } else {
                std::memset(out, 0, sizeof(float) * static_cast<size_t>((until - frame) * channels));
            }
            out += (until - frame) * channels;
        }
        frame = until;
    }
}

void StreamCursor::Played(int64_t frame) {
    std::lock_guard lock(mutex);
    start = std::clamp(frame - kKeptBehind, start, end);
}

void StreamCursor::Want(int64_t frame) {
    std::lock_guard lock(mutex);
    if (!failed && WantedOutside(frame)) wanted = frame;
}

int64_t StreamCursor::HeldAhead(int64_t frame) {
    std::lock_guard lock(mutex);
    return frame >= start && frame < end ? end - frame : 0;
}

void StreamCursor::Pump(const std::shared_ptr<StreamCursor>& cursor) {
    StreamCursor& self = *cursor;
    {
        std::lock_guard lock(self.mutex);
        if (self.failed) return;
        const int64_t room = self.capacity - (self.end - self.start);
        const int64_t left = self.source.frames - self.end;
        const int64_t refill = std::min(left, static_cast<int64_t>(RefillSeconds * self.source.rate));
        if (self.wanted < 0 && (left <= 0 || room < std::max<int64_t>(1, refill))) return;
    }
    if (self.filling.exchange(true, std::memory_order_acq_rel)) return;
    AudioDecodeThread::Post([cursor] { cursor->Fill(); });
}

bool StreamCursor::Reposition(int64_t target) {
    if (!reader) {
        reader = std::make_unique<OggReader>();
        std::string error;
        if (!reader->Open(source.bytes, error, TrackLimit)) return false;
        resampler = std::make_unique<StreamResampler>();
        resampler->reader = reader.get();
        resampler->channels = source.channels;
        resampler->input.resize(static_cast<size_t>(kStreamBlockFrames * source.sourceChannels));
    }
    // Start where a source frame meets a clip frame, far enough before the target for the filter.
    int64_t sourceStart = target, clipStart = target;
    if (source.sourceRate != source.rate) {
        const int64_t common = std::gcd(source.sourceRate, source.rate);
        const int64_t sourceStep = source.sourceRate / common, clipStep = source.rate / common;
        const int64_t steps = std::max<int64_t>(0, target * source.sourceRate / source.rate - kPrerollFrames) / sourceStep;
        sourceStart = steps * sourceStep;
        clipStart = steps * clipStep;
    }
    if (!reader->Seek(sourceStart) || !resampler->Start(source.sourceRate, source.rate)) return false;
    produced = clipStart;
    while (produced < target) {
        const int64_t got = Produce(std::min(kStreamBlockFrames, target - produced));
        if (got == 0) break;
    }
    return !resampler->failed;
}

int64_t StreamCursor::Produce(int64_t frames) {
    frames = std::min(frames, source.frames - produced);
    if (frames <= 0) return 0;
    int64_t got = 0;
    if (resampler->soxr) {
        got = static_cast<int64_t>(soxr_output(resampler->soxr, decoded.data(), static_cast<size_t>(frames)));
    } else {
        while (got < frames) {
            const int64_t n = resampler->ReadSource(frames - got);
            if (n == 0) break;
            std::memcpy(decoded.data() + got * source.channels, resampler->input.data(), sizeof(float) * static_cast<size_t>(n * source.channels));
            got += n;
        }
    }
    // Past the decoder's end the clip's length is made up in silence, as a clip decoded at once is.
    if (got == 0 && !resampler->failed) {
        std::fill_n(decoded.begin(), frames * source.channels, 0.0f);
        got = frames;
    }
    produced += got;
    return got;
}

void StreamCursor::Fill() {
    for (;;) {
        FillRing();
        filling.store(false, std::memory_order_release);
        // A move asked for after the last look, whose pump found this fill still running, is made now.
        {
            std::lock_guard lock(mutex);
            if (wanted < 0 || failed) return;
        }
        if (filling.exchange(true, std::memory_order_acq_rel)) return;
    }
}

void StreamCursor::FillRing() {
    for (;;) {
        int64_t at = 0, room = 0, target = -1;
        {
            std::lock_guard lock(mutex);
            if (wanted >= 0) {
                target = std::clamp<int64_t>(wanted, 0, source.frames);
                wanted = -1;
                start = end = target;
            }
            at = end;
            room = capacity - (end - start);
        }
        if (target >= 0 && !Reposition(target)) {
            std::lock_guard lock(mutex);
            failed = true;
            break;
        }
        const int64_t n = std::min({room, kStreamBlockFrames, source.frames - at});
        if (n <= 0) break;
        const int64_t got = Produce(n);
        if (got == 0) {
            std::lock_guard lock(mutex);
            failed = resampler->failed;
            break;
        }
        std::lock_guard lock(mutex);
        // A move asked for meanwhile is made on the next turn; these frames still follow the ring's end.
        for (int64_t done = 0; done < got;) {
            const int64_t slot = (at + done) % capacity;
            const int64_t run = std::min(got - done, capacity - slot);
            std::memcpy(ring.data() + slot * source.channels, decoded.data() + done * source.channels,
                        sizeof(float) * static_cast<size_t>(run * source.channels));
            done += run;
        }
        end = at + got;
    }
}

}  // namespace engine::audio

#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {
struct PcmBuffer;
}

namespace engine::audio {

class OggReader;
struct StreamResampler;

// What a streamed clip decodes from: the OGG bytes, checked whole at load, and the frames they make at
// the clip's rate (reduced to stereo and resampled band-limited, as a clip decoded at once).
struct StreamSource {
    std::vector<uint8_t> bytes;
    int32_t sourceChannels = 0;
    int32_t sourceRate = 0;
    int32_t channels = 0;
    int32_t rate = 0;
    int64_t frames = 0;
};

// Reads the bytes through once, as the decoder does (so a damaged stream is refused at load), and keeps
// the first `headSeconds` at `rate`: the clip's head, which plays while a stream fills. A clip no longer
// than a stream's ring (StreamCursor::RingSeconds) is kept whole and not streamed. Empty, with the
// reason in `error`, for what the decoder refuses. `sourceRate`, when given, is set to the bytes' own
// rate. Any thread.
std::shared_ptr<PcmBuffer> OpenStream(std::vector<uint8_t> bytes, int32_t rate, double headSeconds, std::string& error,
                                      int32_t* sourceRate = nullptr);

// One voice's read of a streamed clip: a ring of frames at the clip's rate, decoded ahead of the voice on
// the audio decode thread. The mixer reads and frees what it played under its own lock (no allocation,
// no decoding); the main thread asks for fills (Pump); the fills run one at a time.
class StreamCursor {
public:
    // Seconds the ring holds; it is filled again once a second of it is free.
    static constexpr double RingSeconds = 5.0;
    static constexpr double RefillSeconds = 1.0;

    explicit StreamCursor(std::shared_ptr<const PcmBuffer> clip);
    ~StreamCursor();
    StreamCursor(const StreamCursor&) = delete;
    StreamCursor& operator=(const StreamCursor&) = delete;

    // Frames [first, first + count) into `out` (interleaved, the clip's channels): from the ring, else from
    // the clip's head, else silence. A read outside what the ring holds or will soon hold moves the ring
    // there. Mixer thread.
    void Read(int64_t first, int32_t count, float* out);
    // The voice is at `frame`: the ring may drop what lies before it.
    void Played(int64_t frame);
    // The voice was set to `frame` (a play or a seek): the ring moves there unless it holds it.
    void Want(int64_t frame);
    // Posts a fill on the decode thread when the ring has a second free or must move; main thread. A test
    // host's fill runs at once.
    static void Pump(const std::shared_ptr<StreamCursor>& cursor);
    // Frames decoded ahead of `frame`.
    int64_t HeldAhead(int64_t frame);
    // Bytes the cursor keeps (its ring and decoder buffers).
    int64_t HeldBytes() const;

private:
    void Fill();
    void FillRing();
    // The decoder to `target` (a frame of the clip); false when it cannot go there.
    bool Reposition(int64_t target);
    // Up to `frames` frames from the decoder into `decoded`: how many; 0 at the end.
    int64_t Produce(int64_t frames);
    bool WantedOutside(int64_t frame) const;

    std::shared_ptr<const PcmBuffer> clip;
    const StreamSource& source;
    const int64_t capacity;

    std::mutex mutex;  // guards the ring's span and the wish below; never held while decoding
    std::vector<float> ring;
    int64_t start = 0;
    int64_t end = 0;
    int64_t wanted = 0;  // where the ring must move; -1 for nowhere
    uint64_t moves = 0;
    std::atomic<bool> filling{false};

    // The fill's own.
    std::unique_ptr<OggReader> reader;
    std::unique_ptr<StreamResampler> resampler;
    std::vector<float> decoded;
    int64_t produced = 0;  // the next frame the decoder makes
    bool failed = false;
};

}  // namespace engine::audio

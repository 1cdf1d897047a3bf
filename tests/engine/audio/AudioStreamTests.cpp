// Streamed clips against clips decoded at once: a device pulls buffers while the frames keep the
// streams filled, and what plays must be what the whole clip plays.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecodeThread.h"
#include "engine/audio/AudioFixtures.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/Logger.h"
#include "engine/core/Task.h"
#include "engine/core/TestHost.h"

using namespace engine;

namespace {

constexpr int32_t kPulledFrames = 512;

struct Loaded {
    bool ended = false;
    std::shared_ptr<AudioClip> clip;
};

Task<void> StreamInto(std::vector<uint8_t> bytes, std::shared_ptr<Loaded> loaded) {
    auto clip = co_await AudioClip::StreamFromBytesAsync(std::move(bytes), "song");
    loaded->clip = std::move(clip);
    loaded->ended = true;
}

// A chord that changes every few seconds, so a frame read from the wrong place shows.
std::vector<float> Music(int64_t frames, int32_t channels, int32_t rate) {
    std::vector<float> samples(static_cast<size_t>(frames * channels));
    for (int64_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double root = 220.0 * (1.0 + static_cast<double>(i / (rate * 3) % 4) * 0.25);
        for (int32_t c = 0; c < channels; ++c)
            samples[static_cast<size_t>(i * channels + c)] =
                static_cast<float>(0.3 * std::sin(2 * M_PI * root * t + c) + 0.2 * std::sin(2 * M_PI * root * 1.5 * t));
    }
    return samples;
}

class StreamedClips : public ::testing::Test {
protected:
    void SetUp() override {
        AudioMixer::Reset();
        audio::AudioDecodeThread::SetInline(true);
    }
    void TearDown() override {
        for (VoiceId v : voices) AudioMixer::DestroyVoice(v);
        audio::AudioDecodeThread::SetInline(false);
        Logger::SetSink(nullptr);
        AudioMixer::Reset();
    }

    std::shared_ptr<AudioClip> Stream(std::vector<uint8_t> bytes) {
        auto loaded = std::make_shared<Loaded>();
        engine::Run(StreamInto(std::move(bytes), loaded));
        EXPECT_TRUE(host.StepUntil([&] { return loaded->ended; }));
        return loaded->clip;
    }

    // What a voice of `clip` plays over `seconds`, pulled by a device while the frames pump the streams.
    std::vector<float> Played(const std::shared_ptr<AudioClip>& clip, double from, double seconds, float pitch, bool loop) {
        VoiceId voice = AudioMixer::CreateVoice();
        voices.push_back(voice);
        AudioMixer::SetClip(voice, clip->Pcm());
        AudioMixer::SetPitch(voice, pitch);
        AudioMixer::SetLoop(voice, loop);
        AudioMixer::Play(voice, from * clip->Frequency());
        std::vector<float> played;
        std::vector<float> buffer(static_cast<size_t>(kPulledFrames) * 2);
        const auto buffers = static_cast<int64_t>(seconds * AudioMixer::OutputSampleRate() / kPulledFrames);
        for (int64_t i = 0; i < buffers; ++i) {
            AudioMixer::Mix(buffer.data(), kPulledFrames);
            played.insert(played.end(), buffer.begin(), buffer.end());
            if (i % 2 == 0) AudioMixer::OnFrame(0.0);  // a frame's pump, about every 1/60 s
        }
        AudioMixer::Stop(voice);
        return played;
    }

    TestHost host;
    std::vector<VoiceId> voices;
};

double WorstDifference(const std::vector<float>& a, const std::vector<float>& b) {
    double worst = a.size() == b.size() ? 0.0 : 1.0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) worst = std::max(worst, std::abs(static_cast<double>(a[i]) - b[i]));
    return worst;
}

// Longer than the ring, so it is filled again and wraps; each plan plays what the clip decoded at once plays.
TEST_F(StreamedClips, PlayAsTheClipDecodedAtOnce) {
    struct Source {
        const char* what;
        int32_t rate;
        int32_t channels;
    };
    const Source sources[] = {{"44.1 kHz stereo", 44100, 2}, {"the mixer's rate, mono", 48000, 1}, {"22.05 kHz, three channels", 22050, 3}};
    struct Plan {
        const char* what;
        double from;
        double seconds;
        float pitch;
        bool loop;
    };
    const Plan plans[] = {{"through from the start", 0.0, 12.5, 1.0f, false},
                          {"from a seek past the ring", 7.3, 4.0, 1.0f, false},
                          {"looping over the end", 10.0, 5.0, 1.0f, true},
                          {"faster, interpolated", 1.0, 6.0, 1.5f, false}};
    constexpr double kSeconds = 12.0;
    for (const Source& source : sources) {
        SCOPED_TRACE(source.what);
        const auto bytes = tests::EncodeOgg(Music(static_cast<int64_t>(kSeconds * source.rate), source.channels, source.rate),
                                            source.channels, source.rate);
        const auto whole = AudioClip::FromBytes(bytes, "song");
        const auto streamed = Stream(bytes);
        ASSERT_TRUE(whole && streamed);
        ASSERT_TRUE(streamed->IsStreamed());
        EXPECT_EQ(streamed->Samples(), whole->Samples());
        EXPECT_EQ(streamed->Channels(), whole->Channels());
        EXPECT_EQ(streamed->SourceFrequency(), source.rate);
        // The head and the compressed source, far less than the samples.
        EXPECT_LT(streamed->HeldBytes(), whole->HeldBytes() / 3);
        for (const Plan& plan : plans) {
            SCOPED_TRACE(plan.what);
            const auto expected = Played(whole, plan.from, plan.seconds, plan.pitch, plan.loop);
            const auto got = Played(streamed, plan.from, plan.seconds, plan.pitch, plan.loop);
            EXPECT_LT(WorstDifference(got, expected), 1e-3);
        }
    }
}

// A clip no longer than a stream's ring is held whole, as the screens' short music loops are: no stream
// decodes it again at each loop, and it plays as the clip decoded at once. A longer one streams.
TEST_F(StreamedClips, ClipsNoLongerThanTheRingAreHeldWhole) {
    struct Case {
        const char* what;
        double seconds;
        int32_t rate;
        int32_t channels;
        bool streamed;
    };
    const Case cases[] = {{"a 2-second loop at 22.05 kHz, mono", 2.0, 22050, 1, false},
                          {"4 seconds at 44.1 kHz, stereo", 4.0, 44100, 2, false},
                          {"the ring's length at the mixer's rate", audio::StreamCursor::RingSeconds, 48000, 1, false},
                          {"6 seconds at 44.1 kHz, stereo", 6.0, 44100, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto frames = static_cast<int64_t>(c.seconds * c.rate);
        const auto bytes = tests::EncodeOgg(Music(frames, c.channels, c.rate), c.channels, c.rate);
        const auto whole = AudioClip::FromBytes(bytes, "loop");
        const auto opened = Stream(bytes);
        ASSERT_TRUE(whole && opened);
        EXPECT_EQ(opened->IsStreamed(), c.streamed);
        EXPECT_EQ(opened->Samples(), whole->Samples());
        EXPECT_EQ(opened->Channels(), whole->Channels());
        EXPECT_LT(WorstDifference(Played(opened, 0.5, c.seconds * 2.0, 1.0f, true), Played(whole, 0.5, c.seconds * 2.0, 1.0f, true)),
                  1e-3);
    }
}

// On the decode thread the ring fills on its own once asked; what then plays is the clip's.
TEST_F(StreamedClips, FillOnTheDecodeThread) {
    const auto bytes = tests::EncodeOgg(Music(10 * 44100, 2, 44100), 2, 44100);
    const auto whole = AudioClip::FromBytes(bytes, "song");
    const auto streamed = Stream(bytes);
    ASSERT_TRUE(whole && streamed);
    audio::AudioDecodeThread::SetInline(false);
    VoiceId voice = AudioMixer::CreateVoice();
    voices.push_back(voice);
    AudioMixer::SetClip(voice, streamed->Pcm());
    AudioMixer::Play(voice, 6.0 * streamed->Frequency());
    AudioMixer::Pause(voice);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (AudioMixer::StreamedAhead(voice) < streamed->Frequency() * 3 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_GE(AudioMixer::StreamedAhead(voice), streamed->Frequency() * 3);
    // The ring and its decoder: a few seconds, not the song.
    EXPECT_LT(AudioMixer::StreamedBytes(), 4'000'000);
    AudioMixer::UnPause(voice);
    std::vector<float> got(static_cast<size_t>(streamed->Frequency()) * 2 * 2);
    AudioMixer::Mix(got.data(), streamed->Frequency() * 2);
    AudioMixer::Stop(voice);
    audio::AudioDecodeThread::SetInline(true);
    const auto expected = Played(whole, 6.0, 2.0, 1.0f, false);
    ASSERT_EQ(expected.size() / 2, static_cast<size_t>(streamed->Frequency() * 2) / kPulledFrames * kPulledFrames);
    got.resize(expected.size());
    EXPECT_LT(WorstDifference(got, expected), 1e-3);
}

// A stream the decoder refuses is refused at load, with the decoder's reason, as a whole clip is.
TEST_F(StreamedClips, DamagedStreamsAreRefusedAtLoad) {
    std::vector<std::string> errors;
    Logger::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    auto ogg = tests::EncodeOgg(Music(3 * 44100, 2, 44100), 2, 44100);
    auto cut = ogg;
    cut.resize(cut.size() / 2);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {{"cut in half", cut, "truncated"}, {"not audio", {'O', 'g', 'g', 'S', 0, 1}, "truncated"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        EXPECT_FALSE(Stream(c.bytes));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
    }
    // WAV is decoded whole.
    const auto wav = Stream(tests::EncodeWav16(tests::Sine(4800, 1, 48000, 440.0), 1, 48000));
    ASSERT_TRUE(wav);
    EXPECT_FALSE(wav->IsStreamed());
}

}  // namespace

/*
 * Loads the same bytes through the asynchronous loader and the direct one, and checks that both
 * give the same clip or the input is refused. A coroutine awaits the asynchronous load and leaves
 * its result in a shared record, while the test steps the host until that record is marked as
 * ended. Error lines are collected to check that refusals are reported.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecodeThread.h"
#include "engine/audio/AudioFixtures.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Logger.h"
#include "engine/core/Task.h"
#include "engine/core/TestHost.h"
#include "support/HostileMedia.h"

using namespace engine;

namespace {

struct Loaded {
    // Tells a load that ended without a clip from one still under way, since the clip is null in
    // both.
    bool ended = false;
    std::shared_ptr<AudioClip> clip;
};

// A stream of 10 seconds whose last page states 15 minutes.
std::vector<uint8_t> StatingFifteenMinutes() {
    const auto ogg = tests::EncodeOgg(tests::Sine(80000, 1, 8000, 440.0), 1, 8000);
    const std::string stated = tests::media::OggWithGranules(std::string(ogg.begin(), ogg.end()), 8000 * 15 * 60, true);
    return {stated.begin(), stated.end()};
}

// Both parameters are taken by value: they then live in the coroutine's own frame and stay valid
// while it is suspended.
Task<void> LoadInto(std::vector<uint8_t> bytes, std::shared_ptr<Loaded> loaded) {
    auto clip = co_await AudioClip::FromBytesAsync(std::move(bytes), "song");
    loaded->clip = std::move(clip);
    // Set last, so that whoever sees the end also finds the clip in place.
    loaded->ended = true;
}

// Off the frame thread the clip comes out as the loader on it makes it: same samples, rate and length.
TEST(AudioClipAsync, DecodesOffTheFrameAsTheFrameLoaderDoes) {
    AudioMixer::Reset();
    std::vector<std::string> errors;
    Logger::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    TestHost host;
    // The test host decodes on the frame; this test is of the decode thread.
    audio::AudioDecodeThread::SetInline(false);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool reads;
    };
    const Case cases[] = {
        {"ogg at 44.1 kHz", tests::EncodeOgg(tests::Sine(44100, 2, 44100, 440.0), 2, 44100), true},
        {"wav at the mixer's rate", tests::EncodeWav16(tests::Sine(4800, 1, 48000, 440.0), 1, 48000), true},
        {"text", {'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o'}, false},
        {"ogg that states 15 minutes, longer than a clip", StatingFifteenMinutes(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        auto loaded = std::make_shared<Loaded>();
        engine::Run(LoadInto(c.bytes, loaded));
        ASSERT_TRUE(host.StepUntil([&] { return loaded->ended; }));
        const auto direct = AudioClip::FromBytes(c.bytes, "song");
        ASSERT_EQ(static_cast<bool>(loaded->clip), c.reads);
        // A refused input is loaded twice, once by each loader, and either attempt logs one line.
        EXPECT_EQ(errors.size(), c.reads ? 0u : 2u);
        // The rest dereferences the clips, which a refused input does not have.
        if (!c.reads) continue;
        EXPECT_EQ(loaded->clip->name, "song");
        EXPECT_EQ(loaded->clip->Samples(), direct->Samples());
        EXPECT_EQ(loaded->clip->Frequency(), 48000);
        EXPECT_EQ(loaded->clip->SourceFrequency(), direct->SourceFrequency());
        EXPECT_EQ(loaded->clip->Pcm()->samples, direct->Pcm()->samples);
    }
    AudioMixer::Reset();
}

}  // namespace

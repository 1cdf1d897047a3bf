// What the device has played out, against what the mixer has mixed: a device outside the mixer pulls
// fixed buffers and holds some frames of what it took, as a sound card does.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFixtures.h"
#include "engine/audio/AudioMixer.h"

using namespace engine;

namespace {

constexpr int32_t kPulledFrames = 512;
constexpr int32_t kOutputRate = 48000;

class PlayedOutput : public ::testing::Test {
protected:
    void SetUp() override { AudioMixer::Reset(); }
    void TearDown() override {
        if (voice) AudioMixer::DestroyVoice(voice);
        AudioMixer::Reset();
    }

    // The device takes `buffers` buffers.
    void Pull(int32_t buffers) {
        std::vector<float> out(static_cast<size_t>(kPulledFrames) * 2);
        for (int32_t i = 0; i < buffers; ++i) AudioMixer::Mix(out.data(), kPulledFrames);
    }
    // A voice playing a decoded Ogg Vorbis tone of `seconds` at `rate`.
    VoiceId PlayOgg(int32_t rate, double seconds, float pitch = 1.0f, bool loop = false) {
        const auto frames = static_cast<int64_t>(seconds * rate);
        clip = AudioClip::FromBytes(tests::EncodeOgg(tests::Sine(frames, 1, rate, 220.0), 1, rate), "tone");
        EXPECT_TRUE(clip);
        voice = AudioMixer::CreateVoice();
        AudioMixer::SetClip(voice, clip->Pcm());
        AudioMixer::SetPitch(voice, pitch);
        AudioMixer::SetLoop(voice, loop);
        AudioMixer::Play(voice, 0.0);
        return voice;
    }

    std::shared_ptr<AudioClip> clip;
    VoiceId voice;
};

// The played position is the mixed one less the device's frames, in the clip's frames.
TEST_F(PlayedOutput, TheDeviceLatencyIsTakenOffTheMixedPosition) {
    struct Case {
        int32_t latency;
        int32_t clipRate;
        float pitch;
    };
    const Case cases[] = {{0, kOutputRate, 1.0f}, {768, kOutputRate, 1.0f}, {4800, kOutputRate, 1.0f},
                          {1536, 8000, 1.0f},     {1536, 44100, 0.5f},       {2000, kOutputRate, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "latency " << c.latency << ", clip " << c.clipRate << " Hz, pitch " << c.pitch);
        AudioMixer::Reset();
        AudioMixer::SetExternalDevice(true, c.latency);
        EXPECT_EQ(AudioMixer::DeviceLatencyFrames(), c.latency);
        PlayOgg(c.clipRate, 3.0, c.pitch);
        Pull(40);
        EXPECT_EQ(AudioMixer::PlayedFrames(), 40 * kPulledFrames - c.latency);
        // Decoding resamples to the output's rate: the clip's frames are the output's, at its pitch.
        EXPECT_EQ(clip->Frequency(), kOutputRate);
        const double step = c.pitch;
        EXPECT_NEAR(AudioMixer::PlayedPosition(voice), AudioMixer::Position(voice) - c.latency * step, 1e-6 * c.clipRate);
        AudioMixer::DestroyVoice(voice);
        voice = {};
    }
}

// A seek, a pause and an end are heard only once the device has played out what it held before them.
TEST_F(PlayedOutput, ChangesReachThePlayedPositionAfterTheLatency) {
    constexpr int32_t kLatency = 3 * kPulledFrames;
    AudioMixer::SetExternalDevice(true, kLatency);
    PlayOgg(kOutputRate, 2.0);
    Pull(10);
    EXPECT_DOUBLE_EQ(AudioMixer::PlayedPosition(voice), 7.0 * kPulledFrames);

    AudioMixer::Seek(voice, 60000.0);
    EXPECT_DOUBLE_EQ(AudioMixer::PlayedPosition(voice), 7.0 * kPulledFrames) << "nothing of the seek is out yet";
    Pull(2);
    EXPECT_DOUBLE_EQ(AudioMixer::PlayedPosition(voice), 9.0 * kPulledFrames);
    Pull(1);
    EXPECT_DOUBLE_EQ(AudioMixer::PlayedPosition(voice), 60000.0);
    Pull(1);
    EXPECT_DOUBLE_EQ(AudioMixer::PlayedPosition(voice), 60000.0 + kPulledFrames);

    AudioMixer::Pause(voice);
    const double paused = AudioMixer::Position(voice);
    Pull(2);
    EXPECT_DOUBLE_EQ(AudioMixer::PlayedPosition(voice), paused - kPulledFrames) << "the held frames still play";
    Pull(1);
    EXPECT_DOUBLE_EQ(AudioMixer::PlayedPosition(voice), paused);
    Pull(5);
    EXPECT_DOUBLE_EQ(AudioMixer::PlayedPosition(voice), paused);

    // Played to its end, the clip rests there once the end is out.
    const double end = clip->Samples();
    AudioMixer::Seek(voice, end - 100.0);
    AudioMixer::UnPause(voice);
    Pull(1);
    EXPECT_EQ(AudioMixer::State(voice), VoiceState::Stopped);
    EXPECT_DOUBLE_EQ(AudioMixer::PlayedPosition(voice), paused);
    Pull(3);
    EXPECT_DOUBLE_EQ(AudioMixer::PlayedPosition(voice), end);
}

// A loop wraps in the played position as in the mixed one; a voice made after the output began reads where
// it started; a latency longer than the buffers kept reads the oldest one kept.
TEST_F(PlayedOutput, LoopsLateVoicesAndLongLatencies) {
    AudioMixer::SetExternalDevice(true, 2 * kPulledFrames);
    PlayOgg(kOutputRate, 0.05, 1.0f, true);
    const double length = clip->Samples();  // about 2400 frames
    ASSERT_GT(length, 2048.0);
    ASSERT_LT(length, 2560.0);
    Pull(6);  // 3072 mixed, 2048 played out
    EXPECT_DOUBLE_EQ(AudioMixer::Position(voice), 3072.0 - length);
    EXPECT_DOUBLE_EQ(AudioMixer::PlayedPosition(voice), 2048.0);
    Pull(1);
    EXPECT_DOUBLE_EQ(AudioMixer::PlayedPosition(voice), 2560.0 - length);

    const VoiceId late = AudioMixer::CreateVoice();
    AudioMixer::SetClip(late, clip->Pcm());
    AudioMixer::Play(late, 1000.0);
    EXPECT_DOUBLE_EQ(AudioMixer::PlayedPosition(late), 1000.0);
    Pull(1);
    EXPECT_DOUBLE_EQ(AudioMixer::PlayedPosition(late), 1000.0) << "its first buffer is still held";
    Pull(2);
    EXPECT_DOUBLE_EQ(AudioMixer::PlayedPosition(late), 1000.0 + kPulledFrames);
    AudioMixer::DestroyVoice(late);

    AudioMixer::SetExternalDevice(true, 100 * kPulledFrames);
    Pull(200);
    const double oldest = AudioMixer::PlayedPosition(voice);
    Pull(1);
    EXPECT_NE(AudioMixer::PlayedPosition(voice), oldest) << "the oldest buffer kept moves on";

    // Manual mixing is its own output: nothing is held.
    AudioMixer::SetManualMixing(true);
    EXPECT_EQ(AudioMixer::DeviceLatencyFrames(), 0);
    EXPECT_DOUBLE_EQ(AudioMixer::PlayedPosition(voice), AudioMixer::Position(voice));
    AudioMixer::SetManualMixing(false);

    // A restarted output forgets the old output's buffers.
    AudioMixer::SetExternalDevice(true, 2 * kPulledFrames);
    EXPECT_TRUE(AudioMixer::Configure({kOutputRate, 2, kPulledFrames}));
    AudioMixer::Play(voice, 500.0);
    EXPECT_EQ(AudioMixer::PlayedFrames(), 0);
    EXPECT_DOUBLE_EQ(AudioMixer::PlayedPosition(voice), 500.0);
}

}  // namespace

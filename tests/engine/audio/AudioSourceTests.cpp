#include "engine/audio/AudioSource.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <thread>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFixtures.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"

using namespace engine;

namespace {

constexpr int32_t kRate = 48000;
constexpr int32_t kFrame = 800;  // frames of one 1/60 s step at 48 kHz

// A test host mixing by hand, one source on one object, and the mixed output kept.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioMixer::Reset();
        AudioMixer::SetManualMixing(true);
        AudioMixer::SetCapture(true);
        Logger::SetSink([this](LogLevel level, std::string_view line) {
            if (level != LogLevel::Trace) warnings.emplace_back(line);
        });
        object = GameObject::Create("speaker");
        source = &object->AddComponent<AudioSource>();
    }
    void TearDown() override { AudioMixer::Reset(); }

    // A mono clip whose sample i is `i / frames`, so a position reads back from the output.
    static std::shared_ptr<AudioClip> Ramp(int32_t frames) {
        std::vector<float> samples(static_cast<size_t>(frames));
        for (int32_t i = 0; i < frames; ++i) samples[i] = static_cast<float>(i) / static_cast<float>(frames);
        return AudioClip::FromSamples(std::move(samples), 1, kRate, "ramp");
    }
    static std::shared_ptr<AudioClip> Level(int32_t frames, float value) {
        return AudioClip::FromSamples(std::vector<float>(static_cast<size_t>(frames), value), 1, kRate, "level");
    }
    // The left channel of everything mixed since the last call.
    static std::vector<float> Left() {
        auto stereo = AudioMixer::TakeCaptured();
        std::vector<float> left(stereo.size() / 2);
        for (size_t i = 0; i < left.size(); ++i) left[i] = stereo[2 * i];
        return left;
    }

    TestHost host;
    Ref<GameObject> object;
    AudioSource* source = nullptr;
    std::vector<std::string> warnings;
};

TEST_F(AudioSourceTest, OggClipPlaysWithAClockOfExactlyTheSamplesMixed) {
    const auto sine = tests::Sine(kRate, 1, kRate, 440.0);
    auto clip = AudioClip::FromBytes(tests::EncodeOgg(sine, 1, kRate), "tone");
    ASSERT_TRUE(clip);
    source->SetClip(clip);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    host.Step(3);
    EXPECT_EQ(AudioMixer::MixedFrames(), 3 * kFrame);
    EXPECT_EQ(AudioSettings::DspTime(), 3.0 * kFrame / kRate);
    EXPECT_EQ(source->TimeSamples(), 3 * kFrame);
    EXPECT_FLOAT_EQ(source->Time(), 0.05f);

    // A seek lands on its sample: what follows is the clip from there, sample for sample.
    source->SetTimeSamples(12345);
    EXPECT_EQ(source->TimeSamples(), 12345);
    Left();
    host.Step();
    EXPECT_EQ(source->TimeSamples(), 12345 + kFrame);
    auto out = Left();
    ASSERT_EQ(out.size(), static_cast<size_t>(kFrame));
    const auto& pcm = clip->Pcm()->samples;
    for (int32_t i = 0; i < kFrame; ++i) ASSERT_EQ(out[i], pcm[12345 + i]) << i;
    EXPECT_EQ(AudioSettings::DspTime(), 4.0 * kFrame / kRate);
}

TEST_F(AudioSourceTest, ClockRunsWithNothingPlayingAndFollowsTheFrameLength) {
    host.Step(2);
    EXPECT_EQ(AudioMixer::MixedFrames(), 2 * kFrame);
    host.SetFrameSeconds(0.1);
    host.Step();
    EXPECT_EQ(AudioMixer::MixedFrames(), 2 * kFrame + 4800);
    host.SetFrameSeconds(1.0 / 7.0);  // 6857.14… frames: the remainder carries over
    host.Step(7);
    EXPECT_EQ(AudioMixer::MixedFrames(), 2 * kFrame + 4800 + kRate);
}

TEST_F(AudioSourceTest, TimeSetBeforePlayIsTheStartOffset) {
    auto clip = Ramp(kRate);
    source->SetClip(clip);
    source->SetTime(0.5f);
    EXPECT_EQ(source->TimeSamples(), 24000);
    source->Play();
    host.Step();
    EXPECT_EQ(source->TimeSamples(), 24000 + kFrame);
    EXPECT_FLOAT_EQ(Left()[0], 0.5f);

    // Play again without a new offset restarts from the beginning; Stop rewinds.
    source->Play();
    host.Step();
    EXPECT_EQ(source->TimeSamples(), kFrame);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->TimeSamples(), 0);
    source->Play();
    host.Step();
    EXPECT_EQ(source->TimeSamples(), kFrame);
}

TEST_F(AudioSourceTest, LoopWrapsAndAOneShotRestsAtItsEnd) {
    source->SetClip(Ramp(1000));
    source->SetLoop(true);
    source->Play();
    host.Step(3);  // 2400 frames = two passes and 400
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->TimeSamples(), 400);
    auto out = Left();
    EXPECT_FLOAT_EQ(out[999], 0.999f);
    EXPECT_FLOAT_EQ(out[1000], 0.0f);
    EXPECT_FLOAT_EQ(out[2399], 0.399f);

    source->SetLoop(false);
    host.Step();  // ends at frame 600 of this step
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->TimeSamples(), 1000);
    EXPECT_FLOAT_EQ(source->Time(), source->Clip()->Length());
    out = Left();
    EXPECT_FLOAT_EQ(out[599], 0.999f);
    for (int32_t i = 600; i < kFrame; ++i) ASSERT_EQ(out[i], 0.0f) << i;
    source->Play();  // from the start again
    host.Step();
    EXPECT_EQ(source->TimeSamples(), kFrame);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOn) {
    source->SetClip(Ramp(kRate));
    source->Play();
    host.Step();
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    Left();
    host.Step(2);
    EXPECT_EQ(source->TimeSamples(), kFrame);
    for (float v : Left()) ASSERT_EQ(v, 0.0f);
    source->UnPause();
    host.Step();
    EXPECT_EQ(source->TimeSamples(), 2 * kFrame);
    EXPECT_FLOAT_EQ(Left()[0], static_cast<float>(kFrame) / kRate);
    source->UnPause();  // not paused: nothing changes
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, VolumeMuteAndFadeShapeTheOutput) {
    source->SetClip(Level(10 * kRate, 0.5f));
    source->SetLoop(true);
    source->SetVolume(0.25f);
    source->Play();
    host.Step();
    for (float v : Left()) ASSERT_FLOAT_EQ(v, 0.125f);

    source->SetMute(true);
    host.Step();
    for (float v : Left()) ASSERT_EQ(v, 0.0f);
    EXPECT_EQ(source->TimeSamples(), 2 * kFrame);  // a muted source goes on playing
    source->SetMute(false);

    // From 0.25 to 0.75 over two frames: a straight line, one step per sample.
    source->FadeVolume(0.75f, 2.0f / 60.0f);
    EXPECT_TRUE(source->IsFading());
    host.Step();
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    host.Step();
    auto out = Left();
    ASSERT_EQ(out.size(), 2u * kFrame);
    for (int32_t i = 0; i < 2 * kFrame; ++i)
        ASSERT_NEAR(out[i], 0.5f * (0.25f + 0.5f * static_cast<float>(i) / (2 * kFrame)), 1e-6) << i;
    EXPECT_FALSE(source->IsFading());
    EXPECT_FLOAT_EQ(source->Volume(), 0.75f);
    host.Step();
    for (float v : Left()) ASSERT_FLOAT_EQ(v, 0.375f);

    // Setting a volume ends a fade at once.
    source->FadeVolume(0.0f, 1.0f);
    host.Step();
    source->SetVolume(1.0f);
    EXPECT_FALSE(source->IsFading());
    Left();
    host.Step();
    for (float v : Left()) ASSERT_FLOAT_EQ(v, 0.5f);
}

TEST_F(AudioSourceTest, PitchChangesTheSpeedAndInterpolates) {
    source->SetClip(Ramp(kRate));
    source->SetPitch(2.0f);
    source->Play();
    host.Step();
    EXPECT_EQ(source->TimeSamples(), 2 * kFrame);
    auto out = Left();
    EXPECT_FLOAT_EQ(out[10], 20.0f / kRate);

    source->SetPitch(0.5f);
    source->SetTimeSamples(100);
    host.Step();
    EXPECT_EQ(source->TimeSamples(), 100 + kFrame / 2);
    out = Left();
    EXPECT_FLOAT_EQ(out[1], 100.5f / kRate);  // halfway between two samples

    source->SetPitch(-1.0f);  // backwards, down to the start, then it ends there
    host.Step();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->TimeSamples(), 0);
    EXPECT_FLOAT_EQ(source->Pitch(), -1.0f);
    source->SetPitch(9.0f);
    EXPECT_FLOAT_EQ(source->Pitch(), 3.0f);
}

TEST_F(AudioSourceTest, SourcesAddUpAndTheListenerScalesAll) {
    auto other = GameObject::Create("other");
    auto& second = other->AddComponent<AudioSource>();
    object->AddComponent<AudioListener>();
    other->AddComponent<AudioListener>();  // a second listener is harmless
    source->SetClip(Level(kRate, 0.25f));
    second.SetClip(Level(kRate, 0.5f));
    source->Play();
    second.Play();
    host.Step();
    for (float v : Left()) ASSERT_FLOAT_EQ(v, 0.75f);
    AudioListener::SetVolume(0.5f);
    host.Step();
    for (float v : Left()) ASSERT_FLOAT_EQ(v, 0.375f);
    EXPECT_EQ(AudioMixer::VoiceCount(), 2);
    Destroy(other.Get());
    host.Step();
    EXPECT_EQ(AudioMixer::VoiceCount(), 1);
}

TEST_F(AudioSourceTest, StereoClipsKeepTheirSides) {
    source->SetClip(AudioClip::FromSamples({0.25f, -0.5f, 0.25f, -0.5f}, 2, kRate, "sides"));
    source->SetLoop(true);
    source->Play();
    host.Step();
    auto out = AudioMixer::TakeCaptured();
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], -0.5f);
}

TEST_F(AudioSourceTest, AnInactiveSourceStopsAndRefusesToPlay) {
    source->SetClip(Ramp(kRate));
    source->Play();
    host.Step();
    object->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(warnings.size(), 1u);
    object->SetActive(true);
    source->playOnAwake = true;
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, NothingToPlayIsQuiet) {
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);
    source->SetTime(3.0f);  // no clip: ignored
    source->SetClip(Ramp(1000));
    source->SetTimeSamples(5000);  // past the end: clamped, with a warning
    EXPECT_EQ(source->TimeSamples(), 999);
    EXPECT_EQ(warnings.size(), 1u);
    auto clip = source->Clip();
    clip->UnloadAudioData();
    source->SetClip(clip);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OutOfRangeNumbersAreHeldToTheirRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    source->SetClip(Level(kRate, 0.5f));
    source->SetLoop(true);
    source->SetVolume(nan);
    EXPECT_EQ(source->Volume(), 0.0f);
    source->SetVolume(7.0f);
    EXPECT_EQ(source->Volume(), 1.0f);
    source->SetPitch(nan);
    EXPECT_EQ(source->Pitch(), 1.0f);
    source->SetTime(nan);
    source->SetTime(-inf);
    EXPECT_EQ(source->TimeSamples(), 0);
    source->Play();
    source->FadeVolume(0.5f, inf);
    EXPECT_TRUE(source->IsFading());
    source->FadeVolume(nan, nan);  // no time: at once, to silence
    EXPECT_FALSE(source->IsFading());
    source->SetVolume(0.5f);
    AudioListener::SetVolume(nan);
    EXPECT_EQ(AudioListener::Volume(), 0.0f);
    AudioListener::SetVolume(1.0f);
    host.Step();
    for (float v : Left()) ASSERT_FLOAT_EQ(v, 0.25f);
}

TEST_F(AudioSourceTest, ResettingTheOutputRestartsClockAndStopsSources) {
    source->SetClip(Ramp(kRate));
    source->Play();
    host.Step(2);
    AudioConfiguration config = AudioSettings::GetConfiguration();
    EXPECT_EQ(config, AudioConfiguration{});
    config.sampleRate = 44100;
    EXPECT_TRUE(AudioSettings::Reset(config));
    EXPECT_EQ(AudioSettings::DspTime(), 0.0);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(AudioSettings::OutputSampleRate(), 44100);

    // A clip made at the old rate still plays at its own speed.
    source->Play();
    host.Step();
    EXPECT_EQ(AudioMixer::MixedFrames(), 735);
    EXPECT_EQ(source->TimeSamples(), kFrame);

    AudioSettings::Reset({1000000, 6, 1});
    EXPECT_EQ(AudioSettings::GetConfiguration(), (AudioConfiguration{192000, 2, 64}));
}

TEST_F(AudioSourceTest, CopiesCarryTheSettings) {
    auto original = Build("template", [](GameObject& root) { root.AddComponent<AudioSource>(); });
    auto& played = *original->GetComponent<AudioSource>();
    played.SetClip(Ramp(1000));
    played.SetVolume(0.5f);
    played.SetPitch(1.5f);
    played.SetLoop(true);
    played.SetMute(true);
    auto copy = Instantiate(*original);
    auto& twin = *copy->GetComponent<AudioSource>();
    EXPECT_EQ(twin.Clip(), played.Clip());
    EXPECT_FLOAT_EQ(twin.Volume(), 0.5f);
    EXPECT_FLOAT_EQ(twin.Pitch(), 1.5f);
    EXPECT_TRUE(twin.Loop());
    EXPECT_TRUE(twin.Mute());
}

// Without a test host and without a device, each frame mixes its own real time.
TEST(AudioMixerFrameClock, AdvancesFromTheFrameWithoutADevice) {
    AudioMixer::Reset();
    struct PlainHost : Host {} plain;
    plain.Frame(0.25);
    EXPECT_FALSE(AudioMixer::IsDeviceOpen());
    EXPECT_EQ(AudioMixer::MixedFrames(), 12000);
    plain.Frame(5.0);  // a stall is not made up beyond a second
    EXPECT_EQ(AudioMixer::MixedFrames(), 12000 + kRate);
    plain.Shutdown();
    AudioMixer::Reset();
}


// SDL's dummy driver (the test environment's) pulls buffers at real pace on its own thread. The waits
// below end as soon as the device has pulled once; the limit only keeps a broken device from hanging.
bool WaitFor(const std::function<bool()>& done) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::yield();
    }
    return true;
}

// SDL's dummy audio driver, up for the test and down after it.
class AudioMixerDevice : public ::testing::Test {
protected:
    void SetUp() override {
        AudioMixer::Reset();
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) GTEST_SKIP() << "no audio driver: " << SDL_GetError();
    }
    void TearDown() override {
        AudioMixer::Reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // A second of a steady level, looped and playing on `holder`.
    static AudioSource& PlayLevel(GameObject& holder) {
        auto& source = holder.AddComponent<AudioSource>();
        source.SetClip(AudioClip::FromSamples(std::vector<float>(kRate, 0.1f), 1, kRate, "level"));
        source.SetLoop(true);
        source.Play();
        return source;
    }
};

// Outside play the device runs longer buffers; holding low latency opens it again with the configured
// ones, and letting go returns to the longer, while the voice plays on and the clock keeps counting.
TEST_F(AudioMixerDevice, TheDeviceRunsLongerBuffersUnlessLowLatencyIsHeld) {
    {
        auto object = GameObject::Create("speaker");
        AudioSource& source = PlayLevel(*object);
        struct PlainHost : Host {} plain;
        plain.Frame(1.0 / 60.0);
        ASSERT_TRUE(AudioMixer::IsDeviceOpen());
        EXPECT_EQ(AudioMixer::DeviceBufferFrames(), AudioMixer::kPowerSavingBufferFrames);
        EXPECT_EQ(AudioMixer::DeviceLatencyFrames(), 1536);
        EXPECT_TRUE(WaitFor([] { return AudioMixer::MixedFrames() >= 1024; }));

        {
            // Two holders: the mode stays low until both let go, and a second Hold is no second hold.
            LowLatencyAudio play;
            LowLatencyAudio calibration;
            play.Hold(true);
            play.Hold(true);
            calibration.Hold(true);
            const int64_t before = AudioMixer::MixedFrames();
            EXPECT_EQ(AudioMixer::DeviceBufferFrames(), 512);
            EXPECT_EQ(AudioMixer::DeviceLatencyFrames(), 768);
            EXPECT_TRUE(source.IsPlaying());
            EXPECT_TRUE(WaitFor([&] { return AudioMixer::MixedFrames() >= before + 1024; }));
            play.Hold(false);
            EXPECT_TRUE(AudioMixer::IsLowLatencyHeld());
            EXPECT_EQ(AudioMixer::DeviceBufferFrames(), 512);
        }
        EXPECT_FALSE(AudioMixer::IsLowLatencyHeld());
        EXPECT_EQ(AudioMixer::DeviceBufferFrames(), AudioMixer::kPowerSavingBufferFrames);
        EXPECT_TRUE(source.IsPlaying());

        // A configured buffer longer than the power-saving one is kept in both modes.
        EXPECT_TRUE(AudioSettings::Reset({48000, 2, 2048}));
        EXPECT_EQ(AudioMixer::DeviceBufferFrames(), 2048);
        {
            LowLatencyAudio play;
            play.Hold(true);
            EXPECT_EQ(AudioMixer::DeviceBufferFrames(), 2048);
        }
        plain.Shutdown();
    }
}

TEST_F(AudioMixerDevice, TheDeviceThreadMixesAndCountsTheClock) {
    {
        auto object = GameObject::Create("speaker");
        AudioSource& source = PlayLevel(*object);
        LowLatencyAudio play;
        play.Hold(true);
        struct PlainHost : Host {} plain;
        plain.Frame(1.0 / 60.0);
        ASSERT_TRUE(AudioMixer::IsDeviceOpen());
        EXPECT_TRUE(WaitFor([] { return AudioMixer::MixedFrames() > 0; }));
        EXPECT_TRUE(WaitFor([&] { return source.TimeSamples() > 0; }));
        EXPECT_EQ(AudioMixer::MixedFrames() % AudioMixer::Configuration().dspBufferSize, 0);
        // What the device holds is taken as one and a half of its buffers.
        EXPECT_EQ(AudioMixer::DeviceLatencyFrames(), 768);
        // Changing settings while the device runs is safe.
        for (int32_t i = 0; i < 200; ++i) {
            source.SetVolume(static_cast<float>(i % 10) / 10.0f);
            source.SetTimeSamples(i * 10);
        }

        EXPECT_TRUE(AudioSettings::Reset({44100, 2, 256}));
        EXPECT_TRUE(AudioMixer::IsDeviceOpen());
        EXPECT_FALSE(source.IsPlaying());
        source.Play();
        EXPECT_TRUE(WaitFor([] { return AudioMixer::MixedFrames() >= 256; }));
        EXPECT_EQ(AudioMixer::MixedFrames() % 256, 0);
        EXPECT_EQ(AudioMixer::DeviceLatencyFrames(), 384);

        // With SDL's audio gone the frames drive the clock, and a device comes back with it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        const int64_t before = AudioMixer::MixedFrames();
        plain.Frame(0.1);
        EXPECT_FALSE(AudioMixer::IsDeviceOpen());
        EXPECT_EQ(AudioMixer::MixedFrames(), before + 4410);
        EXPECT_EQ(AudioMixer::DeviceLatencyFrames(), 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
        plain.Frame(0.1);
        EXPECT_TRUE(AudioMixer::IsDeviceOpen());
        plain.Shutdown();
    }
    AudioMixer::Reset();
    EXPECT_FALSE(AudioMixer::IsDeviceOpen());
}

}  // namespace

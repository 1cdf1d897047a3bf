/*
 * Feeds the clip loader with sounds encoded on the spot, damaged bytes and files in a test content
 * folder, and checks the samples, lengths and error lines that come out. Bytes mostly go through
 * AudioClip::FromBytes, which gives a clip at the mixer's 48 kHz; audio::Decode is called directly
 * where the reason for a refusal matters. The fixture resets the mixer around a test and collects
 * logged errors, so tests can demand an exact number of lines. Tests that write their own content
 * files first point Application's data folders at them.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioDecode.h"
#include "engine/audio/AudioFixtures.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/Logger.h"
#include "support/HostileMedia.h"
#include "support/TestFolders.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

class AudioClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioMixer::Reset();
        // Keeps errors only, so other log levels do not count. Loops clear the list before an
        // input, which makes its size the number of lines for that input alone.
        Logger::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override { AudioMixer::Reset(); }

    // Makes missing parent folders and replaces an existing file. Binary mode keeps bytes that
    // look like line endings from being changed.
    static void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::vector<std::string> errors;
};

TEST_F(AudioClipTest, OggEncodedNowDecodesToItsLengthAtTheMixerRate) {
    struct Case {
        int32_t channels;
        int32_t rate;
        int64_t frames;
        int32_t expectedSamples;
    };
    // Frames are counted per channel. One second at 44.1 kHz is 44,100 frames and becomes 48,000;
    // 1,000 frames at 22.05 kHz come to about 2,176.9 and are rounded up, so the end is not cut
    // off.
    const Case cases[] = {
        {1, 48000, 48000, 48000},
        {2, 48000, 12345, 12345},
        {1, 44100, 44100, 48000},
        {2, 22050, 1000, 2177},  // ceil(1000 × 48000 / 22050)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.channels) + " channels at " + std::to_string(c.rate));
        auto bytes = tests::EncodeOgg(tests::Sine(c.frames, c.channels, c.rate, 440.0), c.channels, c.rate);
        auto clip = AudioClip::FromBytes(bytes, "tone");
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name, "tone");
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->Frequency(), 48000);
        EXPECT_EQ(clip->SourceFrequency(), c.rate);
        EXPECT_EQ(clip->Samples(), c.expectedSamples);
        EXPECT_FLOAT_EQ(clip->Length(), static_cast<float>(c.expectedSamples / 48000.0));
        ASSERT_TRUE(clip->Pcm());
        // The buffer holds the samples of all channels, so its size is frames × channels: 24,690
        // values for the 12,345 stereo frames.
        EXPECT_EQ(clip->Pcm()->samples.size(), static_cast<size_t>(c.expectedSamples) * c.channels);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(AudioClipTest, OggKeepsTheSoundWithinTheCodecsError) {
    const auto sine = tests::Sine(4800, 1, 48000, 1000.0);
    auto clip = AudioClip::FromBytes(tests::EncodeOgg(sine, 1, 48000, 0.8f), "tone");
    ASSERT_TRUE(clip);
    // Sets the energy of the difference against that of the sound, which makes the limit
    // independent of loudness.
    double error = 0.0, energy = 0.0;
    for (size_t i = 0; i < sine.size(); ++i) {
        double d = clip->Pcm()->samples[i] - sine[i];
        error += d * d;
        energy += static_cast<double>(sine[i]) * sine[i];
    }
    EXPECT_LT(error / energy, 1e-3);  // better than 30 dB signal to noise
}

TEST_F(AudioClipTest, WavIntegerAndFloatSamplesAreRead) {
    using tests::WavEncoding;
    // Six values in two channels make three frames. They are multiples of 1/4, which even 8 bits
    // can hold; −1 is the lowest integer sample, while +1 is left out because integer samples stop
    // one step short of it.
    const std::vector<float> samples = {0.0f, 0.5f, -0.5f, 0.75f, -1.0f, 0.25f};
    struct Case {
        WavEncoding encoding;
        double tolerance;
    };
    // The 8, 16 and 24-bit formats may be off by one of their steps, such as 1/32768 for 16 bits.
    // The float formats must come back exactly.
    const Case cases[] = {
        {WavEncoding::Pcm8, 1.0 / 128}, {WavEncoding::Pcm16, 1.0 / 32768}, {WavEncoding::Pcm24, 1.0 / 8388608},
        {WavEncoding::Pcm32, 1e-7},     {WavEncoding::Float32, 0.0},       {WavEncoding::Float64, 0.0},
        {WavEncoding::ExtensibleFloat32, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.encoding));
        auto clip = AudioClip::FromBytes(tests::EncodeWav(samples, 2, 48000, c.encoding), "wav");
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Channels(), 2);
        EXPECT_EQ(clip->Samples(), 3);
        for (size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(clip->Pcm()->samples[i], samples[i], c.tolerance) << i;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(AudioClipTest, ResamplingKeepsPitchAndLevel) {
    // A 1 kHz tone at 22.05 kHz must still be a 1 kHz tone of the same level at 48 kHz.
    auto clip = AudioClip::FromSamples(tests::Sine(22050, 1, 22050, 1000.0), 1, 22050, "tone");
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->Samples(), 48000);
    const auto& out = clip->Pcm()->samples;
    double worst = 0.0;
    // The first and last 100 frames are left out, as a resampling filter lacks neighbours on one
    // side there.
    for (int32_t i = 100; i < 47900; ++i) {
        double ideal = 0.5 * std::sin(2.0 * std::numbers::pi * 1000.0 * i / 48000.0);
        worst = std::max(worst, std::abs(out[i] - ideal));
    }
    // Comparing sample by sample also catches a shift in time: a tone one frame late would already
    // be off by up to 0.5 × 2π × 1000 / 48000, about 0.065.
    EXPECT_LT(worst, 0.01);
}

TEST_F(AudioClipTest, MoreThanTwoChannelsBecomeOne) {
    // Two frames of three channels. A frame becomes its mean: (0.3 + 0.6 + 0.9) / 3 = 0.6.
    const std::vector<float> samples = {0.3f, 0.6f, 0.9f, -0.3f, -0.6f, -0.9f};
    auto clip = AudioClip::FromSamples(samples, 3, 48000, "surround");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 1);
    ASSERT_EQ(clip->Samples(), 2);
    EXPECT_FLOAT_EQ(clip->Pcm()->samples[0], 0.6f);
    EXPECT_FLOAT_EQ(clip->Pcm()->samples[1], -0.6f);
}

TEST_F(AudioClipTest, BadDataGivesNoClipAndOneErrorLine) {
    const auto ogg = tests::EncodeOgg(tests::Sine(9600, 1, 48000, 440.0), 1, 48000);
    const auto wav = tests::EncodeWav16(tests::Sine(100, 1, 48000, 440.0), 1, 48000);
    auto cutOgg = [&](size_t size) { return std::vector<uint8_t>(ogg.begin(), ogg.begin() + size); };
    // The start of the last page: a stream cut there is whole pages, just not the whole stream.
    size_t lastPage = 0;
    // Adding 4 on the left, instead of subtracting it from the unsigned size, cannot wrap round on
    // a very short stream. The last match found wins.
    for (size_t i = 0; i + 4 <= ogg.size(); ++i)
        if (std::memcmp(ogg.data() + i, "OggS", 4) == 0) lastPage = i;
    auto damagedHeader = ogg;
    // XOR with a nonzero value is sure to change the bytes it touches, whatever they held.
    for (size_t i = 40; i < 80 && i < damagedHeader.size(); ++i) damagedHeader[i] ^= 0x5A;
    // Overwrites one field of a copy of the WAV header, in little-endian order: offset 20 is the
    // format, 22 the channels, 24 the rate, 32 the block size and 34 the bits per sample. The
    // bytes must fit inside the file, as memcpy checks nothing.
    auto wavWith = [&](size_t offset, std::vector<uint8_t> bytes) {
        auto copy = wav;
        std::memcpy(copy.data() + offset, bytes.data(), bytes.size());
        return copy;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // The altered WAV headers have one wrong field each, so a case stands for one rule. Block size
    // 7, for instance, contradicts mono 16-bit sound, which takes 2 bytes a frame.
    const Case cases[] = {
        {"no bytes", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"ogg capture pattern only", {'O', 'g', 'g', 'S', 0, 0, 0}},
        {"ogg cut in half", cutOgg(ogg.size() / 2)},
        {"ogg without its last page", cutOgg(lastPage)},
        {"ogg one byte short", cutOgg(ogg.size() - 1)},
        {"ogg with a damaged header", damagedHeader},
        {"wav cut short", std::vector<uint8_t>(wav.begin(), wav.end() - 10)},
        {"wav header only", std::vector<uint8_t>(wav.begin(), wav.begin() + 20)},
        {"wav of ADPCM", wavWith(20, {2, 0})},
        {"wav without channels", wavWith(22, {0, 0})},
        {"wav of 12-bit samples", wavWith(34, {12, 0})},
        {"wav with a wrong block size", wavWith(32, {7, 0})},
        {"wav at 1 Hz", wavWith(24, {1, 0, 0, 0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        EXPECT_FALSE(AudioClip::FromBytes(c.bytes, "bad"));
        EXPECT_EQ(errors.size(), 1u);
    }
}

// A stream decodes to no more than it states, and is no longer than the longest track kept: a damaged one
// may decode to far more than its bytes suggest. (The decoder states no more than an OGG stream's packets
// hold, so the bound on the length is shown on a WAV, which shares it.)
TEST_F(AudioClipTest, AudioPastItsStatedLengthOrTheLongestTrackIsRefused) {
    using audio::TrackLimit;
    const auto encoded = tests::EncodeOgg(tests::Sine(48000, 1, 8000, 440.0), 1, 8000);
    const std::string ogg(encoded.begin(), encoded.end());
    const auto bytes = [](const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // The cases meet different bounds: the first holds more sound than it states, the second
    // exceeds the limit itself. One sample over 8000 × Seconds is the shortest WAV at this rate
    // that must fail.
    const Case cases[] = {
        {"an OGG that states 100 of its 48,000 frames", bytes(tests::media::OggWithGranules(ogg, 100)), "past its stated length"},
        {"a WAV of a frame more than 15 minutes", tests::EncodeWav16(std::vector<float>(8000 * TrackLimit.Seconds + 1), 1, 8000),
         "longer than a track may be"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(audio::Decode(c.bytes, error, TrackLimit));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        errors.clear();
        EXPECT_FALSE(AudioClip::FromBytes(c.bytes, "long"));
        EXPECT_EQ(errors.size(), 1u);
    }
    // The stream as it was decodes to exactly what it states.
    std::string error;
    const auto whole = audio::Decode(encoded, error, TrackLimit);
    ASSERT_TRUE(whole) << error;
    // Decode keeps the source rate: 6 s at 8 kHz stay 48,000 samples, where a clip at the mixer's
    // rate would have 288,000.
    EXPECT_EQ(whole->samples.size(), 48000u);
}

// A clip (a sound effect, a voice) lasts at most a minute: a longer one, by the length it states or the
// samples it holds, is refused before they are decoded; only a track, streamed, may last longer.
TEST_F(AudioClipTest, AClipLongerThanAMinuteIsRefusedAndOnlyATrackLastsLonger) {
    using audio::ClipLimit;
    constexpr int32_t rate = 8000;
    // Exactly 60 s must still pass, and 61 s must not. Both streams are silent because only their
    // length matters.
    const auto minute = tests::EncodeOgg(std::vector<float>(rate * ClipLimit.Seconds), 1, rate);
    const auto longer = tests::EncodeOgg(std::vector<float>(rate * (ClipLimit.Seconds + 1)), 1, rate);
    const auto brief = tests::EncodeOgg(tests::Sine(rate * 10, 1, rate, 440.0), 1, rate);
    const std::string stated = tests::media::OggWithGranules(std::string(brief.begin(), brief.end()), rate * 15 * 60, true);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // The first case holds just 10 s of sound, so its refusal shows that the stated length counts
    // by itself.
    const Case cases[] = {
        {"an OGG of 10 seconds that states 15 minutes", std::vector<uint8_t>(stated.begin(), stated.end())},
        {"an OGG of 61 seconds", longer},
        {"a WAV of 61 seconds", tests::EncodeWav16(std::vector<float>(rate * (ClipLimit.Seconds + 1)), 1, rate)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(audio::Decode(c.bytes, error, ClipLimit));
        EXPECT_NE(error.find("longer than a clip may be"), std::string::npos) << error;
        errors.clear();
        EXPECT_FALSE(AudioClip::FromBytes(c.bytes, "long"));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("longer than a clip may be"), std::string::npos) << errors[0];
    }
    const auto clip = AudioClip::FromBytes(minute, "minute");
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->IsStreamed());
    EXPECT_NEAR(clip->Length(), 60.0f, 0.01f);
    // The same 61 s that were refused as a clip are accepted as a streamed track.
    const auto track = AudioClip::StreamFromBytes(longer, "track");
    ASSERT_TRUE(track);
    EXPECT_TRUE(track->IsStreamed());
    EXPECT_NEAR(track->Length(), 61.0f, 0.01f);

    // The music of the screens is a track; every other built-in sound a clip.
    const fs::path content = fs::path(tests::TestFolders::Root()) / "content";
    Application::SetDataFolders(tests::TestFolders::Persistent(), tests::TestFolders::Cache(), content.string());
    WriteFile(content / "bgm/long.ogg", longer);
    WriteFile(content / "sfx/long.ogg", longer);
    errors.clear();
    // The folder in the name decides: identical bytes are streamed from bgm and refused from sfx.
    const auto music = AudioClip::Load("bgm/long");
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->IsStreamed());
    EXPECT_NEAR(music->Length(), 61.0f, 0.01f);
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(AudioClip::Load("sfx/long"));
    EXPECT_EQ(errors.size(), 2u);  // the clip's refusal, and the load's
}

TEST_F(AudioClipTest, DamagedOggNeverBreaksTheDecoder) {
    const auto ogg = tests::EncodeOgg(tests::Sine(24000, 2, 48000, 440.0), 2, 48000);
    // The fixed seed gives the same 200 damaged streams on every run, so a failure can be
    // repeated. The generator relies on unsigned arithmetic wrapping round.
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int32_t round = 0; round < 200; ++round) {
        auto bytes = ogg;
        const int32_t flips = 1 + static_cast<int32_t>(next() % 16);
        // The XOR value runs from 1 to 255; zero is kept out because it would leave the byte as it
        // was.
        for (int32_t i = 0; i < flips; ++i) bytes[next() % bytes.size()] ^= static_cast<uint8_t>(1 + next() % 255);
        // Every fourth round also cuts the stream to a random shorter length, which may be
        // nothing.
        if (round % 4 == 0) bytes.resize(next() % bytes.size());
        errors.clear();
        auto clip = AudioClip::FromBytes(bytes, "damaged");
        // Either some sound or nothing, and a reason whenever it is nothing.
        if (clip) {
            // Damage may come out as wrong sound, but a NaN or an infinity would spread into
            // whatever the samples are mixed with.
            for (float v : clip->Pcm()->samples) ASSERT_TRUE(std::isfinite(v));
        } else {
            EXPECT_EQ(errors.size(), 1u);
        }
    }
}

TEST_F(AudioClipTest, BuiltInPathsFindOggBeforeWav) {
    const fs::path content = fs::path(tests::TestFolders::Root()) / "content";
    Application::SetDataFolders(tests::TestFolders::Persistent(), tests::TestFolders::Cache(), content.string());
    WriteFile(content / "sfx/only_wav.wav", tests::EncodeWav16(tests::Sine(480, 1, 48000, 440.0), 1, 48000));
    // The OGG and the WAV of this name differ in channels and length, so the loaded clip shows
    // which one was taken.
    WriteFile(content / "sfx/both.ogg", tests::EncodeOgg(tests::Sine(960, 2, 48000, 440.0), 2, 48000));
    WriteFile(content / "sfx/both.wav", tests::EncodeWav16(tests::Sine(480, 1, 48000, 440.0), 1, 48000));
    WriteFile(content / "bgm/theme.ogg", tests::EncodeOgg(tests::Sine(4800, 2, 44100, 220.0), 2, 44100));

    auto wavOnly = AudioClip::Load("sfx/only_wav");
    ASSERT_TRUE(wavOnly);
    EXPECT_EQ(wavOnly->name, "only_wav");
    EXPECT_EQ(wavOnly->Samples(), 480);
    auto both = AudioClip::Load("sfx/both");
    ASSERT_TRUE(both);
    EXPECT_EQ(both->Channels(), 2);  // the OGG one
    EXPECT_EQ(both->Samples(), 960);
    // An extension in the path is accepted too, and the clip's name leaves it out along with the
    // folder.
    auto named = AudioClip::Load("bgm/theme.ogg");
    ASSERT_TRUE(named);
    EXPECT_EQ(named->name, "theme");
    EXPECT_EQ(named->SourceFrequency(), 44100);

    auto file = AudioClip::FromFile((content / "sfx/both.wav").string());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->name, "both");
    EXPECT_TRUE(errors.empty());

    EXPECT_FALSE(AudioClip::Load("sfx/missing"));
    EXPECT_FALSE(AudioClip::FromFile((content / "nothing.ogg").string()));
    EXPECT_EQ(errors.size(), 2u);
    // Paths stay inside the content folder.
    WriteFile(content.parent_path() / "outside.wav", tests::EncodeWav16({0.1f}, 1, 48000));
    // The second path starts in a real folder and climbs out of it. The last is absolute, and
    // joining an absolute path with std::filesystem's / drops the folder on its left.
    for (const char* path : {"../outside", "sfx/../../outside", "", "/etc/hostname"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(AudioClip::Load(path));
    }
    // Two lines from the missing files above and one for each of these four paths.
    EXPECT_EQ(errors.size(), 6u);
}

TEST_F(AudioClipTest, EveryBuiltInClipDecodes) {
    const fs::path content = tests::TestFolders::Content();
    int32_t count = 0;
    for (const char* folder : {"sfx", "bgm"}) {
        // Given an error code, the iterator does not throw on a missing folder and the loop simply
        // runs empty; the count at the end fails the test if neither folder held a file.
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(content / folder, ignored)) {
            SCOPED_TRACE(entry.path().string());
            // The stem has no extension, so Load has to find the file by itself.
            auto clip = AudioClip::Load(std::string(folder) + "/" + entry.path().stem().string());
            ASSERT_TRUE(clip);
            EXPECT_GT(clip->Length(), 0.0f);
            ++count;
        }
    }
    EXPECT_GT(count, 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(AudioClipTest, UnloadingKeepsTheLength) {
    auto clip = AudioClip::FromSamples(std::vector<float>(4800, 0.1f), 1, 48000, "short");
    ASSERT_TRUE(clip);
    // The length must not depend on the samples still being in memory: 4,800 frames at 48 kHz
    // remain 0.1 s.
    clip->UnloadAudioData();
    EXPECT_FALSE(clip->IsLoaded());
    EXPECT_EQ(clip->Samples(), 4800);
    EXPECT_FLOAT_EQ(clip->Length(), 0.1f);
}

TEST_F(AudioClipTest, GeneratedSamplesAreChecked) {
    // Refused in turn: no samples, three values that cannot fill frames of two channels, no
    // channels, and a rate of 10 Hz. One error line is due for each.
    EXPECT_FALSE(AudioClip::FromSamples({}, 1, 48000, "empty"));
    EXPECT_FALSE(AudioClip::FromSamples({0.1f, 0.2f, 0.3f}, 2, 48000, "odd"));
    EXPECT_FALSE(AudioClip::FromSamples({0.1f}, 0, 48000, "no channels"));
    EXPECT_FALSE(AudioClip::FromSamples({0.1f}, 1, 10, "slow"));
    EXPECT_EQ(errors.size(), 4u);
}

}  // namespace

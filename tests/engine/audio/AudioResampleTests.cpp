/*
 * Checks the band-limited resampler on pure tones and on the edge cases of its input. Each tone is
 * generated at the source rate, converted, and measured per channel at the target rate. Tones
 * below half of the lower rate must keep their level with almost nothing added, and those above it
 * must vanish.
 */
#include "engine/audio/AudioResample.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/ToneLevels.h"

namespace {

using tests::tones::Levels;
using tests::tones::Measure;
using tests::tones::Tone;

struct ToneCase {
    const char* name;
    double frequency;
    int32_t from;
    int32_t to;
    int32_t channels;
    bool passes;  // within the lower rate's band
};

TEST(AudioResample, KeepsTonesInTheBandAndRemovesThoseThatWouldAlias) {
    // When downsampling, the limit is half the target rate. At 48 kHz it is 24 kHz: 20 kHz stays,
    // while 30 kHz would fold back to 18 kHz and 40 kHz to 8 kHz. At 44.1 kHz, 25 kHz would fold
    // to 19.1 kHz.
    const ToneCase cases[] = {
        {"1 kHz, 44.1 to 48 kHz", 1000.0, 44100, 48000, 2, true},
        {"15 kHz, 44.1 to 48 kHz", 15000.0, 44100, 48000, 1, true},
        {"20 kHz, 96 to 48 kHz", 20000.0, 96000, 48000, 2, true},
        {"4 kHz, 22.05 to 48 kHz", 4000.0, 22050, 48000, 1, true},
        {"30 kHz, 96 to 48 kHz", 30000.0, 96000, 48000, 2, false},
        {"40 kHz, 96 to 48 kHz", 40000.0, 96000, 48000, 1, false},
        {"25 kHz, 88.2 to 44.1 kHz", 25000.0, 88200, 44100, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t frames = c.from / 2;
        const auto out = engine::audio::ResampleBandLimited(Tone(c.frequency, c.from, frames, c.channels), c.channels, c.from, c.to);
        // Rounds up, so a partial last frame counts as a whole one. The product needs 64 bits:
        // 48000 frames times 48000 is 2,304,000,000, past the int32_t range.
        const int64_t expectedFrames = (static_cast<int64_t>(frames) * c.to + c.from - 1) / c.from;
        ASSERT_EQ(out.size(), static_cast<size_t>(expectedFrames * c.channels));
        for (int32_t channel = 0; channel < c.channels; ++channel) {
            const Levels levels = Measure(out, c.channels, channel, c.frequency, c.to);
            if (c.passes) {
                EXPECT_NEAR(levels.whole, 0.0, 0.1);
                EXPECT_LT(levels.residual, -90.0);
            } else {
                // What is left of a tone past the band is its alias.
                EXPECT_LT(levels.whole, -90.0);
            }
        }
    }
}

TEST(AudioResample, TheSameRateAndEmptyInputGiveWhatTheyGot) {
    const std::vector<float> samples = {0.1f, -0.2f, 0.3f, -0.4f};
    // Exact equality: with equal rates no filter may touch the samples.
    EXPECT_EQ(engine::audio::ResampleBandLimited(samples, 2, 48000, 48000), samples);
    EXPECT_TRUE(engine::audio::ResampleBandLimited({}, 2, 44100, 48000).empty());
    // A single frame still makes at least one.
    EXPECT_EQ(engine::audio::ResampleBandLimited(std::vector<float>{0.5f}, 1, 96000, 8000).size(), 1u);
}

}  // namespace

/*
 * Checks the two sources that make a run repeatable: a clock that can be frozen or shifted, and a
 * seeded random generator. The clock is process-wide, so its tests share a fixture that resets it
 * after each one. Random is likewise one shared generator behind static calls, while
 * RandomGenerator objects hold their own state and serve as the reference it is compared with. The
 * exact numbers pin the algorithm: a change to the seeding, the step or the mapping to a range
 * breaks them, along with whatever relies on replaying a seed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;
using engine::Random;
using engine::RandomGenerator;
using engine::TimeSpan;

namespace {

// A reading that bypasses Clock. It is cut to whole seconds and can lag by almost one, which the
// one-minute tolerances below absorb.
DateTime SystemUtcNow() {
    auto sinceEpoch = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::FromUnixTimeSeconds(sinceEpoch.count());
}

class ClockTest : public ::testing::Test {
protected:
    // Runs even when an assertion ends the test early, so a frozen or shifted clock can't leak
    // into the next test.
    void TearDown() override { Clock::Reset(); }
};

TEST_F(ClockTest, FixedClockStandsStillUntilAdvanced) {
    Clock::SetFixed(DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(Clock::IsFixed());
    // Equality ignores the kind, since the right-hand side is Unspecified; hence the separate
    // check of Kind.
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 3, 1, 12, 0, 0));
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Clock::UtcNow(), Clock::UtcNow());
    EXPECT_EQ(Clock::Now(), Clock::UtcNow().ToLocalTime());
    EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);

    Clock::Advance(TimeSpan::FromHours(1));
    Clock::Advance(TimeSpan::FromSeconds(30));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 3, 1, 13, 0, 30));
    // Goes back over the leap day: 1 March 2024 less a day is 29 February.
    Clock::Advance(-TimeSpan::FromDays(1));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 2, 29, 13, 0, 30));
}

// A local time is converted before it is stored. On a machine whose zone is UTC the two times
// coincide, and only the kind shows the conversion.
TEST_F(ClockTest, FixingALocalTimeStoresItsInstant) {
    DateTime local = DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc).ToLocalTime();
    Clock::SetFixed(local);
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 3, 1, 12, 0, 0));
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
    Clock::SetFixed(DateTime(2024, 3, 1));  // Unspecified counts as UTC
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 3, 1));
}

TEST_F(ClockTest, ResetReturnsToTheSystemClock) {
    // A date decades back, so that a clock still fixed would miss the tolerance by far.
    Clock::SetFixed(DateTime(2000, 1, 1, DateTimeKind::Utc));
    Clock::Reset();
    EXPECT_FALSE(Clock::IsFixed());
    TimeSpan drift = (Clock::UtcNow() - SystemUtcNow()).Duration();
    EXPECT_LT(drift, TimeSpan::FromMinutes(1));
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
}

// Without a fixed time, Advance adds an offset to the running clock, and Reset clears that too.
TEST_F(ClockTest, AdvancingTheSystemClockShiftsIt) {
    Clock::Advance(TimeSpan::FromDays(3));
    TimeSpan ahead = Clock::UtcNow() - SystemUtcNow();
    EXPECT_GT(ahead, TimeSpan::FromDays(3) - TimeSpan::FromMinutes(1));
    EXPECT_LT(ahead, TimeSpan::FromDays(3) + TimeSpan::FromMinutes(1));
    Clock::Reset();
    EXPECT_LT((Clock::UtcNow() - SystemUtcNow()).Duration(), TimeSpan::FromMinutes(1));
}

TEST(Random, FixedSeedGivesTheKnownSequence) {
    RandomGenerator generator(42);
    const uint32_t expected[] = {4076870683u, 2922739962u, 1700172395u, 2620808347u, 1864723394u};
    for (uint32_t value : expected) EXPECT_EQ(generator.NextUInt(), value);

    RandomGenerator negative(-1);  // the seed's bits, taken as uint32
    EXPECT_EQ(negative.NextUInt(), 110471304u);
    EXPECT_EQ(negative.NextUInt(), 1451848272u);

    // The integer range takes the remainder of each word: 4076870683 gives 3 and 2922739962 gives
    // 2, matching the words above.
    RandomGenerator ranges(42);
    const int32_t digits[] = {3, 2, 5, 7, 4, 2, 5, 6};
    for (int32_t digit : digits) EXPECT_EQ(ranges.Range(0, 10), digit);

    // The float is the word's low 23 bits divided by 8388607: 4076870683 leaves 7195, which gives
    // 0.00085771.
    RandomGenerator values(42);
    EXPECT_FLOAT_EQ(values.Value(), 0.00085771094f);
    EXPECT_FLOAT_EQ(values.Value(), 0.41775446f);
}

TEST(Random, SharedGeneratorRepeatsAfterReseeding) {
    Random::InitState(42);
    RandomGenerator same(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(Random::NextUInt(), same.NextUInt());

    Random::Reset();
    RandomGenerator reset(Random::DefaultSeed);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(Random::NextUInt(), reset.NextUInt());

    // The saved state is a snapshot, so drawing from the generator afterwards doesn't alter it.
    auto saved = Random::State();
    uint32_t next = Random::NextUInt();
    Random::SetState(saved);
    EXPECT_EQ(Random::NextUInt(), next);

    // Comes last because it leaves the shared state unpredictable; anything compared after it
    // would have to seed again.
    Random::SeedFromEntropy();
    Random::Range(0, 10);  // seeded from entropy: only that it runs
}

TEST(Random, IntegerRangeStaysInBoundsAndCoversThem) {
    RandomGenerator generator(7);
    std::set<int32_t> seen;
    for (int i = 0; i < 1000; ++i) {
        int32_t value = generator.Range(-3, 3);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    // The upper bound is excluded, leaving the six values from -3 to 2. An empty or reversed
    // range, as below, gives its first argument.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(generator.Range(5, 5), 5);
    EXPECT_EQ(generator.Range(5, 3), 5);
    EXPECT_EQ(generator.Range(9, 10), 9);
    for (int i = 0; i < 100; ++i) {
        // The width, 2^32 - 1, doesn't fit int32, so it has to be computed unsigned.
        int32_t wide = generator.Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(wide, INT32_MAX);
    }
}

TEST(Random, FloatRangeIsInclusive) {
    RandomGenerator generator(11);
    for (int i = 0; i < 1000; ++i) {
        float value = generator.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        float ranged = generator.Range(1.5f, 2.5f);
        ASSERT_GE(ranged, 1.5f);
        ASSERT_LE(ranged, 2.5f);
        // Unlike the integer form, reversed bounds are accepted and span the same interval.
        float reversed = generator.Range(2.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 2.0f);
    }
    EXPECT_EQ(generator.Range(3.0f, 3.0f), 3.0f);
    // Bounds that aren't finite still give a finite result: the first bound here, and 0 when that
    // bound is NaN.
    EXPECT_EQ(generator.Range(1.0f, std::numeric_limits<float>::infinity()), 1.0f);
    EXPECT_EQ(generator.Range(std::numeric_limits<float>::quiet_NaN(), 1.0f), 0.0f);

    // Exactly 1.0 needs all 23 low bits set, about one draw in 8.4 million, so the state is set by
    // hand instead of waiting for it.
    RandomGenerator ends;
    ends.SetState({0, 0, 0, 0x7FFFF0u});  // the next word has all 23 low bits set
    EXPECT_EQ(ends.Value(), 1.0f);
    ends.SetState({0, 0, 0, 0});
    EXPECT_EQ(ends.Value(), 0.0f);
}

}  // namespace

#pragma once

#include <cstdint>

namespace engine {

// The four words of a generator, to save and restore a sequence.
struct RandomState {
    uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    friend bool operator==(const RandomState&, const RandomState&) = default;
};

// Xorshift128, seeded from 32 bits: s0 = seed, and each next word = previous * 1812433253 + 1.
// A value type for code that needs a sequence of its own; engine::Random is the shared one.
class RandomGenerator {
public:
    constexpr explicit RandomGenerator(int32_t seed = 0) { InitState(seed); }

    constexpr void InitState(int32_t seed) {
        constexpr uint32_t multiplier = 1812433253u;
        state.s0 = static_cast<uint32_t>(seed);
        state.s1 = state.s0 * multiplier + 1u;
        state.s2 = state.s1 * multiplier + 1u;
        state.s3 = state.s2 * multiplier + 1u;
    }
    uint32_t NextUInt();
    // min + NextUInt() % (max - min), the span taken as uint32 (so it covers the whole int32 range);
    // the slight bias of the modulo is part of the sequence. Returns min when max <= min.
    int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // min + (max - min) * Value(), kept within [min, max]. With a bound that is not finite it gives
    // min, or 0 when min itself is not finite.
    float Range(float minInclusive, float maxInclusive);
    // The low 23 bits of NextUInt() over 2^23 - 1: 0 and 1 both occur.
    float Value();

    RandomState State() const { return state; }
    void SetState(RandomState value) { state = value; }

private:
    RandomState state;
};

// The engine's shared, seedable generator.
class Random {
public:
    // The seed Reset() uses, so that tests repeat.
    static constexpr int32_t DefaultSeed = 0x2F6B1D3;

    static void InitState(int32_t seed) { shared.InitState(seed); }
    static uint32_t NextUInt() { return shared.NextUInt(); }
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive) { return shared.Range(minInclusive, maxExclusive); }
    static float Range(float minInclusive, float maxInclusive) { return shared.Range(minInclusive, maxInclusive); }
    static float Value() { return shared.Value(); }
    static RandomState State() { return shared.State(); }
    static void SetState(RandomState value) { shared.SetState(value); }

    // Re-seeds with DefaultSeed.
    static void Reset() { shared.InitState(DefaultSeed); }
    // Seeds from the operating system's entropy; the game calls it once at start-up.
    static void SeedFromEntropy();

private:
    static constinit inline RandomGenerator shared{DefaultSeed};
};

}  // namespace engine

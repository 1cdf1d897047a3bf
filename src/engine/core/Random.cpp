/*
 * Implements a repeatable xorshift sequence and the ranges drawn from it, plus seeding the shared
 * generator from system entropy.
 */
#include "engine/core/Random.h"

#include <chrono>
#include <cmath>
#include <random>

namespace engine {

// Four zero words would yield zeros for ever; InitState avoids that, as seed 0 makes s1 equal 1.
uint32_t RandomGenerator::NextUInt() {
    uint32_t t = state.s0 ^ (state.s0 << 11);
    state.s0 = state.s1;
    state.s1 = state.s2;
    state.s2 = state.s3;
    state.s3 = state.s3 ^ (state.s3 >> 19) ^ t ^ (t >> 8);
    return state.s3;
}

// Unsigned wrapping keeps wide spans exact: for -5 to 5 the span is 10, and a draw of 23 gives -5
// + 3 = -2. An empty range uses up no draw.
int32_t RandomGenerator::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint32_t span = static_cast<uint32_t>(maxExclusive) - static_cast<uint32_t>(minInclusive);
    return static_cast<int32_t>(static_cast<uint32_t>(minInclusive) + NextUInt() % span);
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    if (!std::isfinite(minInclusive)) return 0.0f;
    if (!std::isfinite(maxInclusive)) return minInclusive;
    float value = minInclusive + (maxInclusive - minInclusive) * Value();
    // The bounds may come reversed, so they are sorted before the clamp.
    float low = std::fmin(minInclusive, maxInclusive);
    float high = std::fmax(minInclusive, maxInclusive);
    return std::fmin(std::fmax(value, low), high);
}

float RandomGenerator::Value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

void Random::SeedFromEntropy() {
    uint32_t seed;
    try {
        std::random_device device;
        seed = device();
    } catch (const std::exception&) {  // no entropy source: the time will do
        seed = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    shared.InitState(static_cast<int32_t>(seed));
}

}  // namespace engine

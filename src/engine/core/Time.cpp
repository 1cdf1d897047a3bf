/*
 * Turns the host's measured frame lengths into scaled and unscaled time, and hands out fixed steps
 * from the scaled time. BeginFrame adds to the totals, then NextFixedStep is called until it
 * returns false, with each step run between BeginFixedStep and EndFixedStep.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace engine {

namespace {
using SteadyClock = std::chrono::steady_clock;
SteadyClock::time_point startedAt = SteadyClock::now();
}  // namespace

double Time::RealtimeSinceStartupAsDouble() {
    if (realtimeSource) return realtimeSource();
    return std::chrono::duration<double>(SteadyClock::now() - startedAt).count();
}

void Time::SetRealtimeSource(double (*source)()) { realtimeSource = source; }

void Time::BeginFrame(double realSeconds) {
    double unscaled = realSeconds;
    if (unscaled < 0.0) unscaled = 0.0;
    // Both totals take the clamped length: at the default limit a 0.5 s frame adds 0.333 s to each
    // at scale 1.
    if (unscaled > maximumDeltaTime) unscaled = maximumDeltaTime;
    ++frameCount;
    unscaledDeltaTime = static_cast<float>(unscaled);
    deltaTime = unscaledDeltaTime * timeScale;
    unscaledTime += unscaled;
    time += static_cast<double>(deltaTime);
}

bool Time::NextFixedStep() {
    // With 0.02 steps and time at 0.05, steps end at 0.02 and 0.04; the remaining 0.01 waits for
    // later frames.
    if (fixedTime + fixedDeltaTime > time) return false;
    fixedTime += fixedDeltaTime;
    return true;
}

void Time::BeginFixedStep() {
    inFixedStep = true;
    // EndFixedStep puts this back, so the pair must not be nested.
    savedDeltaTime = deltaTime;
    deltaTime = fixedDeltaTime;
}

void Time::EndFixedStep() {
    inFixedStep = false;
    deltaTime = savedDeltaTime;
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = savedDeltaTime = 0.0f;
    time = unscaledTime = fixedTime = 0.0;
    frameCount = 0;
    timeScale = 1.0f;
    fixedDeltaTime = 0.02f;
    maximumDeltaTime = 1.0f / 3.0f;
    targetFrameRate = -1;
    inFixedStep = false;
    realtimeSource = nullptr;
    startedAt = SteadyClock::now();
}

}  // namespace engine

#pragma once

#include <cstdint>

namespace engine {

class Host;

// The frame clock. Hosts advance it once a frame; everything else only reads it.
class Time {
public:
    // Seconds of the current frame, scaled by the time scale.
    static float DeltaTime() { return deltaTime; }
    // Seconds of the current frame, unaffected by the time scale.
    static float UnscaledDeltaTime() { return unscaledDeltaTime; }
    // Scaled seconds since the host started, at the start of this frame.
    static float TimeSinceStart() { return static_cast<float>(time); }
    static double TimeSinceStartAsDouble() { return time; }
    // Unscaled seconds since the host started, at the start of this frame.
    static float UnscaledTime() { return static_cast<float>(unscaledTime); }
    static double UnscaledTimeAsDouble() { return unscaledTime; }
    // Real seconds since the host started, read now (the host's clock, virtual under a test host).
    static float RealtimeSinceStartup() { return static_cast<float>(RealtimeSinceStartupAsDouble()); }
    static double RealtimeSinceStartupAsDouble();
    // Frames begun since the host started; the first frame is 1.
    static int32_t FrameCount() { return frameCount; }

    static float TimeScale() { return timeScale; }
    static void SetTimeScale(float scale) { timeScale = scale < 0.0f ? 0.0f : scale; }
    // The step of the fixed update; within a fixed update DeltaTime() returns it.
    static float FixedDeltaTime() { return fixedDeltaTime; }
    static void SetFixedDeltaTime(float step) { fixedDeltaTime = step > 0.0001f ? step : 0.0001f; }
    // A longer frame is counted as this long, so one hitch does not become a jump.
    static float MaximumDeltaTime() { return maximumDeltaTime; }
    static void SetMaximumDeltaTime(float seconds) { maximumDeltaTime = seconds; }
    // Frames per second the host paces itself to; 0 or less means the platform default (60).
    static int32_t TargetFrameRate() { return targetFrameRate; }
    static void SetTargetFrameRate(int32_t fps) { targetFrameRate = fps; }
    static int32_t EffectiveFrameRate() { return targetFrameRate > 0 ? targetFrameRate : 60; }

    static bool InFixedStep() { return inFixedStep; }

    static void Reset();

    // Hosts only: starts a frame that took `realSeconds` of the host's clock.
    static void BeginFrame(double realSeconds);
    // Hosts only: the clock for real time; the steady clock when none is set.
    static void SetRealtimeSource(double (*source)());

private:
    friend class Host;
    static void BeginFixedStep();
    static void EndFixedStep();
    // Consumes accumulated fixed time; true while another fixed step is due.
    static bool NextFixedStep();

    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline float savedDeltaTime = 0.0f;
    static inline double time = 0.0;
    static inline double unscaledTime = 0.0;
    static inline double fixedTime = 0.0;
    static inline int32_t frameCount = 0;
    static inline float timeScale = 1.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline int32_t targetFrameRate = -1;
    static inline bool inFixedStep = false;
    static inline double (*realtimeSource)() = nullptr;
};

}  // namespace engine

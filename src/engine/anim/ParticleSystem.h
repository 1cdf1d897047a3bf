#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Affine.h"
#include "engine/render/Color.h"
#include "engine/render/Vector.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Camera;
class Renderer;
class Sprite;
class Texture;

// A value drawn uniformly between two constants for each particle (one constant when they are equal).
struct MinMax {
    float min = 0.0f;
    float max = 0.0f;

    MinMax() = default;
    MinMax(float constant) : min(constant), max(constant) {}
    MinMax(float low, float high) : min(low), max(high) {}
    // The largest value it gives: the constant, or the upper one of two.
    float Multiplier() const { return max; }
};

// A small xorshift generator: the same seed gives the same particles on every run.
class ParticleRandom {
public:
    explicit ParticleRandom(uint32_t seed = 1) { Seed(seed); }
    void Seed(uint32_t seed) { state = seed != 0 ? seed : 0x9E3779B9u; }
    uint32_t Next();
    // In [0, 1).
    float Value() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
    float Range(float low, float high) { return low + (high - low) * Value(); }

private:
    uint32_t state = 1;
};

struct Particle {
    Vector3 position;  // in the system's local space, or in world space (see simulationSpace)
    Vector3 velocity;
    float rotation = 0.0f;  // degrees
    float size = 1.0f;
    Color color;
    float lifetime = 1.0f;
    float remaining = 1.0f;  // seconds left
};

// Emits and moves particles in the plane of its transform. Systems under it follow it with Play, Stop
// and Clear when asked `withChildren`. Drawing is left to a ParticleRenderer (world) or UiParticles
// (canvas) on the same object. Time is in the system's seconds: frame time x simulation speed.
class ParticleSystem : public Component {
public:
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };
    enum class SimulationSpace { Local, World };
    enum class ShapeKind { Point, Circle, Cone, Box };

    struct Burst {
        float time = 0.0f;  // seconds into the cycle
        MinMax count{1.0f};
        int32_t cycles = 1;  // 0: every interval until the cycle ends
        float interval = 0.01f;
    };
    // Where particles start and which way they go. Cone: up (+y) within `angle` degrees either side,
    // from a segment `radius` wide; Circle: outwards from a disc; Box: up from a rectangle; Point: up.
    struct Shape {
        ShapeKind kind = ShapeKind::Cone;
        float angle = 25.0f;
        float radius = 0.0f;
        Vector2 boxSize{1.0f, 1.0f};
    };

    // ---- The main module ----
    float duration = 5.0f;  // seconds of one emission cycle
    bool loop = true;
    float startDelay = 0.0f;
    MinMax startLifetime{5.0f};
    MinMax startSpeed{5.0f};
    MinMax startSize{1.0f};
    MinMax startRotation{0.0f};  // degrees
    Color startColor = Color::White();
    Color startColorMax = Color::White();  // a random blend between startColor and this
    float gravityModifier = 0.0f;  // times 9.81 units per second squared, downwards (-y)
    float simulationSpeed = 1.0f;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int32_t maxParticles = 1000;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    // ---- Emission ----
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;  // particles per second of the cycle
    std::vector<Burst> bursts;
    Shape shape;
    // ---- Over the lifetime: colour and size blend from the start values to these factors ----
    bool colorOverLifetime = false;
    Color endColor = Color::White();
    float endSizeFactor = 1.0f;
    // ---- Looks ----
    std::shared_ptr<Sprite> sprite;      // wins over `texture` when set
    std::shared_ptr<Texture> texture;    // the whole texture; null draws plain squares
    // ---- Randomness ----
    bool useAutoRandomSeed = true;  // each play from rest takes the next seed of a run-wide sequence
    uint32_t randomSeed = 1;

    // Starts (or resumes) emitting; a system still emitting goes on as it is.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    // Removes every live particle; emission goes on.
    void Clear(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Emits `count` particles now, as the emission would.
    void Emit(int32_t count);
    // Advances the system by `seconds` of its own time (simulation speed not applied).
    void Simulate(float seconds);

    // Not paused, and emitting or with live particles.
    bool IsPlaying() const;
    bool IsEmitting() const { return emitting; }
    bool IsPaused() const { return paused; }
    bool IsStopped() const { return !emitting && particles.empty(); }
    // Emitting or with live particles, paused or not; with children, any of them.
    bool IsAlive(bool withChildren = true) const;
    int32_t ParticleCount() const { return static_cast<int32_t>(particles.size()); }
    // Seconds into the current cycle.
    float CycleTime() const { return static_cast<float>(cycleTime); }
    const std::vector<Particle>& Particles() const { return particles; }

    // The texture and its uv rect the particles are drawn with.
    const Texture* DrawTexture(Rect& uv) const;
    // Calls `draw(corners, colour)` per live particle, oldest first: corners (bottom left, top left,
    // top right, bottom right) in the simulation space.
    template <class Draw>
    void ForEachQuad(Draw draw) const {
        Vector3 corners[4];
        for (const Particle& particle : particles) {
            Corners(particle, corners);
            draw(corners, ColorOf(particle));
        }
    }

    // Sets the fields named in a JSON settings object of ours (see content/particles/); fields it does
    // not name keep their values. False, with `error` set and nothing changed, on bad input.
    bool ApplySettings(std::string_view json, std::string& error);
    // The same from a file; false with a log line when it is missing or invalid.
    bool LoadSettings(const std::string& path);

    // Restarts the run-wide seed sequence and forgets the world renderers.
    static void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // A copy made by Instantiate carries the settings; particles and play state start afresh.
    void CopyFrom(const Component& original) override;

private:
    void CopySettingsFrom(const ParticleSystem& other);
    template <class Action>
    void ForSelfAndChildren(bool withChildren, Action action);
    void Restart();
    void EmitOne();
    void RunEmission(double from, double to);
    uint32_t NextSeed() const;
    void Corners(const Particle& particle, Vector3 corners[4]) const;
    Color ColorOf(const Particle& particle) const;

    std::vector<Particle> particles;
    ParticleRandom random;
    Affine emitToWorld;  // world simulation: the transform when this step emits
    double cycleTime = 0.0;
    double delayLeft = 0.0;
    double rateCarry = 0.0;  // fractional particles owed by the rate
    bool emitting = false;
    bool paused = false;
    bool needsSeed = true;  // seeded at the first emission, so settings made after Play still count
};

// Draws the particle system on its object in the world, for every camera.
class ParticleRenderer : public Component {
public:
    int32_t sortingOrder = 0;
    Color color = Color::White();

    // Draws every enabled world particle renderer as the camera sees it, by sorting order then creation.
    static void DrawAll(Renderer& renderer, const Camera& camera);
    static void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Draws a particle system on a UI canvas (the one on its object unless `system` is set), in its rect's
// local units, tinted by `color`, as one batch of triangles.
class UiParticles : public Graphic {
public:
    UiParticles() { raycastTarget = false; }

    Ref<ParticleSystem> system;

    // Nothing is cached between frames: the texture is read from the system when drawn, so a changed
    // texture shows on the next frame. Kept for callers that refresh after changing it.
    void Refresh() {}
    void Draw(const DrawContext& context) const override;
};

}  // namespace engine

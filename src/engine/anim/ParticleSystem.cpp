/*
 * Emits, ages and draws particles, and reads their settings from JSON. Update scales the frame
 * time and hands it to Simulate, which first moves the live particles, then walks the emission
 * cycle through RunEmission and EmitOne. Drawing changes none of this state: DrawBatch turns the
 * particles into one batch of triangles, and its callers differ only in how they map a corner to
 * the screen. Settings are read into a scratch system and copied over only once all of them are
 * valid. The automatic seed counter and the list of world renderers are shared by the whole
 * process.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/MathUtil.h"
#include "engine/base/TextFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
// A step never runs more cycles than this, so a huge step over a tiny cycle stays bounded.
constexpr int32_t kMaxCyclesPerStep = 100;

// One counter for all systems, so automatic seeds depend on the order in which systems take them.
uint32_t& AutoSeed() {
    static uint32_t seed = 0;
    return seed;
}

// Non-owning pointers in the order the renderers were enabled; DrawAll dereferences them, so a
// renderer must leave the list when disabled.
std::vector<ParticleRenderer*>& WorldRenderers() {
    static std::vector<ParticleRenderer*> renderers;
    return renderers;
}

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Equal bounds consume no random number, so turning a constant into a range shifts every later
// draw made from the same seed.
float Draw(ParticleRandom& random, const MinMax& value) { return value.min == value.max ? value.min : random.Range(value.min, value.max); }

// One batch of triangles for a whole system; the buffers are kept between frames.
template <class ToScreen>
void DrawBatch(Renderer& renderer, const ParticleSystem& system, Color tint, int32_t source, ToScreen toScreen) {
    if (system.ParticleCount() == 0) return;
    // Clearing keeps the capacity, so steady frames need no allocation. Being static, the buffers
    // are shared by successive calls, so drawing must not run on two threads or nest.
    static std::vector<Vertex> vertices;
    static std::vector<int32_t> indices;
    vertices.clear();
    indices.clear();
    Rect uv;
    // Fills uv, so it has to run before the corners below are computed.
    const Texture* texture = system.DrawTexture(uv);
    // Same corner order as Corners: bottom left, top left, top right, bottom right.
    const Vector2 uvCorners[4] = {{uv.x, uv.y}, {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}};
    system.ForEachQuad([&](const Vector3 corners[4], Color color) {
        const int32_t base = static_cast<int32_t>(vertices.size());
        const Color c = tint * color;
        for (int i = 0; i < 4; ++i) vertices.push_back({toScreen(corners[i]), uvCorners[i], c});
        // Two triangles sharing the diagonal from corner 0 to corner 2; the third quad has base 8
        // and adds 8, 9, 10, 8, 10, 11.
        for (int32_t index : {0, 1, 2, 0, 2, 3}) indices.push_back(base + index);
    });
    renderer.DrawTriangles(texture, vertices, indices, source);
}

}  // namespace

// Shifts and xors can never leave a state of zero, which is why Seed replaces a zero seed.
uint32_t ParticleRandom::Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// ---- Control --------------------------------------------------------------------------------------

template <class Action>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) action(*system);
}

uint32_t ParticleSystem::NextSeed() const {
    // A fixed seed comes back unchanged each time, so every play from rest repeats the same
    // particles; an automatic one advances the shared counter with each call.
    if (!useAutoRandomSeed) return randomSeed;
    // A fixed odd stride keeps successive seeds far apart in the generator's sequence.
    AutoSeed() += 0x9E3779B9u;
    return AutoSeed();
}

void ParticleSystem::Restart() {
    // Reseeds only from rest: while old particles are alive the generator runs on. The seed itself
    // is taken at the first emission.
    if (particles.empty()) needsSeed = true;
    emitting = true;
    cycleTime = 0.0;
    delayLeft = std::max(0.0f, startDelay);
    rateCarry = 0.0;
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        // The old flag is needed by the test below. An emitting system just resumes, and so does a
        // paused one whose emission had ended but whose particles are still alive; anything else
        // restarts.
        const bool wasPaused = std::exchange(system.paused, false);
        if (system.emitting || (wasPaused && !system.particles.empty())) return;
        system.Restart();
    });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& system) {
        system.emitting = false;
        // Without this, particles left alive by StopEmitting would stay frozen, since Simulate
        // does nothing while paused.
        system.paused = false;
        if (behavior == StopBehavior::StopEmittingAndClear) system.particles.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system.paused = true; });
}

bool ParticleSystem::IsPlaying() const { return !paused && (emitting || !particles.empty()); }

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (emitting || !particles.empty()) return true;
    if (!withChildren) return false;
    for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
        if (system->emitting || !system->particles.empty()) return true;
    return false;
}

void ParticleSystem::OnEnable() {
    // Starts this system alone, so a child's own playOnAwake decides whether the child starts.
    if (playOnAwake) Play(false);
}

// Clearing leaves the system at rest, so playing it after the next enable takes a seed again.
void ParticleSystem::OnDisable() { Stop(false, StopBehavior::StopEmittingAndClear); }

void ParticleSystem::Update() {
    const float frame = useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    Simulate(frame * simulationSpeed);
}

void ParticleSystem::Reset() {
    // The next automatic seed is then the first of the sequence again, so a new run can repeat the
    // last one.
    AutoSeed() = 0;
    ParticleRenderer::Reset();
}

// ---- Simulation -----------------------------------------------------------------------------------

void ParticleSystem::Emit(int32_t count) {
    // Taken afresh because the transform may have moved since the last simulated step.
    if (simulationSpace == SimulationSpace::World) emitToWorld = LocalToWorld(GetTransform());
    if (std::exchange(needsSeed, false)) random.Seed(NextSeed());
    // Works while stopped, paused or with emission disabled, as none of those flags is checked
    // here; EmitOne still enforces maxParticles.
    for (int32_t i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float seconds) {
    // Written as a negation so that NaN is refused along with zero and negative steps.
    if (paused || !(seconds > 0.0f)) return;
    const float fall = gravityModifier * kGravity * seconds;
    // Survivors are packed towards the front in place, which keeps them oldest first, the order
    // ForEachQuad promises.
    size_t kept = 0;
    for (size_t i = 0; i < particles.size(); ++i) {
        Particle p = particles[i];
        p.remaining -= seconds;
        if (p.remaining <= 0.0f) continue;
        // Velocity changes before position, so this step's fall already counts in the move below.
        p.velocity.y -= fall;
        p.position = p.position + p.velocity * seconds;
        particles[kept++] = p;
    }
    particles.resize(kept);
    // Emission follows the move, so new particles stay at their start position with their full
    // lifetime until the next step.
    if (!emitting) return;

    double step = seconds;
    if (delayLeft > 0.0) {
        // Only the part of the step beyond the delay emits: a step of 0.5 with 0.3 of delay left
        // emits for 0.2.
        if (step <= delayLeft) {
            delayLeft -= step;
            return;
        }
        step -= delayLeft;
        delayLeft = 0.0;
    }
    // Taken once per step, so all particles of a long step start from the transform's present
    // place.
    if (simulationSpace == SimulationSpace::World) emitToWorld = LocalToWorld(GetTransform());
    // The lower limit keeps a zero or negative duration from making a cycle that uses up no time.
    const double cycle = std::max(0.001f, duration);
    // Splits the step at cycle ends. With a duration of 5, a cycle time of 4.9 and a step of 0.3,
    // emission runs over [4.9, 5) and then [0, 0.2). Time left after the last permitted cycle is
    // dropped.
    for (int32_t cycles = 0; step > 0.0 && emitting && cycles < kMaxCyclesPerStep; ++cycles) {
        const double end = cycleTime + step;
        if (end < cycle) {
            RunEmission(cycleTime, end);
            cycleTime = end;
            return;
        }
        RunEmission(cycleTime, cycle);
        step = end - cycle;
        if (loop) {
            cycleTime = 0.0;
        } else {
            cycleTime = cycle;
            emitting = false;  // a one-shot system ends once its particles have died
        }
    }
}

// Emission due in [from, to) of the cycle.
void ParticleSystem::RunEmission(double from, double to) {
    // The cycle clock still advances in Simulate, but no particles are owed for the time spent
    // disabled.
    if (!emissionEnabled) return;
    if (std::exchange(needsSeed, false)) random.Seed(NextSeed());
    // At a rate of 10, a step of 0.25 owes 2.5: two are emitted and 0.5 carried, so the next such
    // step emits three.
    rateCarry += std::max(0.0f, rateOverTime) * (to - from);
    // The small margin keeps 0.1 x 10 from owing 0.9999999 of a particle.
    const int32_t due = static_cast<int32_t>(std::min(std::floor(rateCarry + 1e-9), 1e6));
    // The margin can round up to one more than was owed, which would leave a tiny negative carry.
    rateCarry = std::max(0.0, rateCarry - due);
    for (int32_t i = 0; i < due; ++i) EmitOne();
    for (const Burst& burst : bursts) {
        // Zero or negative cycles means repeating; the loop then normally ends at the break, with
        // 10000 repeats as the bound.
        const int32_t cycles = burst.cycles > 0 ? burst.cycles : kMaxCyclesPerStep * 100;
        const double interval = std::max(0.001f, burst.interval);
        for (int32_t k = 0; k < cycles; ++k) {
            // Times are recomputed from the cycle start on every call, so bursts keep no state.
            // The half-open window makes adjoining steps fire a burst on their shared boundary
            // once, in the later step.
            const double at = burst.time + k * interval;
            if (at >= to) break;
            if (at < from) continue;
            // Rounds to the nearest whole number: a range of 2 to 5 gives 3 and 4 about twice as
            // often as 2 and 5. A negative count emits nothing.
            const int32_t count = static_cast<int32_t>(std::lround(Draw(random, burst.count)));
            for (int32_t i = 0; i < count; ++i) EmitOne();
        }
    }
}

void ParticleSystem::EmitOne() {
    // Returns before any draw, so a particle refused for lack of room does not advance the
    // generator.
    if (static_cast<int32_t>(particles.size()) >= maxParticles) return;
    Particle p;
    // The minimum keeps Corners and ColorOf from dividing by zero. The order of the draws from
    // here on is part of what a seed reproduces, so reordering them changes the particles.
    p.lifetime = std::max(0.0001f, Draw(random, startLifetime));
    p.remaining = p.lifetime;
    const float speed = Draw(random, startSpeed);
    p.size = Draw(random, startSize);
    p.rotation = Draw(random, startRotation);
    // One random value blends all channels, so the colour lies on the line between the two instead
    // of mixing channels freely.
    p.color = startColor == startColorMax ? startColor : Lerp(startColor, startColorMax, random.Value());
    Vector2 position, direction{0.0f, 1.0f};
    switch (shape.kind) {
        case ShapeKind::Point:
            break;
        case ShapeKind::Cone: {
            position.x = shape.radius > 0.0f ? random.Range(-shape.radius, shape.radius) : 0.0f;
            const float angle = random.Range(-shape.angle, shape.angle) * kDegreesToRadians;
            // The angle is measured from +y, hence sine for x and cosine for y: 0 is straight up
            // and 90 points to +x.
            direction = {std::sin(angle), std::cos(angle)};
            break;
        }
        case ShapeKind::Circle: {
            const float angle = random.Range(0.0f, 360.0f) * kDegreesToRadians;
            // The square root spreads particles evenly over the area: a draw of 0.25 lands at half
            // the radius, and that inner disc holds a quarter of the area.
            const float distance = shape.radius * std::sqrt(random.Value());
            direction = {std::cos(angle), std::sin(angle)};
            // Placed along its own direction, so each particle moves straight away from the
            // centre.
            position = direction * distance;
            break;
        }
        case ShapeKind::Box:
            position = {random.Range(-shape.boxSize.x / 2, shape.boxSize.x / 2), random.Range(-shape.boxSize.y / 2, shape.boxSize.y / 2)};
            break;
    }
    p.position = {position.x, position.y, 0.0f};
    p.velocity = {direction.x * speed, direction.y * speed, 0.0f};
    if (simulationSpace == SimulationSpace::World) {
        p.position = emitToWorld.Apply(p.position);
        // Apply adds the translation, which must not count for a velocity; subtracting it leaves
        // rotation and scale. Size and rotation are not converted, so in world space the emitter's
        // scale does not resize particles.
        p.velocity = emitToWorld.Apply(p.velocity) - emitToWorld.t;
    }
    particles.push_back(p);
}

// ---- Looks ----------------------------------------------------------------------------------------

const Texture* ParticleSystem::DrawTexture(Rect& uv) const {
    if (sprite) {
        uv = sprite->UvRect();
        return sprite->GetTexture().get();
    }
    uv = {0.0f, 0.0f, 1.0f, 1.0f};
    return texture.get();
}

void ParticleSystem::Corners(const Particle& p, Vector3 corners[4]) const {
    // Runs from 0 at birth towards 1 at death. With size 2 and endSizeFactor 0, a particle halfway
    // through has a half-width of 0.5.
    const float age = 1.0f - p.remaining / p.lifetime;
    const float half = p.size * (1.0f + (endSizeFactor - 1.0f) * age) * 0.5f;
    const float c = std::cos(p.rotation * kDegreesToRadians), s = std::sin(p.rotation * kDegreesToRadians);
    // DrawBatch pairs these with its uv corners by index, so both orders must change together.
    const float offsets[4][2] = {{-half, -half}, {-half, half}, {half, half}, {half, -half}};
    for (int i = 0; i < 4; ++i) {
        const float x = offsets[i][0], y = offsets[i][1];
        corners[i] = {p.position.x + x * c - y * s, p.position.y + x * s + y * c, p.position.z};
    }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    if (!colorOverLifetime) return p.color;
    // The blend is a factor on the particle's own colour, starting at white, which leaves it
    // unchanged; an endColor channel of 0.5 gives 0.75 at half life.
    return p.color * Lerp(Color::White(), endColor, 1.0f - p.remaining / p.lifetime);
}

// ---- Drawing --------------------------------------------------------------------------------------

void ParticleRenderer::OnEnable() { WorldRenderers().push_back(this); }
void ParticleRenderer::OnDisable() { std::erase(WorldRenderers(), this); }
void ParticleRenderer::Reset() { WorldRenderers().clear(); }

void ParticleRenderer::DrawAll(Renderer& renderer, const Camera& camera) {
    static std::vector<ParticleRenderer*> order;
    // Sorts a copy, so the shared list keeps its enabling order, and the stable sort falls back on
    // that order for equal sortingOrder.
    order = WorldRenderers();
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
    for (ParticleRenderer* item : order) {
        const auto* system = item->GetGameObject().GetComponent<ParticleSystem>();
        if (!system) continue;
        const bool local = system->simulationSpace == ParticleSystem::SimulationSpace::Local;
        // World-space particles are already in world coordinates and take no further transform.
        const Affine toWorld = local ? LocalToWorld(system->GetTransform()) : Affine{};
        DrawBatch(renderer, *system, item->color, item->GetGameObject().InstanceID(), [&](Vector3 corner) {
            const Vector3 screen = camera.WorldToScreenPoint(toWorld.Apply(corner));
            return Vector2{screen.x, screen.y};
        });
    }
}

void UiParticles::Draw(const DrawContext& context) const {
    const ParticleSystem* shown = system ? system.Get() : GetGameObject().GetComponent<ParticleSystem>();
    if (!shown) return;
    // From the simulation space to this graphic's local space.
    const Affine fromWorld = LocalToWorld(GetTransform()).Inverse();
    Affine toLocal = fromWorld;
    // Local particles on this same object are already in the right space; those of another object
    // go through world space first. World particles need only the inverse.
    if (shown->simulationSpace == ParticleSystem::SimulationSpace::Local)
        toLocal = &shown->GetGameObject() == &GetGameObject() ? Affine{} : fromWorld * LocalToWorld(shown->GetTransform());
    const Color tinted = color * tint;
    DrawBatch(context.renderer, *shown, tinted.WithAlpha(tinted.a * context.alpha), context.source, [&](Vector3 corner) {
        const Vector3 local = toLocal.Apply(corner);
        return context.ToScreen({local.x, local.y});
    });
}

// ---- Settings -------------------------------------------------------------------------------------

namespace {

using nlohmann::json;

// Throws out of the whole read; ApplySettings catches it and returns the message as its error.
[[noreturn]] void Bad(const std::string& key, const char* what) { throw std::invalid_argument("\"" + key + "\" " + what); }

float Number(const json& node, const std::string& key) {
    if (!node.is_number()) Bad(key, "is not a number");
    const float value = node.get<float>();
    // Catches values that are valid JSON but too large for a float, such as 1e39.
    if (!std::isfinite(value)) Bad(key, "is not finite");
    return value;
}

MinMax Range(const json& node, const std::string& key) {
    if (node.is_array()) {
        if (node.size() != 2) Bad(key, "needs two numbers");
        return {Number(node[0], key), Number(node[1], key)};
    }
    // A single number becomes both bounds, which Draw treats as a constant.
    return {Number(node, key)};
}

Color ColorValue(const json& node, const std::string& key) {
    Color color;
    if (!node.is_string() || !Color::Parse(node.get<std::string>(), color)) Bad(key, "is not a colour");
    return color;
}

bool Flag(const json& node, const std::string& key) {
    if (!node.is_boolean()) Bad(key, "is not true or false");
    return node.get<bool>();
}

// Reads into a copy so that bad input changes nothing.
void ReadSettings(const json& root, ParticleSystem& s) {
    if (!root.is_object()) throw std::invalid_argument("the settings are not a JSON object");
    // The json type iterates its keys in sorted order, not in the order of the text. startColor
    // therefore comes before startColorMax, so setting both maxima first and overriding one
    // afterwards works however the text is arranged.
    for (const auto& [key, value] : root.items()) {
        if (key == "duration") s.duration = Number(value, key);
        else if (key == "loop") s.loop = Flag(value, key);
        else if (key == "startDelay") s.startDelay = Number(value, key);
        else if (key == "startLifetime") s.startLifetime = Range(value, key);
        else if (key == "startSpeed") s.startSpeed = Range(value, key);
        else if (key == "startSize") s.startSize = Range(value, key);
        else if (key == "startRotation") s.startRotation = Range(value, key);
        else if (key == "startColor") s.startColor = s.startColorMax = ColorValue(value, key);
        else if (key == "startColorMax") s.startColorMax = ColorValue(value, key);
        else if (key == "gravityModifier") s.gravityModifier = Number(value, key);
        else if (key == "simulationSpeed") s.simulationSpeed = Number(value, key);
        else if (key == "maxParticles") s.maxParticles = static_cast<int32_t>(std::clamp(Number(value, key), 0.0f, 100000.0f));
        else if (key == "playOnAwake") s.playOnAwake = Flag(value, key);
        else if (key == "useUnscaledTime") s.useUnscaledTime = Flag(value, key);
        else if (key == "emissionEnabled") s.emissionEnabled = Flag(value, key);
        else if (key == "rateOverTime") s.rateOverTime = Number(value, key);
        else if (key == "colorOverLifetime") s.colorOverLifetime = Flag(value, key);
        else if (key == "endColor") s.endColor = ColorValue(value, key);
        else if (key == "endSizeFactor") s.endSizeFactor = Number(value, key);
        else if (key == "randomSeed") {
            s.randomSeed = static_cast<uint32_t>(Number(value, key));
            // Naming a seed is taken as asking for it, so automatic seeding is switched off.
            s.useAutoRandomSeed = false;
        } else if (key == "simulationSpace") {
            const std::string space = value.is_string() ? value.get<std::string>() : "";
            if (space != "local" && space != "world") Bad(key, "is neither \"local\" nor \"world\"");
            s.simulationSpace = space == "world" ? ParticleSystem::SimulationSpace::World : ParticleSystem::SimulationSpace::Local;
        } else if (key == "bursts") {
            if (!value.is_array()) Bad(key, "is not a list");
            // The copy already holds the current bursts; a given list replaces them, and an empty
            // one removes them all.
            s.bursts.clear();
            for (const json& node : value) {
                if (!node.is_object()) Bad(key, "holds something that is not an object");
                // Fields the object leaves out keep the defaults of Burst, so {} is a single
                // particle at the start of the cycle.
                ParticleSystem::Burst burst;
                if (node.contains("time")) burst.time = Number(node["time"], "time");
                if (node.contains("count")) burst.count = Range(node["count"], "count");
                if (node.contains("cycles")) burst.cycles = static_cast<int32_t>(Number(node["cycles"], "cycles"));
                if (node.contains("interval")) burst.interval = Number(node["interval"], "interval");
                s.bursts.push_back(burst);
            }
        } else if (key == "shape") {
            if (!value.is_object()) Bad(key, "is not an object");
            // Unlike bursts, the shape is merged: fields not named keep their current values.
            for (const auto& [field, v] : value.items()) {
                if (field == "kind") {
                    const std::string kind = v.is_string() ? v.get<std::string>() : "";
                    if (kind == "point") s.shape.kind = ParticleSystem::ShapeKind::Point;
                    else if (kind == "circle") s.shape.kind = ParticleSystem::ShapeKind::Circle;
                    else if (kind == "cone") s.shape.kind = ParticleSystem::ShapeKind::Cone;
                    else if (kind == "box") s.shape.kind = ParticleSystem::ShapeKind::Box;
                    else Bad("shape.kind", "is not point, circle, cone or box");
                } else if (field == "angle") s.shape.angle = Number(v, field);
                else if (field == "radius") s.shape.radius = Number(v, field);
                else if (field == "boxSize") {
                    // Reuses the range reader for width and height, so a single 2 means a box of 2
                    // by 2.
                    MinMax size = Range(v, field);
                    s.shape.boxSize = {size.min, size.max};
                } else Bad("shape." + field, "is not a shape setting");
            }
        } else {
            // A misspelt key rejects the whole text instead of being passed over.
            Bad(key, "is not a particle setting");
        }
    }
}

}  // namespace

bool ParticleSystem::ApplySettings(std::string_view text, std::string& error) {
    ParticleSystem copy;
    try {
        const json root = json::parse(text);
        // Has to come before ReadSettings, so that settings the text does not name keep their
        // present values.
        copy.CopySettingsFrom(*this);
        ReadSettings(root, copy);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    // Reached only when everything was read. Live particles and the play state are untouched, so a
    // running system carries on with the new settings.
    CopySettingsFrom(copy);
    return true;
}

bool ParticleSystem::LoadSettings(const std::string& path) {
    auto text = ReadTextFile(path);
    if (!text) {
        Logger::Error("particle settings not found: " + path);
        return false;
    }
    std::string error;
    if (ApplySettings(*text, error)) return true;
    Logger::Error("particle settings " + path + " are invalid: " + error);
    return false;
}

void ParticleSystem::CopySettingsFrom(const ParticleSystem& other) {
    // Both ApplySettings and CopyFrom go through this list, so a new setting must be added here or
    // it is lost on the way. Particles, clocks and play flags are left out on purpose.
    duration = other.duration;
    loop = other.loop;
    startDelay = other.startDelay;
    startLifetime = other.startLifetime;
    startSpeed = other.startSpeed;
    startSize = other.startSize;
    startRotation = other.startRotation;
    startColor = other.startColor;
    startColorMax = other.startColorMax;
    gravityModifier = other.gravityModifier;
    simulationSpeed = other.simulationSpeed;
    simulationSpace = other.simulationSpace;
    maxParticles = other.maxParticles;
    playOnAwake = other.playOnAwake;
    useUnscaledTime = other.useUnscaledTime;
    emissionEnabled = other.emissionEnabled;
    rateOverTime = other.rateOverTime;
    bursts = other.bursts;
    shape = other.shape;
    colorOverLifetime = other.colorOverLifetime;
    endColor = other.endColor;
    endSizeFactor = other.endSizeFactor;
    sprite = other.sprite;
    texture = other.texture;
    useAutoRandomSeed = other.useAutoRandomSeed;
    randomSeed = other.randomSeed;
}

void ParticleSystem::CopyFrom(const Component& original) {
    // A component of another type is ignored.
    if (auto* system = dynamic_cast<const ParticleSystem*>(&original)) CopySettingsFrom(*system);
}

}  // namespace engine

/*
 * Makes the particle burst that the story screens use for their clear effects, as a child object
 * holding both the simulation and the component that draws it on the canvas.
 */
#include "features/story/mode/ZoveTemplateParts.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Story {

using namespace Tonvale::UI;

// The system neither starts by itself nor loops, so the caller must play it. Sparks come from the
// burst alone, as the steady rate is zero. A speed of 420 gives starting speeds from 210 to 420.
// The longest-lived sparks last 0.9 seconds, past the 0.6 second duration.
engine::ParticleSystem& Sparks(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Color colour, float speed) {
    engine::GameObject& object = Child(name, parent, position, {4, 4});
    auto& system = object.AddComponent<engine::ParticleSystem>();
    system.playOnAwake = false;
    system.loop = false;
    system.duration = 0.6f;
    system.emissionEnabled = true;
    system.rateOverTime = 0.0f;
    system.bursts.push_back({0.0f, engine::MinMax(36.0f), 1, 0.01f});
    system.shape.kind = engine::ParticleSystem::ShapeKind::Circle;
    system.shape.radius = 20.0f;
    system.startLifetime = engine::MinMax(0.5f, 0.9f);
    system.startSpeed = engine::MinMax(speed * 0.5f, speed);
    system.startSize = engine::MinMax(10.0f, 22.0f);
    system.startColor = colour;
    system.startColorMax = engine::Color::White();
    system.colorOverLifetime = true;
    system.endColor = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    system.endSizeFactor = 0.3f;
    system.sprite = Theme::Picture("sprite/story/mode/spark");
    object.AddComponent<engine::UiParticles>().system = &system;
    return system;
}

}  // namespace Tonvale::Story

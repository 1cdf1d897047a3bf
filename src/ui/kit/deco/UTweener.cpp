/*
 * Update turns the played time into a position from 0 to 1 according to the loop style; Apply
 * eases it and writes the blended vector to the chosen property. ResetToBeginning rewinds without
 * starting or stopping play, so a restart is a reset followed by PlayForward.
 */
#include "ui/kit/deco/UTweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

namespace Tonvale::UI {

namespace {

engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace

void UTweener::ResetToBeginning() {
    elapsed = 0.0f;
    Apply(0.0f);
}

void UTweener::PlayForward() {
    playing = true;
    // Shows the start pose during the delay instead of leaving the object as it was until the
    // delay ends.
    if (elapsed <= delay) Apply(0.0f);
}

void UTweener::Update() {
    if (!playing) return;
    elapsed += engine::Time::DeltaTime();
    // With a delay of 0.5, 0.8 elapsed is 0.3 played.
    const float played = elapsed - delay;
    if (played < 0.0f) return;
    // Jumps to the end and keeps a zero duration out of the division below.
    if (duration <= 0.0f) {
        Apply(1.0f);
        if (loopStyle == LoopStyle::Once) playing = false;
        return;
    }
    const float cycles = played / duration;
    switch (loopStyle) {
        case LoopStyle::Once:
            Apply(std::min(cycles, 1.0f));
            // elapsed keeps its value, so PlayForward without a reset only applies the end again.
            if (cycles >= 1.0f) playing = false;
            break;
        case LoopStyle::Loop:
            // Keeps the fraction: 2.25 cycles gives 0.25, and exactly 1 gives 0.
            Apply(cycles - std::floor(cycles));
            break;
        case LoopStyle::PingPong: {
            // There and back takes two cycles: 1.25 cycles is on the way back, at 0.75.
            const float phase = std::fmod(cycles, 2.0f);
            Apply(phase <= 1.0f ? phase : 2.0f - phase);
            break;
        }
    }
}

void UTweener::Apply(float t) {
    const engine::Vector3 value = Lerp(from, to, engine::EaseValue(ease, t));
    engine::Transform& transform = GetTransform();
    switch (property) {
        case Property::Alpha:
            if (auto* graphic = GetGameObject().GetComponent<engine::Graphic>()) graphic->color.a = value.x;
            break;
        case Property::LocalScale:
            transform.SetLocalScale(value);
            break;
        case Property::LocalRotationZ:
            transform.SetLocalEulerAngles({0.0f, 0.0f, value.x});
            break;
        case Property::LocalPosition:
            transform.SetLocalPosition(value);
            break;
    }
}

void UTweener::CopyFrom(const engine::Component& original) {
    // The cast is unchecked, so original must be a UTweener. elapsed and playing are not copied.
    const auto& source = static_cast<const UTweener&>(original);
    property = source.property;
    loopStyle = source.loopStyle;
    ease = source.ease;
    from = source.from;
    to = source.to;
    delay = source.delay;
    duration = source.duration;
}

}  // namespace Tonvale::UI

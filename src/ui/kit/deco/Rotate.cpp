/*
 * Adds a small turn to the object's rotation every frame, scaled by frame time so that the speed
 * doesn't depend on the frame rate.
 */
#include "ui/kit/deco/Rotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Tonvale::UI {

void Rotate::Start() { cachedTransform = &GetTransform(); }

void Rotate::Update() {
    if (!cachedTransform) return;
    const engine::Vector3 turn = Speed * engine::Time::DeltaTime();
    // Multiplied on the right, so the turn is about the object's own axes.
    cachedTransform->SetLocalRotation(cachedTransform->LocalRotation() * engine::Quaternion::Euler(turn));
}

void Rotate::ResetRotation() { GetTransform().SetLocalEulerAngles({}); }

}  // namespace Tonvale::UI

/*
 * Sums frame time and switches its object off once the sum passes CloseSeconds.
 */
#include "ui/kit/deco/AutoClose.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void AutoClose::Update() {
    time += engine::Time::DeltaTime();
    if (time <= CloseSeconds) return;
    time = 0.0f;
    GetGameObject().SetActive(false);
}

/*
 * Counts time each frame and flips the image between opaque white and fully clear once more than
 * SwapSeconds has gathered; the image's own colour is the record of which half is showing.
 */
#include "ui/kit/deco/SwapColor.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace {

bool IsNearlyWhite(engine::Color c) {
    constexpr float tolerance = 0.00001f;
    return std::abs(c.r - 1.0f) < tolerance && std::abs(c.g - 1.0f) < tolerance && std::abs(c.b - 1.0f) < tolerance &&
           std::abs(c.a - 1.0f) < tolerance;
}

}  // namespace

void SwapColor::Awake() {
    image = GetGameObject().GetComponent<engine::Image>();
    if (image) image->color = engine::Color::White();
}

void SwapColor::Update() {
    elapsed += engine::Time::DeltaTime();
    if (elapsed <= SwapSeconds) return;
    elapsed = 0.0f;
    if (!image) return;
    // A colour other than white, even one set elsewhere, turns white at the next flip.
    image->color = IsNearlyWhite(image->color) ? engine::Color{0.0f, 0.0f, 0.0f, 0.0f} : engine::Color::White();
}

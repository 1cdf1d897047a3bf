/*
 * Writes a sine-driven alpha to the image every frame and keeps its colour.
 */
#include "ui/kit/deco/ImageFlicker.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void ImageFlicker::Awake() {
    if (!imageSelf) imageSelf = GetGameObject().GetComponent<engine::Image>();
}

float ImageFlicker::AlphaAt(float t) const {
    const float wave = std::sin(t * static_cast<float>(FilckerSpeed));
    // A range of 0.4 gives 0.2 * wave + 0.8, which runs from 0.6 to 1.
    if (FlickerRange > 0.0f) return std::abs(FlickerRange / 2.0f * wave + 1.0f - FlickerRange / 2.0f);
    // The absolute value folds the negative half up, so the alpha peaks twice in each sine period.
    return std::abs(FlickerMaxCap * wave);
}

void ImageFlicker::Update() {
    if (imageSelf) imageSelf->color = imageSelf->color.WithAlpha(AlphaAt(engine::Time::TimeSinceStart()));
}

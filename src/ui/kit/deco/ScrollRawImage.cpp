/*
 * Moves the texture rect of the raw image on its own object by velocity times frame time; 0.5 a
 * second over 0.02 s is 0.01.
 */
#include "ui/kit/deco/ScrollRawImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

void ScrollRawImage::Awake() { rawImage = GetGameObject().GetComponent<engine::RawImage>(); }

void ScrollRawImage::SetScrollVelocity(engine::Vector2 vec) {
    _x = vec.x;
    _y = vec.y;
}

// Has an effect only once Awake has found the image; before that the texture is dropped.
void ScrollRawImage::SetRawImage(std::shared_ptr<engine::Texture> texture) {
    if (rawImage) rawImage->texture = std::move(texture);
}

void ScrollRawImage::Update() {
    if (!rawImage) return;
    const float dt = engine::Time::DeltaTime();
    rawImage->uvRect.x += _x * dt;
    rawImage->uvRect.y += _y * dt;
}

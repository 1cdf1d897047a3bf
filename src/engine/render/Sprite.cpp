/*
 * Cuts named sprites out of textures and looks them up by name in an atlas. A lookup that misses
 * gets one shared placeholder sprite, built on first need and kept, with the set of names already
 * reported, until Reset. Create brings the rectangle and scale into range, and UvRect and Bounds
 * then derive from these.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Logger.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
std::shared_ptr<Sprite> placeholderSprite;
std::unordered_set<std::string> loggedMissing;
}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, engine::Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, SpriteBorder border, std::string name) {
    if (!texture) return nullptr;
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    float tw = static_cast<float>(texture->Width());
    float th = static_cast<float>(texture->Height());
    // An empty rectangle stands for the whole texture, which the placeholder below relies on.
    if (rect.width <= 0.0f || rect.height <= 0.0f) rect = {0.0f, 0.0f, tw, th};
    float x0 = std::clamp(rect.x, 0.0f, tw), y0 = std::clamp(rect.y, 0.0f, th);
    // Both corners are clamped, not the size: in a texture 64 wide, x 50 with width 30 ends at 64
    // and leaves a width of 14. A rectangle wholly outside shrinks to nothing.
    float x1 = std::clamp(rect.x + rect.width, 0.0f, tw), y1 = std::clamp(rect.y + rect.height, 0.0f, th);
    sprite->rect = {x0, y0, x1 - x0, y1 - y0};
    sprite->texture = std::move(texture);
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : kDefaultPixelsPerUnit;
    sprite->border = border;
    sprite->name = std::move(name);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Placeholder(std::string_view missingName) {
    // The insertion succeeds only the first time, so each missing name is logged once. An empty
    // name is not logged.
    if (!missingName.empty() && loggedMissing.emplace(missingName).second)
        Logger::Warning("sprite not found, drawing a placeholder: " + std::string(missingName));
    if (!placeholderSprite) {
        constexpr int32_t kSize = 16;
        std::vector<uint8_t> pixels(kSize * kSize * 4);
        for (int32_t y = 0; y < kSize; ++y)
            for (int32_t x = 0; x < kSize; ++x) {
                // Cells of 8 pixels alternate: pixel (3, 3) sums to 0 and is magenta, (9, 3) sums
                // to 1 and is black.
                bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
                uint8_t* p = &pixels[static_cast<std::size_t>(y * kSize + x) * 4];
                p[0] = magenta ? 255 : 0;
                p[1] = 0;
                p[2] = magenta ? 255 : 0;
                p[3] = 255;
            }
        placeholderSprite = Create(Texture::FromPixels(kSize, kSize, std::move(pixels), "placeholder"), {}, {0.5f, 0.5f},
                                   kDefaultPixelsPerUnit, {}, "placeholder");
        placeholderSprite->placeholder = true;
    }
    return placeholderSprite;
}

// Sprites already handed out live on through their own shared pointers. Afterwards missing names
// are logged afresh.
void Sprite::Reset() {
    placeholderSprite.reset();
    loggedMissing.clear();
}

// A rectangle {16, 0, 16, 32} in a 64 × 64 texture gives {0.25, 0, 0.25, 0.5}. The fallback size
// of 1 avoids dividing by zero.
engine::Rect Sprite::UvRect() const {
    float tw = texture && texture->Width() > 0 ? static_cast<float>(texture->Width()) : 1.0f;
    float th = texture && texture->Height() > 0 ? static_cast<float>(texture->Height()) : 1.0f;
    return {rect.x / tw, rect.y / th, rect.width / tw, rect.height / th};
}

Vector2 Sprite::Bounds() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
    // A later sprite of the same name replaces the earlier one; null is ignored.
    if (sprite) sprites[sprite->Name()] = std::move(sprite);
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    auto it = sprites.find(std::string(name));
    return it != sprites.end() ? it->second : Sprite::Placeholder(name);
}

// Tells real entries from missing ones, which GetSprite hides behind the placeholder.
bool SpriteAtlas::Contains(std::string_view name) const { return sprites.count(std::string(name)) != 0; }

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Vector.h"

namespace engine {

class Texture;

// Widths of a nine-slice border in texture pixels.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    bool IsZero() const { return left == 0.0f && bottom == 0.0f && right == 0.0f && top == 0.0f; }
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

// A rectangle of a texture, in its pixels with the origin at the bottom left, with a pivot and a border.
class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // The whole texture when `rect` is empty; the rect is clipped to the texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, engine::Rect rect = {},
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = kDefaultPixelsPerUnit,
                                          SpriteBorder border = {}, std::string name = {});
    // A magenta and black checker that stands in for a sprite that could not be found. Logs one line
    // per missing name.
    static std::shared_ptr<Sprite> Placeholder(std::string_view missingName = {});
    // Forgets the names already logged and the placeholder texture.
    static void Reset();

    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    engine::Rect Rect() const { return rect; }
    Vector2 Pivot() const { return pivot; }
    SpriteBorder Border() const { return border; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    const std::string& Name() const { return name; }
    bool IsPlaceholder() const { return placeholder; }
    // The rect as texture coordinates, 0..1 with v up.
    engine::Rect UvRect() const;
    // Size in world units (pixels / pixels per unit).
    Vector2 Bounds() const;

private:
    Sprite() = default;

    std::shared_ptr<Texture> texture;
    engine::Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    SpriteBorder border;
    float pixelsPerUnit = kDefaultPixelsPerUnit;
    std::string name;
    bool placeholder = false;
};

// Named sprites cut from one or more textures.
class SpriteAtlas {
public:
    void Add(std::shared_ptr<Sprite> sprite);
    // The sprite, or the placeholder (logged once per name) when the atlas has none of that name.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    bool Contains(std::string_view name) const;
    int32_t Count() const { return static_cast<int32_t>(sprites.size()); }

private:
    std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites;
};

}  // namespace engine

#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/base/MathUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

Rect Sub(const Rect& outer, float x0, float y0, float x1, float y1) {
    return {outer.x + outer.width * x0, outer.y + outer.height * y0, outer.width * (x1 - x0), outer.height * (y1 - y0)};
}

// Where a ray from `c` (inside or on the unit square) at `degrees` leaves the square.
Vector2 ExitPoint(Vector2 c, float degrees) {
    float dx = std::cos(degrees * kDegreesToRadians), dy = std::sin(degrees * kDegreesToRadians);
    if (std::fabs(dx) < 1e-6f) dx = 0.0f;
    if (std::fabs(dy) < 1e-6f) dy = 0.0f;
    float t = 1e30f;
    if (dx != 0.0f) t = std::min(t, ((dx > 0.0f ? 1.0f : 0.0f) - c.x) / dx);
    if (dy != 0.0f) t = std::min(t, ((dy > 0.0f ? 1.0f : 0.0f) - c.y) / dy);
    if (t > 1e29f) t = 0.0f;
    return {std::clamp(c.x + dx * t, 0.0f, 1.0f), std::clamp(c.y + dy * t, 0.0f, 1.0f)};
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> value) {
    if (value == sprite) return;
    sprite = std::move(value);
    SetLayoutDirty();
}

void Image::SetFillAmount(float value) { fillAmount = std::clamp(value, 0.0f, 1.0f); }

float Image::PixelsPerUnit() const {
    float reference = 100.0f;
    if (Canvas* canvas = GetCanvas())
        if (auto* scaler = canvas->RootCanvas()->GetGameObject().GetComponent<CanvasScaler>())
            reference = scaler->referencePixelsPerUnit;
    return PixelsPerUnit(reference);
}

float Image::PixelsPerUnit(float reference) const {
    float spritePpu = sprite ? sprite->PixelsPerUnit() : Sprite::kDefaultPixelsPerUnit;
    return reference > 0.0f ? spritePpu / reference : 1.0f;
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!sprite || !rect) return;
    float ppu = PixelsPerUnit();
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({sprite->Rect().width / ppu, sprite->Rect().height / ppu});
}

float Image::PreferredWidth() const {
    if (!sprite) return 0.0f;
    if (type == Type::Sliced || type == Type::Tiled) return (sprite->Border().left + sprite->Border().right) / PixelsPerUnit();
    return sprite->Rect().width / PixelsPerUnit();
}

float Image::PreferredHeight() const {
    if (!sprite) return 0.0f;
    if (type == Type::Sliced || type == Type::Tiled) return (sprite->Border().bottom + sprite->Border().top) / PixelsPerUnit();
    return sprite->Rect().height / PixelsPerUnit();
}

void Image::Draw(const DrawContext& context) const {
    Color c = color * tint;
    if (c.a <= 0.0f) return;
    if (!sprite) {
        // A plain rect of the colour; filled, it still shows only its share.
        if (type == Type::Filled)
            DrawFilled(context, c);
        else
            context.DrawRect(nullptr, context.rect, {0, 0, 1, 1}, c);
        return;
    }
    switch (type) {
    case Type::Simple: DrawSimple(context, c); break;
    case Type::Sliced: sprite->Border().IsZero() ? DrawSimple(context, c) : DrawSliced(context, c); break;
    case Type::Tiled: DrawTiled(context, c); break;
    case Type::Filled: DrawFilled(context, c); break;
    }
}

void Image::DrawSimple(const DrawContext& context, Color c) const {
    Rect r = context.rect;
    if (preserveAspect && sprite->Rect().height > 0.0f && r.height > 0.0f) {
        float spriteRatio = sprite->Rect().width / sprite->Rect().height;
        float rectRatio = r.width / r.height;
        Vector2 pivot = GetRectTransform() ? GetRectTransform()->Pivot() : Vector2{0.5f, 0.5f};
        if (spriteRatio > rectRatio) {
            float h = r.width / spriteRatio;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        } else {
            float w = r.height * spriteRatio;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        }
    }
    context.DrawRect(sprite->GetTexture().get(), r, ApplyMaterial(sprite->UvRect()), c);
}

void Image::DrawSliced(const DrawContext& context, Color c) const {
    const Rect r = context.rect;
    const Rect uv = ApplyMaterial(sprite->UvRect());
    const Rect px = sprite->Rect();
    SpriteBorder b = sprite->Border();
    float ppu = PixelsPerUnit(context.referencePixelsPerUnit);
    float left = b.left / ppu, right = b.right / ppu, bottom = b.bottom / ppu, top = b.top / ppu;
    // Borders wider than the rect shrink together.
    if (left + right > r.width && left + right > 0.0f) {
        float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0.0f) {
        float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
    const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
    const float us[4] = {0.0f, px.width > 0 ? b.left / px.width : 0.0f, px.width > 0 ? 1.0f - b.right / px.width : 1.0f, 1.0f};
    const float vs[4] = {0.0f, px.height > 0 ? b.bottom / px.height : 0.0f, px.height > 0 ? 1.0f - b.top / px.height : 1.0f, 1.0f};
    const Texture* texture = sprite->GetTexture().get();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter) continue;
            Rect cell{xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]};
            if (cell.width <= 0.0f || cell.height <= 0.0f) continue;
            context.DrawRect(texture, cell, Sub(uv, us[x], vs[y], us[x + 1], vs[y + 1]), c);
        }
}

void Image::DrawTiled(const DrawContext& context, Color c) const {
    const Rect r = context.rect;
    float ppu = PixelsPerUnit(context.referencePixelsPerUnit);
    float tileW = sprite->Rect().width / ppu, tileH = sprite->Rect().height / ppu;
    if (tileW <= 0.0f || tileH <= 0.0f) return;
    const Rect uv = ApplyMaterial(sprite->UvRect());
    const Texture* texture = sprite->GetTexture().get();
    // A huge rect with a tiny sprite is capped, not drawn in millions of pieces.
    constexpr int32_t kMaxTiles = 4096;
    int32_t columns = static_cast<int32_t>(std::ceil(r.width / tileW));
    int32_t rows = static_cast<int32_t>(std::ceil(r.height / tileH));
    if (static_cast<int64_t>(columns) * rows > kMaxTiles) {
        context.DrawRect(texture, r, uv, c);
        return;
    }
    for (int32_t row = 0; row < rows; ++row)
        for (int32_t column = 0; column < columns; ++column) {
            float x0 = r.x + column * tileW, y0 = r.y + row * tileH;
            float w = std::min(tileW, r.x + r.width - x0), h = std::min(tileH, r.y + r.height - y0);
            context.DrawRect(texture, {x0, y0, w, h}, Sub(uv, 0.0f, 0.0f, w / tileW, h / tileH), c);
        }
}

void Image::DrawFilled(const DrawContext& context, Color c) const {
    if (fillAmount <= 0.0f) return;
    const Rect r = context.rect;
    const Rect uv = sprite ? ApplyMaterial(sprite->UvRect()) : Rect{0, 0, 1, 1};
    const Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
    float f = fillAmount;
    switch (fillMethod) {
    case FillMethod::Horizontal: {
        float x0 = fillOrigin == 1 ? 1.0f - f : 0.0f;
        context.DrawRect(texture, Sub(r, x0, 0.0f, x0 + f, 1.0f), Sub(uv, x0, 0.0f, x0 + f, 1.0f), c);
        return;
    }
    case FillMethod::Vertical: {
        float y0 = fillOrigin == 1 ? 1.0f - f : 0.0f;
        context.DrawRect(texture, Sub(r, 0.0f, y0, 1.0f, y0 + f), Sub(uv, 0.0f, y0, 1.0f, y0 + f), c);
        return;
    }
    default: DrawRadial(context, c, uv, texture); return;
    }
}

void Image::DrawRadial(const DrawContext& context, Color c, const Rect& uv, const Texture* texture) const {
    // The filled part is a fan from a centre (the middle, an edge's middle or a corner) that sweeps
    // from the origin's side, clipped to the rect.
    Vector2 centre{0.5f, 0.5f};
    float start = 0.0f, range = 360.0f;
    int origin = std::clamp(fillOrigin, 0, 3);
    if (fillMethod == FillMethod::Radial360) {
        static const float kStarts[4] = {-90.0f, 180.0f, 90.0f, 0.0f};  // bottom, left, top, right
        start = kStarts[origin];
    } else if (fillMethod == FillMethod::Radial180) {
        static const Vector2 kCentres[4] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
        static const float kStarts[4] = {180.0f, 90.0f, 0.0f, -90.0f};
        centre = kCentres[origin];
        start = kStarts[origin];
        range = 180.0f;
    } else {
        static const Vector2 kCentres[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
        static const float kStarts[4] = {90.0f, 0.0f, -90.0f, 180.0f};
        centre = kCentres[origin];
        start = kStarts[origin];
        range = 90.0f;
    }
    float sweep = range * fillAmount;
    if (!fillClockwise && range < 360.0f) start -= range;
    float from = fillClockwise ? start - sweep : start;
    float to = fillClockwise ? start : start + sweep;
    // Boundary points: both ends of the sweep and every corner in between, in angle order.
    float angles[8];
    int count = 0;
    angles[count++] = from;
    const Vector2 corners[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    for (const Vector2& corner : corners) {
        float a = std::atan2(corner.y - centre.y, corner.x - centre.x) / kDegreesToRadians;
        for (float shift = -720.0f; shift <= 720.0f; shift += 360.0f) {
            float candidate = a + shift;
            if (candidate > from && candidate < to) angles[count++] = candidate;
        }
        if (count >= 7) break;
    }
    angles[count++] = to;
    // A handful of angles: insertion sort.
    for (int i = 1; i < count; ++i)
        for (int k = i; k > 0 && angles[k - 1] > angles[k]; --k) std::swap(angles[k - 1], angles[k]);
    const Rect r = context.rect;
    auto toLocal = [&](Vector2 n) { return Vector2{r.x + n.x * r.width, r.y + n.y * r.height}; };
    auto toUv = [&](Vector2 n) { return Vector2{uv.x + n.x * uv.width, uv.y + n.y * uv.height}; };
    Vertex vertices[9];
    int32_t indices[24];
    int32_t vertexCount = 0, indexCount = 0;
    Color tinted = c.WithAlpha(c.a * context.alpha);
    vertices[vertexCount++] = {context.ToScreen(toLocal(centre)), toUv(centre), tinted};
    for (int i = 0; i < count; ++i) {
        Vector2 p = ExitPoint(centre, angles[i]);
        vertices[vertexCount++] = {context.ToScreen(toLocal(p)), toUv(p), tinted};
        if (i > 0) {
            indices[indexCount++] = 0;
            indices[indexCount++] = vertexCount - 2;
            indices[indexCount++] = vertexCount - 1;
        }
    }
    context.renderer.DrawTriangles(texture, std::span<const Vertex>(vertices, static_cast<std::size_t>(vertexCount)),
                                   std::span<const int32_t>(indices, static_cast<std::size_t>(indexCount)), context.source);
}

void Image::CopyFrom(const Component& original) {
    Graphic::CopyFrom(original);
    const auto& other = static_cast<const Image&>(original);
    type = other.type;
    preserveAspect = other.preserveAspect;
    fillCenter = other.fillCenter;
    fillMethod = other.fillMethod;
    fillOrigin = other.fillOrigin;
    fillClockwise = other.fillClockwise;
    fillAmount = other.fillAmount;
    SetSprite(other.sprite);
}

void RawImage::CopyFrom(const Component& original) {
    Graphic::CopyFrom(original);
    const auto& other = static_cast<const RawImage&>(original);
    texture = other.texture;
    uvRect = other.uvRect;
}

void RawImage::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!texture || !rect) return;
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({texture->Width() * uvRect.width, texture->Height() * uvRect.height});
}

void RawImage::Draw(const DrawContext& context) const {
    Color c = color * tint;
    if (c.a <= 0.0f) return;
    if (texture && !texture->IsCreated()) return;
    context.DrawRect(texture.get(), context.rect, ApplyMaterial(uvRect), c);
}

}  // namespace engine

/*
 * Draws UI graphics with effects such as tints, blur, gradients, outlines, shines and fades.
 * Enabled effects register under their object's instance ID, and EffectRenderer looks that ID up
 * for the quads and triangles it is given. Without effects a draw goes straight to the target
 * renderer; otherwise its geometry is copied into an EffectBatch, the Modify of each effect edits
 * it, and the resulting passes are drawn. Pass 0 is the graphic itself, and further passes are
 * copies drawn beneath or above it. Effects run in the order they were enabled, so a later one
 * works on the base as earlier ones left it.
 */
#include "engine/anim/UiEffects.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "engine/base/MathUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

std::unordered_map<int32_t, std::vector<const UiEffectBase*>>& Registry() {
    static std::unordered_map<int32_t, std::vector<const UiEffectBase*>> registry;
    return registry;
}

enum class Derived { Greyscale, Silhouette };

// The weights add up to 1, so white stays 1 and greys keep their value; pure red gives 0.299.
float Luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A copy of the source's pixels, each made grey (its luma) or white (the silhouette), its alpha kept.
std::shared_ptr<Texture> MakeDerived(const Texture& source, uint32_t kind) {
    std::vector<uint8_t> pixels = source.Pixels();
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        uint8_t value = 255;
        if (kind == static_cast<uint32_t>(Derived::Greyscale))
            value = Color::ToByte(Luma(Color::FromBytes(pixels[i], pixels[i + 1], pixels[i + 2])));
        pixels[i] = pixels[i + 1] = pixels[i + 2] = value;
    }
    auto texture = Texture::FromPixels(source.Width(), source.Height(), std::move(pixels), source.Name());
    if (!texture) return nullptr;
    texture->filterMode = source.filterMode;
    texture->wrapMode = source.wrapMode;
    return texture;
}

// Kept with the source, which frees it.
const Texture* DerivedOf(const Texture* source, Derived kind) {
    // Null when there are no pixels to copy; callers then fall back to the tint or to the texture
    // itself.
    if (!source || source->Pixels().empty()) return nullptr;
    return source->Derived(static_cast<uint32_t>(kind), &MakeDerived);
}

// The map from the screen to the rect's local space of the object's graphic, and the rect.
bool RectOnScreen(const GameObject& object, Affine& screenToLocal, Rect& rect) {
    const RectTransform* rectTransform = RectTransformOf(object);
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    if (!rectTransform || !canvas) return false;
    // The product takes local to world and then to screen, so its inverse leads back.
    screenToLocal = (canvas->RootCanvas()->WorldToScreen() * LocalToWorld(*rectTransform)).Inverse();
    rect = rectTransform->Rect();
    return true;
}

bool UniformColor(std::span<const Vertex> vertices) {
    for (const Vertex& v : vertices)
        if (!(v.color == vertices[0].color)) return false;
    return true;
}

}  // namespace

// ---- The batch ------------------------------------------------------------------------------------

void EffectBatch::Begin(const Texture* texture, std::span<const Vertex> base, std::span<const int32_t> baseIndices,
                        const Affine& screenToRect, const Rect& localRect) {
    vertices.assign(base.begin(), base.end());
    indices.assign(baseIndices.begin(), baseIndices.end());
    passes.clear();
    passes.push_back({texture, 0, static_cast<int32_t>(vertices.size()), 0, static_cast<int32_t>(indices.size())});
    screenToLocal = screenToRect;
    rect = localRect;
}

Vector2 EffectBatch::Normalized(Vector2 screen) const {
    // Points inside the rect give 0 to 1, those outside go beyond. For a rect with x -50 and width
    // 200, local x 0 gives 0.25. A side of zero length gives the middle, 0.5, instead of a
    // division by zero.
    const Vector3 local = screenToLocal.Apply({screen.x, screen.y, 0.0f});
    const float u = rect.width != 0.0f ? (local.x - rect.x) / rect.width : 0.5f;
    const float v = rect.height != 0.0f ? (local.y - rect.y) / rect.height : 0.5f;
    return {u, v};
}

void EffectBatch::Subdivide(int32_t n) {
    // Works only on an untouched quad: a second pass would be left with ranges pointing at the old
    // vertices, and a quad that has been split is not split again. In those cases nothing changes.
    if (n < 2 || passes.size() != 1 || vertices.size() != 4 || indices.size() != 6) return;
    // Corners go bottom left, top left, top right, bottom right.
    const Vertex corners[4] = {vertices[0], vertices[1], vertices[2], vertices[3]};
    auto mix = [](const Vertex& a, const Vertex& b, float t) {
        return Vertex{a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t, Lerp(a.color, b.color, t)};
    };
    vertices.clear();
    indices.clear();
    // Fills rows from bottom to top, n + 1 points each, blending position, uv and colour between
    // the left and right edges. For n = 4 that makes 25 vertices, and 32 triangles from 96
    // indices.
    for (int32_t row = 0; row <= n; ++row) {
        const float v = static_cast<float>(row) / n;
        const Vertex left = mix(corners[0], corners[1], v), right = mix(corners[3], corners[2], v);
        for (int32_t column = 0; column <= n; ++column) vertices.push_back(mix(left, right, static_cast<float>(column) / n));
    }
    for (int32_t row = 0; row < n; ++row) {
        for (int32_t column = 0; column < n; ++column) {
            // a is a cell's bottom left and b the point above it. With n = 4, row 1 and column 2
            // give a = 7 and b = 12, so the triangles are 7, 12, 13 and 7, 13, 8.
            const int32_t a = row * (n + 1) + column, b = a + n + 1;
            for (int32_t index : {a, b, b + 1, a, b + 1, a + 1}) indices.push_back(index);
        }
    }
    passes[0].vertexCount = static_cast<int32_t>(vertices.size());
    passes[0].indexCount = static_cast<int32_t>(indices.size());
}

std::span<Vertex> EffectBatch::AddPass(const Texture* texture, bool beneath) {
    // Copies the base as it is now, so earlier recolouring carries over and later recolouring does
    // not. The returned span points into vertices, which the next AddPass may reallocate, so
    // finish with it first.
    const Pass base = passes[0];
    Pass pass{texture, static_cast<int32_t>(vertices.size()), base.vertexCount, static_cast<int32_t>(indices.size()), base.indexCount,
              beneath};
    for (int32_t i = 0; i < base.vertexCount; ++i) vertices.push_back(vertices[base.firstVertex + i]);
    // Indices are shifted to the copy: for a quad's first extra pass, 0, 1, 2, 0, 2, 3 become 4,
    // 5, 6, 4, 6, 7.
    for (int32_t i = 0; i < base.indexCount; ++i) indices.push_back(indices[base.firstIndex + i] - base.firstVertex + pass.firstVertex);
    passes.push_back(pass);
    return std::span<Vertex>(vertices).subspan(pass.firstVertex, pass.vertexCount);
}

const Texture* EffectBatch::Greyscale(const Texture* texture) { return DerivedOf(texture, Derived::Greyscale); }
const Texture* EffectBatch::Silhouette(const Texture* texture) { return DerivedOf(texture, Derived::Silhouette); }

// ---- Registration ---------------------------------------------------------------------------------

void UiEffectBase::OnEnable() { Registry()[GetGameObject().InstanceID()].push_back(this); }

void UiEffectBase::OnDisable() {
    auto& registry = Registry();
    auto it = registry.find(GetGameObject().InstanceID());
    if (it == registry.end()) return;
    std::erase(it->second, this);
    // An empty list is dropped so that EffectsOf returns null and the object's draws take the
    // direct path again.
    if (it->second.empty()) registry.erase(it);
}

const std::vector<const UiEffectBase*>* UiEffectBase::EffectsOf(int32_t objectId) {
    const auto& registry = Registry();
    if (registry.empty()) return nullptr;
    auto it = registry.find(objectId);
    return it == registry.end() ? nullptr : &it->second;
}

void UiEffectBase::Reset() {
    Registry().clear();
}

// ---- The renderer ---------------------------------------------------------------------------------

void EffectRenderer::BeginFrame(int32_t width, int32_t height, Color clear) {
    SetSize(width, height);
    ClearClips();
    targetClipped = false;
    target.BeginFrame(width, height, clear);
}

void EffectRenderer::SetTarget(Texture* texture, Color clear) {
    ClearClips();
    targetClipped = false;
    target.SetTarget(texture, clear);
    // Read after the switch, since the size comes from the target now in force.
    SetSize(target.Width(), target.Height());
}

void EffectRenderer::ApplyClip(const std::optional<Rect>& clip) {
    // Our own stack has already intersected the clips: the target holds just the one in force.
    if (targetClipped) target.PopClip();
    // Remembers whether the target holds a clip, so the next call pops exactly what this one
    // pushed.
    targetClipped = clip.has_value();
    if (clip) target.PushClip(*clip);
}

void EffectRenderer::DrawQuad(const Quad& quad) {
    if (!UiEffectBase::EffectsOf(quad.source)) {
        target.DrawQuad(quad);
        return;
    }
    const Rect& uv = quad.uv;
    // Corners go bottom left, top left, top right, bottom right, the order Subdivide expects.
    const Vertex vertices[4] = {{quad.corners[0], {uv.x, uv.y}, quad.color},
                                {quad.corners[1], {uv.x, uv.y + uv.height}, quad.color},
                                {quad.corners[2], {uv.x + uv.width, uv.y + uv.height}, quad.color},
                                {quad.corners[3], {uv.x + uv.width, uv.y}, quad.color}};
    static const int32_t kIndices[6] = {0, 1, 2, 0, 2, 3};
    if (!DrawWithEffects(quad.texture, vertices, kIndices, quad.source, &quad)) target.DrawQuad(quad);
}

void EffectRenderer::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int32_t> indices,
                                   int32_t source) {
    if (!UiEffectBase::EffectsOf(source) || !DrawWithEffects(texture, vertices, indices, source, nullptr))
        target.DrawTriangles(texture, vertices, indices, source);
}

// False means nothing was drawn, and the caller then draws the graphic plain.
bool EffectRenderer::DrawWithEffects(const Texture* texture, std::span<const Vertex> vertices, std::span<const int32_t> indices,
                                     int32_t source, const Quad* quad) {
    const auto* effects = UiEffectBase::EffectsOf(source);
    if (!effects || effects->empty()) return false;
    Affine screenToLocal;
    Rect rect;
    // The effects in the list sit on the same object, so the first one stands for all of them.
    if (!RectOnScreen(effects->front()->GetGameObject(), screenToLocal, rect)) return false;
    // One batch at a time: the storage is kept between draws.
    static EffectBatch batch;
    batch.Begin(texture, vertices, indices, screenToLocal, rect);
    // The list may change if an effect is disabled while it draws; it does not, but stay safe.
    for (size_t i = 0; i < effects->size(); ++i) (*effects)[i]->Modify(batch);

    auto drawPasses = [&](bool beneath) {
        for (size_t i = 1; i < batch.passes.size(); ++i) {
            const EffectBatch::Pass& pass = batch.passes[i];
            if (pass.beneath != beneath) continue;
            // Indices of a pass count from the start of the whole vertex list; rebase them on the pass.
            static std::vector<int32_t> rebased;
            rebased.clear();
            for (int32_t k = 0; k < pass.indexCount; ++k) rebased.push_back(batch.indices[pass.firstIndex + k] - pass.firstVertex);
            target.DrawTriangles(pass.texture, std::span<const Vertex>(batch.vertices).subspan(pass.firstVertex, pass.vertexCount),
                                 rebased, source);
        }
    };
    // Beneath passes come first, then the base, then the rest, each group in the order added; this
    // is what puts an outline behind the graphic and a shine in front.
    drawPasses(true);
    const EffectBatch::Pass& base = batch.passes[0];
    const auto baseVertices = std::span<const Vertex>(batch.vertices).subspan(0, base.vertexCount);
    // A base that is still a quad of one colour goes out as a quad again. Its uv comes from the
    // original, which holds as long as effects leave the uv of the base alone.
    if (quad && base.vertexCount == 4 && base.texture == quad->texture && UniformColor(baseVertices)) {
        Quad changed = *quad;
        changed.color = baseVertices[0].color;
        for (int i = 0; i < 4; ++i) changed.corners[i] = baseVertices[i].position;
        target.DrawQuad(changed);
    } else {
        target.DrawTriangles(base.texture, baseVertices, std::span<const int32_t>(batch.indices).subspan(0, base.indexCount), source);
    }
    drawPasses(false);
    return true;
}

// ---- Colour, greyscale and blur -------------------------------------------------------------------

Color UiEffect::Compose(Color c, float greyFactor, float colourFactor) const {
    // Grey is mixed in first, so the colour mode works on the greyed colour. Alpha passes through
    // unchanged in each mode.
    if (effectMode == EffectMode::Grayscale && greyFactor > 0.0f) {
        const float grey = Luma(c), f = Clamp01(greyFactor);
        c = {c.r + (grey - c.r) * f, c.g + (grey - c.g) * f, c.b + (grey - c.b) * f, c.a};
    }
    const float f = Clamp01(colourFactor);
    const Color e = effectColor;
    switch (colorMode) {
        case ColorMode::Multiply:
            // The factor fades the multiplier from 1 towards e: with e.r 0.5 and f 0.5 red is
            // multiplied by 0.75.
            return {c.r * (1 + (e.r - 1) * f), c.g * (1 + (e.g - 1) * f), c.b * (1 + (e.b - 1) * f), c.a};
        case ColorMode::Fill:
            return {c.r + (e.r - c.r) * f, c.g + (e.g - c.g) * f, c.b + (e.b - c.b) * f, c.a};
        case ColorMode::Add:
            return {Clamp01(c.r + e.r * f), Clamp01(c.g + e.g * f), Clamp01(c.b + e.b * f), c.a};
        case ColorMode::Subtract:
            return {Clamp01(c.r - e.r * f), Clamp01(c.g - e.g * f), Clamp01(c.b - e.b * f), c.a};
    }
    return c;
}

Color UiEffect::Apply(Color tint) const { return Compose(tint, effectFactor, colorFactor); }

void UiEffect::Modify(EffectBatch& batch) const {
    const Texture* texture = batch.BaseTexture();
    const bool greys = effectMode == EffectMode::Grayscale && effectFactor > 0.0f;
    const bool colours = colorFactor > 0.0f && !(colorMode == ColorMode::Multiply && effectColor == Color::White());
    const Texture* grey = greys && texture ? EffectBatch::Greyscale(texture) : nullptr;
    const Texture* silhouette = colours && texture && colorMode != ColorMode::Multiply ? EffectBatch::Silhouette(texture) : nullptr;
    // The tint carries what it can exactly (multiply, and anything untextured); the rest is drawn over
    // the base. A texture without pixels to copy leaves it all to the tint.
    const float greyOnBase = greys && !grey ? effectFactor : 0.0f;
    const float colourOnBase = colours && (colorMode == ColorMode::Multiply || !silhouette) ? colorFactor : 0.0f;
    // Done before the passes below are added, because they copy the base vertices and must take
    // this tint along.
    if (greyOnBase > 0.0f || colourOnBase > 0.0f)
        for (Vertex& v : batch.BaseVertices()) v.color = Compose(v.color, greyOnBase, colourOnBase);
    if (grey) {
        for (Vertex& v : batch.AddPass(grey)) {
            const float luma = Luma(v.color);
            // The alpha carries the strength: with ordinary blending on an opaque graphic, a
            // factor of 0.3 shows 30 percent grey over 70 percent of the original.
            v.color = {luma, luma, luma, v.color.a * Clamp01(effectFactor)};
        }
    }
    // Here the mode is applied in full and the alpha carries the strength: Fill at colorFactor 0.5
    // lays a half-transparent effectColor over the graphic.
    if (silhouette)
        for (Vertex& v : batch.AddPass(silhouette)) v.color = Compose(v.color, 0.0f, 1.0f).WithAlpha(v.color.a * Clamp01(colorFactor));
    if (blurMode != BlurMode::None && blurFactor > 0.0f) {
        // Four shifted copies soften the picture. Medium at blurFactor 0.5 moves them by 1.5
        // pixels and gives each 0.125 of the base's alpha.
        const float radius = Clamp01(blurFactor) * (blurMode == BlurMode::Fast ? 2.0f : blurMode == BlurMode::Medium ? 3.0f : 4.0f);
        const Vector2 offsets[4] = {{radius, 0}, {-radius, 0}, {0, radius}, {0, -radius}};
        for (const Vector2& offset : offsets) {
            for (Vertex& v : batch.AddPass(texture)) {
                v.position = v.position + offset;
                v.color.a *= 0.25f * Clamp01(blurFactor);
            }
        }
    }
}

// ---- Gradient -------------------------------------------------------------------------------------

Color UiGradient::ColorAt(Vector2 p) const {
    const float c = std::cos(rotation * kDegreesToRadians), s = std::sin(rotation * kDegreesToRadians);
    switch (direction) {
        case Direction::Horizontal:
            return Lerp(color1, color2, Clamp01(p.x + offset));
        case Direction::Vertical:
            // The colours swap places because y grows upwards: color1 is at the top and color2 at
            // the bottom.
            return Lerp(color2, color1, Clamp01(p.y + offset));
        case Direction::Angle: {
            // Along (cos, sin) through the centre, 0 at the near extent of the rect and 1 at the far one.
            const float extent = (std::abs(c) + std::abs(s)) * 0.5f;
            // Dividing by the full extent puts opposite corners on 0 and 1: at 45 degrees the
            // point (1, 1) gives 0.7071 / 1.4142 + 0.5 = 1.
            const float t = extent > 0.0f ? ((p.x - 0.5f) * c + (p.y - 0.5f) * s) / (2 * extent) + 0.5f : 0.5f;
            return Lerp(color1, color2, Clamp01(t + offset));
        }
        case Direction::Diagonal: {
            // Turn the point about the centre the other way, then blend the four corners.
            const float x = (p.x - 0.5f) * c + (p.y - 0.5f) * s + 0.5f, y = -(p.x - 0.5f) * s + (p.y - 0.5f) * c + 0.5f;
            const float u = Clamp01(x), v = Clamp01(y);
            // Unturned, color3 is bottom left, color4 bottom right, color1 top left and color2 top
            // right.
            return Lerp(Lerp(color3, color4, u), Lerp(color1, color2, u), v);
        }
    }
    return Color::White();
}

void UiGradient::Modify(EffectBatch& batch) const {
    // A single quad gets a grid so that clamped or turned gradients look right inside it.
    if (direction == Direction::Angle || direction == Direction::Diagonal || offset != 0.0f) batch.Subdivide(4);
    for (Vertex& v : batch.BaseVertices()) v.color = v.color * ColorAt(batch.Normalized(v.position));
}

// ---- Outline --------------------------------------------------------------------------------------

void UiOutline::Modify(EffectBatch& batch) const {
    if (effectColor.a <= 0.0f) return;
    const Texture* texture = batch.BaseTexture();
    const Texture* silhouette = texture ? EffectBatch::Silhouette(texture) : nullptr;
    if (texture && !silhouette) silhouette = texture;
    // In screen pixels, as the blur's offsets are.
    const Vector2 offsets[4] = {{effectDistance.x, effectDistance.y},
                                {effectDistance.x, -effectDistance.y},
                                {-effectDistance.x, effectDistance.y},
                                {-effectDistance.x, -effectDistance.y}};
    // One copy per diagonal, drawn beneath so that the graphic covers their middle and the rims
    // stick out.
    for (const Vector2& offset : offsets) {
        for (Vertex& v : batch.AddPass(silhouette, true)) {
            v.position = v.position + offset;
            // With useGraphicAlpha the outline fades along with the graphic: 0.5 times 0.5 gives
            // 0.25.
            v.color = effectColor.WithAlpha(useGraphicAlpha ? effectColor.a * v.color.a : effectColor.a);
        }
    }
}

// ---- Shine ----------------------------------------------------------------------------------------

void UiShiny::Play(bool reset) {
    if (reset) location = 0.0f;
    // Without reset a sweep carries on from where it stopped, and a finished one waits out
    // loopDelay before starting over.
    waited = 0.0f;
    playing = true;
}

void UiShiny::Stop(bool reset) {
    playing = false;
    if (reset) location = 0.0f;
}

void UiShiny::OnEnable() {
    UiEffectBase::OnEnable();
    if (playOnEnable) Play(true);
}

void UiShiny::Update() {
    if (!playing) return;
    float seconds = unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (location >= 1.0f) {
        // Between sweeps of a loop; the time past the delay belongs to the next sweep.
        waited += seconds;
        if (waited < loopDelay) return;
        // With a loopDelay of 1, a wait that reaches 1.2 starts the sweep 0.2 seconds in.
        seconds = waited - loopDelay;
        location = 0.0f;
        waited = 0.0f;
    }
    location = duration > 0.0f ? std::min(1.0f, location + seconds / duration) : 1.0f;
    if (location >= 1.0f && !loop) playing = false;
}

float UiShiny::BandAlpha(float along) const {
    const float half = std::max(0.0001f, width * 0.5f);
    // The band starts just before 0 and ends just past 1, so it glides in and out. With width 0.2,
    // half is 0.1 and the centre runs from -0.1 to 1.1.
    const float centre = -half + location * (1.0f + 2.0f * half);
    const float distance = std::abs(along - centre) / half;
    if (distance >= 1.0f) return 0.0f;
    const float soft = Clamp01(softness);
    // Hard in the middle, fading out over the softness share of the half-width.
    const float edge = 1.0f - soft;
    // With half 0.1, softness 1 and the centre at 0.5, an along of 0.55 has distance 0.5 and edge
    // 0, so alpha is 0.5. A softness of 0 moves the edge to 1 and gives the whole band full
    // strength.
    const float alpha = distance <= edge ? 1.0f : 1.0f - (distance - edge) / std::max(0.0001f, soft);
    return Clamp01(alpha) * brightness;
}

void UiShiny::Modify(EffectBatch& batch) const {
    // At 0 and 1 the band lies outside the graphic, so no pass is added.
    if (brightness <= 0.0f || location <= 0.0f || location >= 1.0f) return;
    // The alpha is set per vertex and blended in between, so the four corners of a quad could miss
    // the band; the finer grid lets it show inside.
    batch.Subdivide(12);
    const Texture* texture = batch.BaseTexture();
    const Texture* silhouette = texture ? EffectBatch::Silhouette(texture) : nullptr;
    if (texture && !silhouette) silhouette = texture;  // no pixels to copy: shine over the texture itself
    const float c = std::cos(rotation * kDegreesToRadians), s = std::sin(rotation * kDegreesToRadians);
    const float extent = (std::abs(c) + std::abs(s)) * 0.5f;
    for (Vertex& v : batch.AddPass(silhouette)) {
        const Vector2 p = batch.Normalized(v.position);
        // The extent cannot be 0 here, since the absolute cosine and sine add up to at least 1.
        const float along = ((p.x - 0.5f) * c + (p.y - 0.5f) * s) / (2 * extent) + 0.5f;
        v.color = Color::White().WithAlpha(v.color.a * BandAlpha(along));
    }
}

// ---- Transition -----------------------------------------------------------------------------------

void UiTransitionEffect::Show(bool reset) {
    // Without reset the fade carries on from the present factor, so a Show during a Hide turns
    // round without a jump.
    if (reset) effectFactor = 0.0f;
    direction = 1;
    paused = false;
}

void UiTransitionEffect::Hide(bool reset) {
    if (reset) effectFactor = 1.0f;
    direction = -1;
    paused = false;
}

void UiTransitionEffect::Update() {
    if (direction == 0 || paused) return;
    const float seconds = unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // With duration 0.5 a frame of 0.1 seconds moves the factor by 0.2; a duration of 0 or less
    // goes all the way in one update.
    effectFactor += direction * (duration > 0.0f ? seconds / duration : 1.0f);
    if (effectFactor >= 1.0f || effectFactor <= 0.0f) {
        // Reaching either end clears direction, which makes further updates return at once until
        // Show or Hide sets it.
        effectFactor = Clamp01(effectFactor);
        direction = 0;
    }
}

void UiTransitionEffect::Modify(EffectBatch& batch) const {
    const float factor = Clamp01(effectFactor);
    // Fades the base alone: passes added by effects enabled earlier keep their alpha, while those
    // enabled later copy the faded one.
    for (Vertex& v : batch.BaseVertices()) v.color.a *= factor;
}

}  // namespace engine

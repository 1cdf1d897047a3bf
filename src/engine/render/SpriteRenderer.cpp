/*
 * Keeps a list of enabled sprite renderers and, for a camera, turns those it can see into textured
 * quads. Enabling or disabling a component edits the list; DrawAll sorts a copy of it, so the
 * enabling order survives from one call to the next. The list holds plain pointers and owns
 * nothing, so a component has to leave through OnDisable before it is destroyed.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {
std::vector<SpriteRenderer*> renderers;
std::vector<SpriteRenderer*> drawOrder;
}  // namespace

void SpriteRenderer::OnEnable() { renderers.push_back(this); }
void SpriteRenderer::OnDisable() { renderers.erase(std::remove(renderers.begin(), renderers.end(), this), renderers.end()); }
void SpriteRenderer::Reset() {
    renderers.clear();
    drawOrder.clear();
}

void SpriteRenderer::DrawAll(Renderer& renderer, const Camera& camera) {
    drawOrder.assign(renderers.begin(), renderers.end());
    // The stable sort keeps renderers of equal sortingOrder in list order; one that is disabled
    // and enabled again moves to the end of its group.
    std::stable_sort(drawOrder.begin(), drawOrder.end(),
                     [](SpriteRenderer* a, SpriteRenderer* b) { return a->sortingOrder < b->sortingOrder; });
    for (SpriteRenderer* item : drawOrder) {
        if (!item->sprite) continue;
        int32_t layer = item->GetGameObject().layer;
        // The range is tested first because shifting by a negative amount or by 32 and more is
        // undefined.
        if (layer < 0 || layer > 31 || (camera.cullingMask & (1u << layer)) == 0) continue;
        const Sprite& sprite = *item->sprite;
        Vector2 size = sprite.Bounds();
        Vector2 pivot = sprite.Pivot();
        Affine world = LocalToWorld(item->GetTransform());
        const Vector3 local[4] = {{-pivot.x * size.x, -pivot.y * size.y, 0.0f},
                                  {-pivot.x * size.x, (1.0f - pivot.y) * size.y, 0.0f},
                                  {(1.0f - pivot.x) * size.x, (1.0f - pivot.y) * size.y, 0.0f},
                                  {(1.0f - pivot.x) * size.x, -pivot.y * size.y, 0.0f}};
        Quad quad;
        quad.texture = sprite.GetTexture().get();
        for (int i = 0; i < 4; ++i) {
            Vector3 screen = camera.WorldToScreenPoint(world.Apply(local[i]));
            quad.corners[i] = {screen.x, screen.y};
        }
        Rect uv = sprite.UvRect();
        uv = {uv.x * item->materialScale.x + item->materialOffset.x, uv.y * item->materialScale.y + item->materialOffset.y,
              uv.width * item->materialScale.x, uv.height * item->materialScale.y};
        // A flip starts at the far edge and runs backwards: x 0.25 with width 0.5 becomes x 0.75
        // with width -0.5. The corners stay put.
        if (item->flipX) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
        if (item->flipY) uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
        quad.uv = uv;
        quad.color = item->color;
        quad.source = item->GetGameObject().InstanceID();
        renderer.DrawQuad(quad);
    }
}

}  // namespace engine

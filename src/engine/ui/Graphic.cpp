#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiNodes.h"

namespace engine {

Vector2 DrawContext::ToScreen(Vector2 local) const {
    Vector3 p = localToScreen.Apply({local.x, local.y, 0.0f});
    return {p.x, p.y};
}

void DrawContext::DrawRect(const Texture* texture, const Rect& local, const Rect& uv, Color tinted) const {
    Quad quad;
    quad.texture = texture;
    quad.corners[0] = ToScreen({local.x, local.y});
    quad.corners[1] = ToScreen({local.x, local.y + local.height});
    quad.corners[2] = ToScreen({local.x + local.width, local.y + local.height});
    quad.corners[3] = ToScreen({local.x + local.width, local.y});
    quad.uv = uv;
    quad.color = tinted.WithAlpha(tinted.a * alpha);
    quad.source = source;
    renderer.DrawQuad(quad);
}

void DrawContext::DrawCorners(const Texture* texture, const Vector2 local[4], const Vector2 uv[4], Color tinted) const {
    // Quads carry a uv rect; free-form corners go as two triangles.
    Vertex vertices[4];
    Color c = tinted.WithAlpha(tinted.a * alpha);
    for (int i = 0; i < 4; ++i) vertices[i] = {ToScreen(local[i]), uv[i], c};
    static const int32_t kIndices[6] = {0, 1, 2, 0, 2, 3};
    renderer.DrawTriangles(texture, vertices, kIndices, source);
}

RectTransform* Graphic::GetRectTransform() const { return RectTransformOf(GetGameObject()); }

Canvas* Graphic::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(); }

void Graphic::SetLayoutDirty() {
    if (auto* rect = RectTransformOf(GetGameObject())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace engine

namespace engine {

void Graphic::OnEnable() {
    UiNodes::Enter(*this, UiNodes::Role::Graphic);
    UiNodes::EnterLayout(*this);
}

void Graphic::OnDisable() {
    UiNodes::Leave(*this, UiNodes::Role::Graphic);
    UiNodes::LeaveLayout(*this);
}

void Graphic::CopyFrom(const Component& original) {
    const auto& other = static_cast<const Graphic&>(original);
    color = other.color;
    raycastTarget = other.raycastTarget;
    // A private material stays private to each copy.
    material = other.ownsMaterial ? Material::Copy(other.material) : other.material;
    ownsMaterial = other.ownsMaterial;
}

Material& Graphic::MaterialForRendering() {
    if (!ownsMaterial || !material) {
        material = Material::Copy(material);
        ownsMaterial = true;
    }
    return *material;
}

Rect Graphic::ApplyMaterial(const Rect& uv) const {
    if (!material) return uv;
    const Vector2 s = material->mainTextureScale, o = material->mainTextureOffset;
    return {uv.x * s.x + o.x, uv.y * s.y + o.y, uv.width * s.x, uv.height * s.y};
}

}  // namespace engine

/*
 * Turns the panel's flat field into a leaning picture. Refresh moves the flat field once onto a
 * canvas drawn by its own camera into a texture, sizes that texture to the visible field, and sets
 * the corner objects and standing children; Draw then paints the texture as a quad. Both go
 * through Project and Depth, so the picture, the corners and the standing children agree on where
 * a field point is seen. Draw relies on the width, length and texture left by the last Refresh and
 * paints nothing before the first one.
 */
#include "play/field/view/ControlIngamePanelPerspective.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "play/field/view/ControlIngamePanel.h"

namespace Tonvale::UI {

namespace {

// The longest field drawn when its far end never leaves the top of the screen.
constexpr float kPerspectiveLongestField = 6000.0f;

// Distance from the eye to the screen's plane at which the rect's height just fills the field of
// view. A height of 720 at 60 degrees gives 360 / tan 30° ≈ 623.5.
float PerspectiveDistance(const engine::Rect& rect, float fieldOfView) {
    const float half = fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f;
    return rect.height * 0.5f / std::tan(half);
}

}  // namespace

// The panel angle is negative, so its size is taken: 50 degrees, about 0.873 radians. A vertical
// field, or none at all, has tilt 0, which makes every depth 1 and the projection plain scaling.
float ControlIngamePanelPerspective::TiltRadians() const {
    if (!Panel || Panel->isVertical) return 0.0f;
    return std::abs(ControlIngamePanel::PanelAngle) * std::numbers::pi_v<float> / 180.0f;
}

float ControlIngamePanelPerspective::ViewScale() const {
    return Panel && Panel->isVertical ? ControlIngamePanel::VerticalScale : 1.0f;
}

float ControlIngamePanelPerspective::OffsetX() const {
    if (!Panel || !Panel->isVertical || !Panel->UI || !Panel->UI->RectViewPort) return 0.0f;
    return Panel->UI->RectViewPort->AnchoredPosition().x;
}

// With a height of 720 and a distance of 623.5, a point 1000 up the tilted field lies 766 behind
// the screen's plane. Its depth is about 2.23, so it is drawn at 1 / 2.23 of its size.
float ControlIngamePanelPerspective::Depth(const engine::Rect& rect, float h) const {
    const float distance = PerspectiveDistance(rect, FieldOfView);
    return (distance + h * ViewScale() * std::sin(TiltRadians())) / distance;
}

engine::Vector2 ControlIngamePanelPerspective::Project(const engine::Rect& rect, float x, float h) const {
    const float scale = ViewScale();
    const float tilt = TiltRadians();
    const float k = 1.0f / Depth(rect, h);
    const float centreX = rect.x + rect.width * 0.5f;
    const float centreY = rect.y + rect.height * 0.5f;
    // The view's scale (the vertical field's) is about the screen's centre.
    return {centreX + OffsetX() + x * scale * k, centreY + (rect.y - centreY + h * std::cos(tilt)) * scale * k};
}

// Solves the equation below for h. With a height of 720, 60 degrees of view and the 50-degree
// tilt, `below` is about 125 and the length about 3591; the vertical field, with no tilt, gets
// about 920.
float ControlIngamePanelPerspective::FieldLength(const engine::Rect& rect) const {
    const float scale = ViewScale();
    const float tilt = TiltRadians();
    const float distance = PerspectiveDistance(rect, FieldOfView);
    // Where the plane meets the top: (top - centre) * depth = (bottom - centre + h cos) * scale * distance.
    const float half = rect.height * 0.5f;
    const float below = scale * (distance * std::cos(tilt) - half * std::sin(tilt));
    // Zero or less means the plane's horizon is not above the screen's top, so no h solves the
    // equation, and dividing would give an infinite or negative length.
    if (below <= 0.0f) return kPerspectiveLongestField;
    return std::min(kPerspectiveLongestField, half * distance * (1.0f + scale) / below);
}

void ControlIngamePanelPerspective::Refresh() {
    engine::RectTransform* own = GetRectTransform();
    if (!own || !Panel || !Panel->UI || !Panel->UI->RectViewPort || !FlatField) return;
    const engine::Rect rect = own->Rect();
    const float width = Panel->UI->RectViewPort->Width();
    const float length = FieldLength(rect);
    // Built on the first complete refresh and then kept. Moving FlatField here takes it out of the
    // screen's own tree, so from then on it is seen through the texture.
    if (!canvasObject) {
        cameraObject = engine::GameObject::Create("FieldCamera");
        auto& camera = cameraObject->AddComponent<engine::Camera>();
        // Far from the world, drawing none of its sprites: only the field's canvas.
        cameraObject->GetTransform().SetPosition({100000.0f, 0.0f, 0.0f});
        camera.cullingMask = 0;
        camera.orthographicSize = 1.0f;
        camera.backgroundColor = engine::Color::Clear();
        canvasObject = engine::GameObject::CreateUI("FieldCanvas");
        auto& scaler = canvasObject->AddComponent<engine::CanvasScaler>();
        scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
        // Half a texture pixel per canvas unit, the same factor that sizes the texture below, so
        // the whole field fits it exactly.
        scaler.scaleFactor = TextureScale;
        auto& canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
        canvas.worldCamera = &camera;
        FlatField->SetParent(canvasObject.Get(), false);
        if (auto* flat = engine::RectTransformOf(*FlatField)) flat->Stretch();
    }
    // Rounded up so that no edge is cut off, and at least 1 so that an empty rect still gives a
    // valid texture size.
    const int32_t pixelsWide = std::max(1, static_cast<int32_t>(std::ceil(width * TextureScale)));
    const int32_t pixelsHigh = std::max(1, static_cast<int32_t>(std::ceil(length * TextureScale)));
    if (!texture || texture->Width() != pixelsWide || texture->Height() != pixelsHigh) {
        texture = engine::Texture::CreateRenderTexture(pixelsWide, pixelsHigh, "playfield");
        cameraObject->GetComponent<engine::Camera>()->targetTexture = texture;
        canvasObject->GetComponent<engine::Canvas>()->Refresh();
    }
    // Taken back from the whole pixels, so that the quad matches the texture: a width of 801 needs
    // 401 pixels and becomes 802 units.
    fieldWidth = static_cast<float>(pixelsWide) / TextureScale;
    fieldLength = static_cast<float>(pixelsHigh) / TextureScale;
    const float half = fieldWidth * 0.5f;
    const engine::Vector2 corners[4] = {Project(rect, -half, 0.0f), Project(rect, -half, fieldLength),
                                        Project(rect, half, fieldLength), Project(rect, half, 0.0f)};
    for (int i = 0; i < 4; ++i) {
        if (!Corners[i]) continue;
        // Anchored at the rect's centre, which is its pivot.
        const float centreX = rect.x + rect.width * 0.5f, centreY = rect.y + rect.height * 0.5f;
        Corners[i]->SetAnchoredPosition({corners[i].x - centreX, corners[i].y - centreY});
    }
    PlaceStanding(rect);
}

void ControlIngamePanelPerspective::StandUp(engine::RectTransform& child) {
    if (!StandingLayer) return;
    engine::Ref<engine::GameObject> frameObject = engine::GameObject::CreateUI(child.GetGameObject().name + "Standing", &StandingLayer->GetGameObject());
    engine::RectTransform* frame = engine::RectTransformOf(*frameObject);
    frame->SetAnchorMin({0.5f, 0.5f});
    frame->SetAnchorMax({0.5f, 0.5f});
    // The pivot at the bottom middle is the point that PlaceStanding scales the frame about, and
    // its placing sum depends on it.
    frame->SetPivot({0.5f, 0.0f});
    child.GetGameObject().SetParent(frameObject.Get(), false);
    standing.push_back({frame, &child});
}

void ControlIngamePanelPerspective::PlaceStanding(const engine::Rect& rect) {
    const engine::RectTransform* inner = Panel && Panel->UI ? Panel->UI->RectParent.Get() : nullptr;
    if (!inner) return;
    const engine::Vector2 size{inner->Width(), inner->Height()};
    // The inner parent stands on the flat field's bottom edge raised by its bottom offset.
    const float innerBottom = inner->OffsetMin().y;
    const float centreX = rect.x + rect.width * 0.5f, centreY = rect.y + rect.height * 0.5f;
    for (const Standing& entry : standing) {
        if (!entry.frame || !entry.child) continue;
        // The child's pivot, from the inner parent's bottom middle (its pivot), and its height on the field.
        const float above = entry.child->AnchoredPosition().y;
        const float h = innerBottom + above;
        const engine::Vector2 seen = Project(rect, 0.0f, h);
        const float scale = ViewScale() / Depth(rect, h);
        entry.frame->SetSizeDelta(size);
        entry.frame->SetLocalScale({scale, scale, 1.0f});
        // The frame's bottom goes below the seen point by the child's scaled height, so that the
        // child's pivot lands on that point. With `above` 200 and a scale of 0.5, the frame starts
        // 100 lower.
        entry.frame->SetAnchoredPosition({seen.x - centreX, seen.y - centreY - above * scale});
        entry.child->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
}

void ControlIngamePanelPerspective::LateUpdate() { Refresh(); }

// Both objects were created without a parent, so they would outlive this graphic if they were not
// destroyed here.
void ControlIngamePanelPerspective::OnDestroy() {
    if (canvasObject) engine::Destroy(canvasObject.Get());
    if (cameraObject) engine::Destroy(cameraObject.Get());
}

void ControlIngamePanelPerspective::Draw(const engine::DrawContext& context) const {
    if (!texture || fieldLength <= 0.0f) return;
    const float half = fieldWidth * 0.5f;
    const engine::Vector2 local[4] = {Project(context.rect, -half, 0.0f), Project(context.rect, -half, fieldLength),
                                      Project(context.rect, half, fieldLength), Project(context.rect, half, 0.0f)};
    engine::PerspectiveQuad quad;
    quad.texture = texture.get();
    for (int i = 0; i < 4; ++i) quad.corners[i] = context.ToScreen(local[i]);
    // The near edge lies in the screen's plane, at depth 1. The far depth lets the texture shrink
    // towards the top instead of being stretched evenly over the quad.
    const float far = Depth(context.rect, fieldLength);
    quad.depths[0] = quad.depths[3] = 1.0f;
    quad.depths[1] = quad.depths[2] = far;
    quad.color = color * Tint();
    quad.color.a *= context.alpha;
    quad.strips = Strips;
    quad.columns = Columns;
    quad.source = context.source;
    engine::DrawPerspective(context.renderer, quad);
}

}  // namespace Tonvale::UI

/*
 * Places a rectangle relative to its parent's rectangle from anchors, a pivot, a size delta and an
 * anchored position. RectIn and LocalPositionIn hold the arithmetic; Rect caches its result, and
 * setters that change the inputs announce it through RectsChanged. The other ways to set a size or
 * position, such as offsets and edge insets, are turned into those same stored fields. The utility
 * functions at the end map screen points onto the rectangle's plane and back.
 */
#include "engine/core/RectTransform.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

// For changes that can alter the size, and so the layout, as well as the position.
void RectTransform::Changed() {
    ++version;
    RectsChanged();
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::SetAnchorMin(Vector2 value) {
    if (value == anchorMin) return;
    anchorMin = value;
    Changed();
}
void RectTransform::SetAnchorMax(Vector2 value) {
    if (value == anchorMax) return;
    anchorMax = value;
    Changed();
}
void RectTransform::SetPivot(Vector2 value) {
    if (value == pivot) return;
    pivot = value;
    Changed();
}
void RectTransform::SetAnchoredPosition(Vector2 value) {
    if (value == anchoredPosition) return;
    anchoredPosition = value;
    // A move leaves the size as it was, so no layout rebuild is requested, unlike in Changed.
    ++version;
    RectsChanged();
}
void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    SetAnchoredPosition({value.x, value.y});
    SetZ(value.z);
}
void RectTransform::SetSizeDelta(Vector2 value) {
    if (value == sizeDelta) return;
    sizeDelta = value;
    Changed();
}

Vector2 RectTransform::OffsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}
Vector2 RectTransform::OffsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1.0f - pivot.x), anchoredPosition.y + sizeDelta.y * (1.0f - pivot.y)};
}

// Moves the lower corner and leaves the upper one in place. With size delta 100, pivot 0.5 and
// position 0 the offsets are -50 and 50; setting -30 gives size 80 and position 10, so the upper
// offset is still 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    // Worked out before the size changes, because OffsetMin reads sizeDelta.
    Vector2 offset = value - OffsetMin();
    SetSizeDelta(sizeDelta - offset);
    SetAnchoredPosition(anchoredPosition + Vector2{offset.x * (1.0f - pivot.x), offset.y * (1.0f - pivot.y)});
}

// The mirror case: the lower corner stays, so the position moves by the pivot's share of the
// growth.
void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - OffsetMax();
    SetSizeDelta(sizeDelta + offset);
    SetAnchoredPosition(anchoredPosition + Vector2{offset.x * pivot.x, offset.y * pivot.y});
}

void RectTransform::Stretch() {
    SetAnchorMin({0.0f, 0.0f});
    SetAnchorMax({1.0f, 1.0f});
    SetSizeDelta({0.0f, 0.0f});
    SetAnchoredPosition({0.0f, 0.0f});
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = GetGameObject().Parent();
    return parent ? RectTransformOf(*parent) : nullptr;
}

// The result is in this object's own space, with the pivot at the origin. A parent 200 wide,
// anchors 0.25 and 0.75 and size delta 10 give a width of 110; with pivot 0.5, x is -55.
engine::Rect RectTransform::RectIn(const engine::Rect& parentRect) const {
    float w = parentRect.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    float h = parentRect.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Vector3 RectTransform::LocalPositionIn(const engine::Rect& parentRect) const {
    // The reference point lies between the anchors at the pivot's fraction: for a parent from -100
    // to 100, anchors 0 and 1 and pivot 0.25, it is -100 + 200 * 0.25 = -50.
    float refX = parentRect.x + parentRect.width * Lerp(anchorMin.x, anchorMax.x, pivot.x);
    float refY = parentRect.y + parentRect.height * Lerp(anchorMin.y, anchorMax.y, pivot.y);
    return {refX + anchoredPosition.x, refY + anchoredPosition.y, z};
}

Affine RectTransform::LocalMatrixIn(const engine::Rect& parentRect) const {
    return Affine::TRS(LocalPositionIn(parentRect), LocalRotation(), LocalScale());
}

engine::Rect RectTransform::Rect() const {
    // A stale rect is rebuilt from the parent's, which refreshes itself the same way up the chain.
    // Without a RectTransform as parent, a default Rect stands in.
    if (rectVersion != RectVersion()) {
        const RectTransform* parent = ParentRect();
        rect = RectIn(parent ? parent->Rect() : engine::Rect{});
        rectVersion = RectVersion();
    }
    return rect;
}

Vector3 RectTransform::LocalPosition() const {
    const RectTransform* parent = ParentRect();
    return LocalPositionIn(parent ? parent->Rect() : engine::Rect{});
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // Taking the anchored position away from the local one leaves the reference point, so the new
    // anchored position is the distance from it.
    Vector3 reference = LocalPositionIn(ParentRect() ? ParentRect()->Rect() : engine::Rect{}) - AnchoredPosition3D();
    SetAnchoredPosition({position.x - reference.x, position.y - reference.y});
    SetZ(position.z);
}

void RectTransform::SetZ(float value) {
    if (value == z) return;
    z = value;
    // RectIn does not use z, so a change of depth does not go through Changed.
    GeometryChanged();
}

// Solves RectIn for the size delta: in a parent 200 wide with anchors 0 and 1, a size of 150 needs
// a delta of -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* parent = ParentRect();
    engine::Rect p = parent ? parent->Rect() : engine::Rect{};
    Vector2 delta = sizeDelta;
    if (axis == Axis::Horizontal) {
        delta.x = size - p.width * (anchorMax.x - anchorMin.x);
    } else {
        delta.y = size - p.height * (anchorMax.y - anchorMin.y);
    }
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.0f : 0.0f;
    Vector2 aMin = anchorMin, aMax = anchorMax, delta = sizeDelta, position = anchoredPosition;
    float& minAxis = vertical ? aMin.y : aMin.x;
    float& maxAxis = vertical ? aMax.y : aMax.x;
    // With both anchors on the one edge the parent's size drops out, so the delta is the size
    // itself. For the right edge, inset 10, size 100 and pivot 0.5 put the pivot at -10 - 50 = -60
    // from that edge.
    minAxis = maxAxis = anchor;
    (vertical ? delta.y : delta.x) = size;
    float p = vertical ? pivot.y : pivot.x;
    (vertical ? position.y : position.x) = end ? -inset - size * (1.0f - p) : inset + size * p;
    SetAnchorMin(aMin);
    SetAnchorMax(aMax);
    SetSizeDelta(delta);
    SetAnchoredPosition(position);
}

// Runs from the minimum corner up the y axis, across, and back down; the caller provides room for
// four.
void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    engine::Rect r = Rect();
    corners[0] = {r.x, r.y, 0.0f};
    corners[1] = {r.x, r.y + r.height, 0.0f};
    corners[2] = {r.x + r.width, r.y + r.height, 0.0f};
    corners[3] = {r.x + r.width, r.y, 0.0f};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    const Affine world = LocalToWorld();
    for (int i = 0; i < 4; ++i) corners[i] = world.Apply(corners[i]);
}

void RectTransform::CopyLocalFrom(const Transform& other) {
    Transform::CopyLocalFrom(other);
    auto* rect = dynamic_cast<const RectTransform*>(&other);
    // From a plain transform there are no anchors or sizes to take, so the base copy is all.
    if (!rect) return;
    // Set after the base copy: its local position was worked out in the other's parent.
    anchorMin = rect->anchorMin;
    anchorMax = rect->anchorMax;
    pivot = rect->pivot;
    sizeDelta = rect->sizeDelta;
    anchoredPosition = rect->anchoredPosition;
    z = rect->z;
    // One notice covers all the fields, which were assigned without their setters.
    Changed();
}

// Anchors, pivot, size and position are left as they are.
void RectTransform::ResetLocal() {
    SetLocalEulerAngles(Vector3::Zero());
    SetLocalScale(Vector3::One());
}

// The cast is unchecked: the original must be a RectTransform.
void RectTransform::CopyFrom(const Component& original) { CopyLocalFrom(static_cast<const RectTransform&>(original)); }

RectTransform* RectTransformOf(const GameObject& object) {
    Transform& transform = object.GetTransform();
    // The common case without a dynamic cast: this runs for every node of every layout pass.
    if (typeid(transform) == typeid(RectTransform)) return static_cast<RectTransform*>(&transform);
    // Reached by types derived from RectTransform, and by plain transforms, which give null.
    return dynamic_cast<RectTransform*>(&transform);
}

namespace RectTransformUtility {

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint) {
    // Without a camera, screen coordinates are taken as world coordinates and the ray runs along
    // z.
    Vector3 nearPoint{screenPoint.x, screenPoint.y, 0.0f};
    Vector3 farPoint{screenPoint.x, screenPoint.y, 1.0f};
    if (camera) {
        nearPoint = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, camera->nearClipPlane});
        farPoint = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, camera->farClipPlane});
    }
    // The ray meets the rect's plane (z = 0 in its local space); a rect folded to a zero scale has none.
    const Affine toWorld = LocalToWorld(rect);
    if (!toWorld.Invertible()) return false;
    Affine toLocal = toWorld.Inverse();
    Vector3 a = toLocal.Apply(nearPoint), b = toLocal.Apply(farPoint);
    float dz = b.z - a.z;
    // The ray is parallel to the plane: it misses unless it lies within it, and then the near
    // point serves.
    if (dz == 0.0f) {
        if (a.z != 0.0f) return false;
        worldPoint = nearPoint;
        return true;
    }
    // Finds where z reaches 0: from -2 to 6, t is 2 / 8 = 0.25. It is not limited to 0..1, so a
    // plane outside the two points is still hit.
    float t = -a.z / dz;
    Vector3 local = a + (b - a) * t;
    worldPoint = LocalToWorld(rect).Apply(local);
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    // The inverse exists here, since the call above fails for a matrix without one.
    Vector3 local = LocalToWorld(rect).Inverse().Apply(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    // Both the point and Rect() are measured from the pivot, so they compare directly.
    return Contains(rect.Rect(), local);
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

}  // namespace RectTransformUtility

}  // namespace engine

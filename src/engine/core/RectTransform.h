#pragma once

#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/render/Affine.h"

namespace engine {

class Camera;

// A transform that places a rectangle inside its parent's rectangle: anchors (fractions of the
// parent's rect), a pivot (a fraction of its own rect), an anchored position (pivot relative to the
// anchors' reference point) and a size delta (size beyond the anchors' span). Local position,
// rotation (Euler angles as given, past 360 kept) and scale (negative kept) come from Transform.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 value);
    Vector3 AnchoredPosition3D() const { return {anchoredPosition.x, anchoredPosition.y, z}; }
    void SetAnchoredPosition3D(Vector3 value);
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);
    // Lower left and upper right corners relative to the anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);
    // Anchors at the parent's corners and offsets zero: fills the parent.
    void Stretch();

    // The rectangle in local space, relative to the pivot.
    engine::Rect Rect() const;
    float Width() const { return Rect().width; }
    float Height() const { return Rect().height; }
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;
    // From another rect transform: anchors, pivot, size and anchored position as they are.
    void CopyLocalFrom(const Transform& other) override;
    // Scale 1 and no rotation; anchors, size and anchored position stay as built, as a UI copy keeps
    // its template's placement in its new parent.
    void ResetLocal() override;

    // Corners in local or world space: bottom left, top left, top right, bottom right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;
    // The parent's rect transform, when the parent has one.
    RectTransform* ParentRect() const;

    // Geometry from a parent rect already known, for walks down the tree.
    engine::Rect RectIn(const engine::Rect& parentRect) const;
    Vector3 LocalPositionIn(const engine::Rect& parentRect) const;
    Affine LocalMatrixIn(const engine::Rect& parentRect) const;

    // Grows on every change of this rect's own fields; layouts compare it.
    uint32_t Version() const { return version; }

protected:
    void CopyFrom(const Component& original) override;

private:
    void Changed();
    void SetZ(float value);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
    float z = 0.0f;
    uint32_t version = 0;
    mutable engine::Rect rect;
    mutable uint64_t rectVersion = 0;
};

// The placement of any transform in world space (Transform::LocalToWorld).
inline Affine LocalToWorld(const Transform& transform) { return transform.LocalToWorld(); }
// The rect transform of an object, if it has one.
RectTransform* RectTransformOf(const GameObject& object);

// Conversions between screen pixels and rectangles. A null camera means an overlay canvas, whose
// world space is the screen's pixels.
namespace RectTransformUtility {
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint);
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
}  // namespace RectTransformUtility

}  // namespace engine

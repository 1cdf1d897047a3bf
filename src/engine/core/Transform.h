#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/Affine.h"
#include "engine/render/Vector.h"

namespace engine {

// Placement of a game object relative to its parent. Every object has exactly one, as its first component.
// Euler angles are kept as given (past 360, negative), the rotation follows from them.
class Transform : public Component {
public:
    // Virtual: a rect transform derives its local position from its anchors and its parent's rect.
    virtual Vector3 LocalPosition() const { return localPosition; }
    virtual void SetLocalPosition(Vector3 position) {
        if (position == localPosition) return;
        localPosition = position;
        GeometryChanged();
    }
    Vector3 LocalEulerAngles() const { return localEuler; }
    void SetLocalEulerAngles(Vector3 degrees);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 scale) {
        if (scale == localScale) return;
        localScale = scale;
        GeometryChanged();
    }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    // The product of the scales up the tree (exact without rotated non-uniform parents).
    Vector3 LossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Back to local position 0, scale 1 and no rotation.
    virtual void ResetLocal();
    // Copies the local placement of another transform (a rect transform also its anchors and size).
    virtual void CopyLocalFrom(const Transform& other);

    Transform* Parent() const;

    // The placement in world space, walking up to the root once.
    Affine LocalToWorld() const;

    // Grows with every change of any transform's placement, any rect's fields, any object's parent, the
    // order of any children or any object's activation: what is worked out from the tree's geometry and
    // layout holds while it stays the same.
    static uint64_t GeometryVersion() { return geometryVersion; }
    static void GeometryChanged() { ++geometryVersion; }
    // Grows with the changes that can move or resize a rect or change what a layout group holds: any
    // rect's fields, any object's parent, the order of any children or any object's activation. A
    // rotation, a scale or a plain transform's move leaves it, so rects and layouts moving nowhere
    // are not worked out again while a figure or a picture animates.
    static uint64_t RectVersion() { return rectTreeVersion; }
    static void RectsChanged() {
        ++rectTreeVersion;
        ++geometryVersion;
    }

protected:
    void CopyFrom(const Component& original) override;

private:
    Vector3 localPosition;
    Vector3 localEuler;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();

    static inline uint64_t geometryVersion = 1;
    static inline uint64_t rectTreeVersion = 1;
};

}  // namespace engine

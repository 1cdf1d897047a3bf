/*
 * Computes world placement from local values by recursing through the parents on every call, with
 * nothing cached here. World setters convert into the parent's space and then use the local
 * setters. Changes raise the geometry version, which tells holders of derived results to work them
 * out again.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    // Compares the angles as given, so going from 10 to 370 degrees is stored as a change although
    // the orientation is the same.
    if (degrees == localEuler) return;
    localEuler = degrees;
    localRotation = Quaternion::Euler(degrees);
    GeometryChanged();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation == localRotation) return;
    localRotation = rotation;
    // Angles are derived from the rotation here, so a turn past 360 given earlier is not kept.
    localEuler = rotation.EulerAngles();
    GeometryChanged();
}

Transform* Transform::Parent() const {
    GameObject* parent = GetGameObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* parent = Parent();
    // Undoing the parent's rotation on the left makes Rotation(), which multiplies parent by
    // local, give `world` again.
    SetLocalRotation(parent ? parent->Rotation().Inverse() * world : world);
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? Vector3::Scale(parent->LossyScale(), localScale) : localScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move. Unrotated, with scale 2 and position 5, a local x of 1
    // becomes 7 in the parent.
    Vector3 inParent = LocalPosition() + localRotation * Vector3::Scale(localScale, local);
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = Parent();
    // Undoes TransformPoint in reverse, outermost parent first: 7 less position 5 is 2, and
    // divided by scale 2 is 1.
    Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return Vector3::InverseScale(localRotation.Inverse() * (inParent - LocalPosition()), localScale);
}

void Transform::ResetLocal() {
    // Goes through the virtual setter, because a derived transform may work out its position
    // differently; the other fields are written directly and announced once below.
    SetLocalPosition(Vector3::Zero());
    localEuler = Vector3::Zero();
    localRotation = Quaternion::Identity();
    localScale = Vector3::One();
    GeometryChanged();
}

void Transform::CopyLocalFrom(const Transform& other) {
    SetLocalPosition(other.LocalPosition());
    localEuler = other.localEuler;
    localRotation = other.localRotation;
    localScale = other.localScale;
    GeometryChanged();
}

Affine Transform::LocalToWorld() const {
    Affine local = Affine::TRS(LocalPosition(), localRotation, localScale);
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorld() * local : local;
}

void Transform::CopyFrom(const Component& original) {
    // The cast is unchecked: `original` must be a Transform.
    CopyLocalFrom(static_cast<const Transform&>(original));
}

}  // namespace engine

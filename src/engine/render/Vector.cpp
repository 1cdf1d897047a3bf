/*
 * Converts between Euler angles in degrees and quaternions, and rotates vectors by them. Euler and
 * EulerAngles share one rotation order, so a change to either needs the same change in the other.
 */
#include "engine/render/Vector.h"

#include <numbers>

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float NormalizeDegrees(float degrees) {
    float result = std::fmod(degrees, 360.0f);
    if (result < 0.0f) result += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which would break the [0, 360)
    // range; it becomes 0.
    if (result >= 360.0f) result -= 360.0f;
    return result;
}

// The axis must have length 1 for the result to be a unit quaternion.
Quaternion AxisAngle(float ax, float ay, float az, float radians) {
    float s = std::sin(radians * 0.5f);
    return {ax * s, ay * s, az * s, std::cos(radians * 0.5f)};
}
}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    Quaternion qx = AxisAngle(1, 0, 0, degrees.x * kDegToRad);
    Quaternion qy = AxisAngle(0, 1, 0, degrees.y * kDegToRad);
    Quaternion qz = AxisAngle(0, 0, 1, degrees.z * kDegToRad);
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of qy * qx * qz: pitch from the rotated up axis, the others from the matrix terms.
    float sinX = 2.0f * (w * x - y * z);
    float ex;
    float ey;
    float ez;
    // Near a pitch of 90 degrees up or down, y and z turn about the same axis, so the whole turn
    // goes to y and z is 0. The branch also keeps a rounded value above 1 out of asin.
    if (std::fabs(sinX) >= 0.9999f) {
        ex = std::copysign(std::numbers::pi_v<float> / 2.0f, sinX);
        ey = 2.0f * std::atan2(y, w);
        ez = 0.0f;
    } else {
        ex = std::asin(sinX);
        ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    }
    return {NormalizeDegrees(ex * kRadToDeg), NormalizeDegrees(ey * kRadToDeg), NormalizeDegrees(ez * kRadToDeg)};
}

// Applies the rotation matrix written out from the quaternion, which must have unit length or the
// vector is distorted.
Vector3 operator*(Quaternion q, Vector3 v) {
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
}

}  // namespace engine

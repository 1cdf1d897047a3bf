/*
 * Builds, chains and inverts affine maps, and measures a mapped rect. TRS turns a position,
 * rotation and scale into a matrix and offset, which operator* and Inverse then work on as plain
 * numbers. Both keep the result in a form that Apply can use directly.
 */
#include "engine/render/Affine.h"

#include <algorithm>

namespace engine {

Affine Affine::TRS(Vector3 translation, Quaternion q, Vector3 s) {
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Affine a;
    // Each column is a rotated axis times its scale, so scale acts before rotation. The formula
    // expects a unit quaternion. With z = w = 0.7071, zz and wz are 1, and the x axis turns to +y.
    a.m[0][0] = (1.0f - (yy + zz)) * s.x;
    a.m[0][1] = (xy - wz) * s.y;
    a.m[0][2] = (xz + wy) * s.z;
    a.m[1][0] = (xy + wz) * s.x;
    a.m[1][1] = (1.0f - (xx + zz)) * s.y;
    a.m[1][2] = (yz - wx) * s.z;
    a.m[2][0] = (xz - wy) * s.x;
    a.m[2][1] = (yz + wx) * s.y;
    a.m[2][2] = (1.0f - (xx + yy)) * s.z;
    a.t = translation;
    return a;
}

Rect MappedBounds(const Affine& map, const Vector3 (&corners)[4]) {
    // Starting from a real corner keeps the bounds right wherever the rect lies, and a mirroring
    // map still gives no negative size.
    Vector3 first = map.Apply(corners[0]);
    float x0 = first.x, y0 = first.y, x1 = first.x, y1 = first.y;
    for (int i = 1; i < 4; ++i) {
        Vector3 p = map.Apply(corners[i]);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    // The right-hand map applies first: its offset goes through this whole map, so order matters.
    r.t = Apply(o.t);
    return r;
}

Affine Affine::Inverse() const {
    const float det = Determinant();
    Affine r;
    // Only an exact zero counts as singular, the same test as Invertible().
    if (det == 0.0f) {
        for (auto& row : r.m)
            for (float& v : row) v = 0.0f;
        return r;
    }
    float inv = 1.0f / det;
    r.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * inv;
    r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv;
    r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
    r.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * inv;
    r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
    r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv;
    r.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * inv;
    r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv;
    r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
    Vector3 nt = {r.m[0][0] * t.x + r.m[0][1] * t.y + r.m[0][2] * t.z, r.m[1][0] * t.x + r.m[1][1] * t.y + r.m[1][2] * t.z,
                  r.m[2][0] * t.x + r.m[2][1] * t.y + r.m[2][2] * t.z};
    // Undoes the offset after the inverse matrix: scale 2 with offset 4 gives 0.5 and -2, so 4
    // maps back to 0.
    r.t = -nt;
    return r;
}

}  // namespace engine

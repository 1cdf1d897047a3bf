#pragma once

#include "engine/render/Vector.h"

namespace engine {

// A linear map plus a translation: the placement of a transform in world space, composed top-down
// when a whole tree is walked so that no node walks up to its root.
struct Affine {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // row-major
    Vector3 t;

    static Affine TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
    Vector3 Apply(Vector3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + t.x, m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + t.y,
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + t.z};
    }
    Affine operator*(const Affine& o) const;
    // The inverse map; a singular map (a zero scale) gives zero where it cannot invert.
    Affine Inverse() const;
    // Whether the map can be inverted: a zero scale folds a rect to a line or a point, which covers no
    // point of the screen.
    bool Invertible() const { return Determinant() != 0.0f; }
    float Determinant() const {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    }
};

// The axis-aligned bounds (x and y) of four points after a map: a rect's corners on the screen.
Rect MappedBounds(const Affine& map, const Vector3 (&corners)[4]);

}  // namespace engine

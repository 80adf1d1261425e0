/*
 * Builds and combines transforms whose translation sits in the last column. In a * b, b acts on
 * the point first, so a parent's matrix goes on the left.
 */
#include "engine/Matrix4x4.h"

namespace engine {

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 r;
    r.m = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
    // Each scaled axis, once rotated, becomes a column. With scale (2, 1, 1), no rotation and
    // translation (5, 0, 0), the point (1, 0, 0) lands at (7, 0, 0).
    Vector3 axes[3] = {rotation * Vector3{scale.x, 0, 0}, rotation * Vector3{0, scale.y, 0},
                       rotation * Vector3{0, 0, scale.z}};
    Matrix4x4 r = identity();
    for (int column = 0; column < 3; ++column) {
        r.m[0 * 4 + column] = axes[column].x;
        r.m[1 * 4 + column] = axes[column].y;
        r.m[2 * 4 + column] = axes[column].z;
    }
    r.m[3] = translation.x;
    r.m[7] = translation.y;
    r.m[11] = translation.z;
    return r;
}

// Leaves out the bottom row and does no perspective divide, so it suits matrices whose last row is
// 0, 0, 0, 1, as TRS makes them.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
            m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]};
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += m[row * 4 + k] * o.m[k * 4 + column];
            r.m[row * 4 + column] = sum;
        }
    }
    return r;
}

}  // namespace engine

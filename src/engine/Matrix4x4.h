#pragma once

#include <array>

#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace engine {

/// A 4 × 4 transform matrix, row-major: m[row * 4 + column]; points are column vectors.
struct Matrix4x4 {
    std::array<float, 16> m{};

    static Matrix4x4 identity();
    /// Scale, then rotate, then translate.
    static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);

    bool isIdentity() const { return *this == identity(); }
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    Matrix4x4 operator*(const Matrix4x4& o) const;
    bool operator==(const Matrix4x4&) const = default;
};

}  // namespace engine

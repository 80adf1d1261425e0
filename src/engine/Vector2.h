/*
 * Gives a two-component float vector, passed and returned by value. Lengths, distances and
 * equality build on sqrMagnitude, and the compound operators on the plain ones, so a change to one
 * of those carries through. Default construction gives zero.
 */
#pragma once

#include <cmath>
#include <string>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }

    // Needs no square root, so it is the cheaper choice for comparing lengths.
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// A unit-length copy (zero for a near-zero vector); this vector is not changed.
    [[nodiscard]] Vector2 normalized() const {
        float m = magnitude();
        // The threshold avoids dividing by a length near zero: (3, 4) gives (0.6, 0.8), while (0,
        // 0) stays zero.
        return m > 1e-5f ? Vector2{x / m, y / m} : zero();
    }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    /// t is clamped to 0..1.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // Component by component: (2, 3) and (4, 5) give (8, 15).
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // s must not be zero if the result is to stay finite.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }

    /// Two vectors are equal when their squared distance is below 1e-10.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    // Shares the tolerance of ==, so nearly equal vectors do not count as different.
    bool operator!=(Vector2 o) const { return !(*this == o); }

    std::string ToString() const;
};

inline constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

}  // namespace engine

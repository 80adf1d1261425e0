#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

/// Scalar helpers with the engine's usual names and semantics.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = 1.17549435e-38f;

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    /// Stored values may sit at the ends of the range; arithmetic on them stops there.
    static int SaturatingAdd(int a, int b) {
        const long long sum = static_cast<long long>(a) + b;
        return static_cast<int>(sum < INT_MIN ? INT_MIN : (sum > INT_MAX ? INT_MAX : sum));
    }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    /// t is clamped to 0..1; LerpUnclamped extrapolates.
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    /// The moved value; current itself is not changed.
    [[nodiscard]] static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta)
            return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    /// Relative tolerance comparison, as the engine's Approximately.
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    /// Wraps an angle in degrees into (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f)
            delta -= 360.0f;
        return delta;
    }
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
};

}  // namespace engine

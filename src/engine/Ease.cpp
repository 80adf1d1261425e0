#include "engine/Ease.h"

#include <cmath>

#include "engine/Mathf.h"

namespace engine {

namespace {

constexpr float kBack = 1.70158f;
// Period of the elastic oscillation, as a fraction of the duration; the two-sided curve swings slower.
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;

float InPower(float t, int power) {
    float value = 1.0f;
    for (int i = 0; i < power; ++i)
        value *= t;
    return value;
}

float InExpo(float t) {
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
}

float InCirc(float t) {
    return 1.0f - std::sqrt(1.0f - t * t);
}

float InBack(float t, float overshoot) {
    return t * t * ((overshoot + 1.0f) * t - overshoot);
}

// A growing oscillation that reaches 1 at the end.
float InElastic(float t, float period) {
    if (t <= 0.0f || t >= 1.0f)
        return t <= 0.0f ? 0.0f : 1.0f;
    float shift = period / 4.0f;
    return -std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.0f - shift) * 2.0f * Mathf::PI / period);
}

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// Each family is defined by its "in" curve; "out" is its mirror and "in-out" joins the two halves.
template <typename In>
float Out(In in, float t) {
    return 1.0f - in(1.0f - t);
}
template <typename In>
float InOut(In in, float t) {
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

template <typename In>
float Family(In in, int variant, float t) {
    switch (variant) {
        case 0:
            return in(t);
        case 1:
            return Out(in, t);
        default:
            return InOut(in, t);
    }
}

}  // namespace

float EaseValue(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    if (ease == Ease::Linear)
        return t;
    int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    int family = index / 3;
    int variant = index % 3;
    switch (family) {
        case 0:
            return Family([](float x) { return 1.0f - std::cos(x * Mathf::PI / 2.0f); }, variant, t);
        case 1:
        case 2:
        case 3:
        case 4:
            return Family([family](float x) { return InPower(x, family + 1); }, variant, t);
        case 5:
            return Family(InExpo, variant, t);
        case 6:
            return Family(InCirc, variant, t);
        case 7: {
            // The two-sided back curve overshoots by a wider margin, as is usual for it.
            float overshoot = variant == 2 ? kBack * 1.525f : kBack;
            return Family([overshoot](float x) { return InBack(x, overshoot); }, variant, t);
        }
        case 8: {
            float period = variant == 2 ? kElasticInOutPeriod : kElasticPeriod;
            return Family([period](float x) { return InElastic(x, period); }, variant, t);
        }
        default:
            return Family(InBounce, variant, t);
    }
}

}  // namespace engine

#pragma once

namespace engine {

/// The named easing curves a tween can follow.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The curve a tween follows unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Eased progress for t in [0, 1]: 0 at 0 and 1 at 1; Back and Elastic overshoot in between.
/// t outside [0, 1] is clamped.
float EaseValue(Ease ease, float t);

}  // namespace engine

/*
 * Samples a track by holding the first and last values outside its keys and blending the two
 * neighbouring keys inside; the binary search needs the keys sorted by time.
 */
#include "engine/AnimationClip.h"

#include <algorithm>

namespace engine {

float AnimationClip::Track::Evaluate(float time) const {
    if (keys.empty())
        return 0.0f;
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (property == Property::Active)
        return a.value;
    float span = b.time - a.time;
    // Keys (0, 0) and (2, 10) give 2.5 at time 0.5.
    return span > 0.0f ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
}

}  // namespace engine

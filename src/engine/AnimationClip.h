#pragma once

#include <string>
#include <vector>

namespace engine {

/// A keyframed animation of the object that plays it and of its descendants (by path "a/b").
struct AnimationClip {
    enum class Property { PositionX, PositionY, PositionZ, ScaleX, ScaleY, ScaleZ, RotationZ, Alpha, Active };
    struct Keyframe {
        float time = 0.0f;
        float value = 0.0f;
    };
    /// Values between keys are linear; Active takes the last key at or before the time (non-zero is active).
    struct Track {
        std::string path;
        Property property = Property::PositionX;
        std::vector<Keyframe> keys;

        float Evaluate(float time) const;
    };
    /// Calls the method of that name registered by the object's behaviours when playback passes time.
    struct Event {
        float time = 0.0f;
        std::string function;
    };

    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

}  // namespace engine

#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Behaviour.h"

namespace engine {

/// Plays named states, one clip each, at speed times the frame time. The first state added is the
/// default: it starts on every activation. The pose found before the first playback is remembered, and
/// Rebind puts it back and restarts the default state.
class Animator : public Behaviour {
  public:
    /// The clip's name becomes the state's name.
    void AddState(AnimationClip clip);
    /// Unknown states are logged as errors and leave playback unchanged.
    bool Play(const std::string& state, float normalizedTime = 0.0f);
    void Rebind();

    /// Multiplies the frame time; 0 holds the pose, negative values are not supported.
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    const std::string& currentState() const;
    /// Playback position in clip lengths: 0 at the start, 1 at the end (keeps counting while looping).
    float normalizedTime() const;
    bool HasState(const std::string& state) const;

    /// Advances playback by dt seconds of clip time (the frame driver passes deltaTime times speed).
    void Step(float dt);

    void OnEnable() override;
    void Update() override;

  private:
    using PoseKey = std::pair<std::string, AnimationClip::Property>;

    const AnimationClip* clip() const;
    void CaptureInitialPose();
    void Apply(float time);
    void FireEvents(float from, float to);
    float Read(const PoseKey& key) const;
    void Write(const PoseKey& key, float value);

    std::vector<AnimationClip> states_;
    int current_ = -1;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    bool poseCaptured_ = false;
    std::map<PoseKey, float> initialPose_;
};

}  // namespace engine

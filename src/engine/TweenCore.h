#pragma once

#include <cstdint>
#include <functional>

#include "engine/Ease.h"
#include "engine/Ref.h"

namespace engine {

/// How the loops of a tween follow each other: each from the start, back and forth,
/// or each continuing from where the previous one ended.
enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

namespace detail {

/// Timing, easing, loops, liveness and the completion callback of one running tween.
/// The value it drives belongs to the subclass, which reads its start when the tween begins
/// (after any delay) and writes the value for each eased fraction.
class TweenCore {
  public:
    TweenCore(Object* target, float duration);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    void SetEase(Ease ease) { ease_ = ease; }
    void SetDelay(float seconds);
    void SetLoops(int count, LoopType type);
    void SetOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
    void SetOwner(Object& owner) {
        owner_ = Ref<Object>(owner);
        hasOwner_ = true;
    }
    void SetPaused(bool paused) { paused_ = paused; }

    /// Called once when the tween is handed to its manager: a zero-length tween takes its end value here;
    /// its callback follows on the next step.
    void Launch();
    /// Moves the tween on by dt seconds of game time; completes it (and calls back) when its time is up.
    void Advance(float dt);
    /// Ends the tween where it is, without calling back.
    void Kill() { done_ = true; }

    bool done() const { return done_; }
    bool paused() const { return paused_; }
    bool IsOn(const Object& target) const { return hasTarget_ && target_.get() == &target; }

  protected:
    /// Reads the start value and works out the change to the end value.
    virtual void Begin() = 0;
    /// Writes start + change × (eased + wholeChanges); wholeChanges counts finished incremental loops.
    virtual void Apply(float eased, int wholeChanges) = 0;

  private:
    bool Alive() const;
    bool Endless() const { return loops_ < 0; }
    void ApplyLoop(std::int64_t loop, float fraction);
    void Complete();

    Ref<Object> target_;
    bool hasTarget_;
    Ref<Object> owner_;
    bool hasOwner_ = false;
    float duration_;
    float delay_ = 0.0f;
    Ease ease_ = kDefaultEase;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    std::function<void()> onComplete_;
    std::int64_t createdFrame_;
    double elapsed_ = 0.0;
    bool begun_ = false;
    bool appliedAtOnce_ = false;
    bool paused_ = false;
    bool done_ = false;
};

}  // namespace detail
}  // namespace engine

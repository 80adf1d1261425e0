/*
 * Keeps the clock of one tween and turns elapsed time into a loop number and an eased fraction for
 * the subclass to write. Advance checks liveness, pause and delay in that order, calls Begin once,
 * then applies the value until Complete ends the tween.
 */
#include "engine/TweenCore.h"

#include <cmath>

#include "engine/Time.h"

namespace engine::detail {

namespace {
// An object marked for destruction counts as gone, even before it is freed.
bool Gone(const Ref<Object>& ref) {
    return !ref || ref->IsDestroyPending();
}
}  // namespace

// hasTarget_ tells a tween that never had a target from one whose target died.
TweenCore::TweenCore(Object* target, float duration)
    : target_(target),
      hasTarget_(target != nullptr),
      duration_(duration),
      createdFrame_(Time::frameCount()) {}

void TweenCore::SetDelay(float seconds) {
    delay_ = seconds > 0.0f ? seconds : 0.0f;
    if (appliedAtOnce_ && delay_ > 0.0f) {
        // Delayed after all: put the start value back and begin again once the delay is over.
        Apply(0.0f, 0);
        // With both flags cleared, Advance reads the start again after the delay and then applies
        // the end.
        appliedAtOnce_ = false;
        begun_ = false;
    }
}

void TweenCore::SetLoops(int count, LoopType type) {
    // −5 becomes −1, 0 becomes 1, 3 stays 3.
    loops_ = count < 0 ? -1 : (count == 0 ? 1 : count);
    loopType_ = type;
}

bool TweenCore::Alive() const {
    return !(hasTarget_ && Gone(target_)) && !(hasOwner_ && Gone(owner_));
}

void TweenCore::Launch() {
    if (duration_ > 0.0f || !Alive())
        return;
    Begin();
    begun_ = true;
    ApplyLoop(0, 1.0f);
    appliedAtOnce_ = true;
}

void TweenCore::Advance(float dt) {
    if (done_)
        return;
    // Checked before the pause, so a paused tween with a dead target still ends.
    if (!Alive()) {
        done_ = true;
        return;
    }
    if (paused_)
        return;
    // The frame a tween is made in has already partly gone by; its time starts with the next frame.
    if (Time::frameCount() > createdFrame_)
        elapsed_ += dt;
    if (elapsed_ < delay_)
        return;
    if (!begun_) {
        Begin();
        begun_ = true;
    }
    double played = elapsed_ - delay_;
    if (duration_ <= 0.0f) {
        if (!appliedAtOnce_)
            ApplyLoop(0, 1.0f);
        Complete();
        return;
    }
    if (!Endless() && played >= static_cast<double>(duration_) * loops_) {
        // Writes the exact end, however far the frame overshot.
        ApplyLoop(loops_ - 1, 1.0f);
        Complete();
        return;
    }
    // With duration 0.5 and 1.2 played, the ratio 2.4 gives loop 2, fraction 0.4.
    auto loop = static_cast<std::int64_t>(std::floor(played / duration_));
    ApplyLoop(loop, static_cast<float>(played / duration_ - static_cast<double>(loop)));
}

void TweenCore::ApplyLoop(std::int64_t loop, float fraction) {
    switch (loopType_) {
        case LoopType::Restart:
            Apply(EaseValue(ease_, fraction), 0);
            break;
        case LoopType::Yoyo:
            // Odd loops play the forward loop backwards in time.
            Apply(EaseValue(ease_, loop % 2 == 1 ? 1.0f - fraction : fraction), 0);
            break;
        case LoopType::Incremental:
            Apply(EaseValue(ease_, fraction), static_cast<int>(loop));
            break;
    }
}

void TweenCore::Complete() {
    // Set before the callback, so handle calls made inside it do nothing.
    done_ = true;
    auto callback = std::move(onComplete_);
    if (callback)
        callback();
}

}  // namespace engine::detail

/*
 * Makes tweens for transforms and hands out weak handles to them. Each factory wraps the property
 * in a getter and a setter; Start gives the core to the current world's TweenManager, which shares
 * ownership and steps it. Calls on a handle go through With, so they have no effect once the core
 * is done or gone. The static calls by target go to the manager instead.
 */
#include "engine/Tween.h"

#include "engine/Mathf.h"
#include "engine/TweenManager.h"

namespace engine {

// The returned handle is weak, so without Add the core would die here. Launch runs before the
// caller can chain anything: a zero-length tween has written its end value by then, but its
// callback waits for the next step, so OnComplete can still be attached.
Tween Tween::Start(std::shared_ptr<detail::TweenCore> core) {
    TweenManager::Current().Add(core);
    core->Launch();
    return Tween(core);
}

// The lambdas hold a bare reference; passing &target as the tween's target is what makes Advance
// stop before using them on a destroyed transform.
Tween Tween::Move(Transform& target, Vector3 position, float duration) {
    return Start(detail::MakeTweenTo<Vector3>(
        &target, duration, [&target] { return target.position(); },
        [&target](Vector3 p) { target.SetPosition(p); }, position));
}

Tween Tween::LocalMove(Transform& target, Vector3 localPosition, float duration) {
    return Start(detail::MakeTweenTo<Vector3>(
        &target, duration, [&target] { return target.localPosition(); },
        [&target](Vector3 p) { target.SetLocalPosition(p); }, localPosition));
}

Tween Tween::LocalMoveX(Transform& target, float localX, float duration) {
    return Start(detail::MakeTweenTo<float>(
        &target, duration, [&target] { return target.localPosition().x; },
        [&target](float x) {
            // Read afresh at each step, so changes other code makes to y and z meanwhile are kept.
            Vector3 p = target.localPosition();
            p.x = x;
            target.SetLocalPosition(p);
        },
        localX));
}

Tween Tween::Scale(Transform& target, Vector3 localScale, float duration) {
    return Start(detail::MakeTweenTo<Vector3>(
        &target, duration, [&target] { return target.localScale(); },
        [&target](Vector3 s) { target.SetLocalScale(s); }, localScale));
}

Tween Tween::Rotate(Transform& target, Vector3 eulerDegrees, float duration, RotateMode mode) {
    // Runs when the tween begins. In Fast mode a start of 350 and a target of 10 give a delta of
    // 20, so the end is 370 and the turn is 20 degrees forward, not 340 back.
    auto end = [eulerDegrees, mode](Vector3 start) {
        if (mode == RotateMode::Unwrapped)
            return eulerDegrees;
        return start + Vector3{Mathf::DeltaAngle(start.x, eulerDegrees.x),
                               Mathf::DeltaAngle(start.y, eulerDegrees.y),
                               Mathf::DeltaAngle(start.z, eulerDegrees.z)};
    };
    // MakeTweenTo takes only a fixed end; this one depends on the start, so the rule is passed on
    // directly.
    return Start(std::make_shared<detail::TweenValue<Vector3>>(
        &target, duration, [&target] { return target.eulerAngles(); },
        [&target](Vector3 e) { target.SetEulerAngles(e); }, end));
}

// The locked pointer keeps the core alive during the call. The handle is returned even when
// nothing was applied, so a chain can go on.
template <typename Call>
Tween& Tween::With(Call call) {
    if (auto core = core_.lock(); core && !core->done())
        call(*core);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    return With([ease](detail::TweenCore& core) { core.SetEase(ease); });
}

Tween& Tween::SetDelay(float seconds) {
    return With([seconds](detail::TweenCore& core) { core.SetDelay(seconds); });
}

Tween& Tween::SetLoops(int count, LoopType type) {
    return With([count, type](detail::TweenCore& core) { core.SetLoops(count, type); });
}

// A later callback replaces an earlier one; on a finished tween it is dropped uncalled.
Tween& Tween::OnComplete(std::function<void()> callback) {
    return With([&callback](detail::TweenCore& core) { core.SetOnComplete(std::move(callback)); });
}

Tween& Tween::SetOwner(Object& owner) {
    return With([&owner](detail::TweenCore& core) { core.SetOwner(owner); });
}

void Tween::Kill() {
    With([](detail::TweenCore& core) { core.Kill(); });
}

void Tween::Pause() {
    With([](detail::TweenCore& core) { core.SetPaused(true); });
}

void Tween::Play() {
    With([](detail::TweenCore& core) { core.SetPaused(false); });
}

bool Tween::IsActive() const {
    auto core = core_.lock();
    return core && !core->done();
}

// Also true while a delay runs down.
bool Tween::IsPlaying() const {
    auto core = core_.lock();
    return core && !core->done() && !core->paused();
}

// Matches by address: a tween made on a Transform is not found through its GameObject, nor one
// that merely has the object as owner.
int Tween::Kill(const Object& target) {
    return TweenManager::Current().Kill(target);
}
int Tween::Pause(const Object& target) {
    return TweenManager::Current().Pause(target);
}
int Tween::Play(const Object& target) {
    return TweenManager::Current().Play(target);
}
int Tween::CountOf(const Object& target) {
    return TweenManager::Current().CountOf(target);
}

}  // namespace engine

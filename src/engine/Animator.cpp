/*
 * Poses an object and its descendants by writing sampled track values into their transforms,
 * colours and active flags. Each frame Update scales the frame time, Step advances the position,
 * Apply writes the pose and FireEvents then sends the events passed on the way. Read and Write map
 * the same properties in opposite directions, so a property added to one needs its counterpart in
 * the other. The pose has to be captured through Read before the first Apply, or Rebind would
 * restore animated values.
 */
#include "engine/Animator.h"

#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

namespace engine {

namespace {

// An empty path means the animator's own object.
Transform* Resolve(Transform& root, const std::string& path) {
    return path.empty() ? &root : root.Find(path);
}

Vector3 WithComponent(Vector3 v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    return v;
}

float AxisOf(Vector3 v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

}  // namespace

void Animator::AddState(AnimationClip clip) {
    states_.push_back(std::move(clip));
    // The new clip may animate properties not seen before, so the next capture has to look through
    // the tracks again.
    poseCaptured_ = false;
    if (current_ < 0)
        current_ = 0;
}

bool Animator::HasState(const std::string& state) const {
    for (const AnimationClip& c : states_) {
        if (c.name == state)
            return true;
    }
    return false;
}

bool Animator::Play(const std::string& state, float normalizedTime) {
    // With duplicate names the first state added wins.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name != state)
            continue;
        CaptureInitialPose();
        current_ = static_cast<int>(i);
        // Playback jumps here and poses at once; events before this position are not sent.
        time_ = normalizedTime * states_[i].length;
        Apply(time_);
        return true;
    }
    Debug::LogError("Animator on \"" + gameObject().name() + "\" has no state \"" + state + "\"");
    return false;
}

void Animator::Rebind() {
    // If nothing has played yet, this records the present pose, so the writes below leave it as it
    // is.
    CaptureInitialPose();
    for (const auto& [key, value] : initialPose_)
        Write(key, value);
    // Only the position is reset here; the default clip's own values are written by the next Step
    // or OnEnable.
    current_ = states_.empty() ? -1 : 0;
    time_ = 0.0f;
}

const std::string& Animator::currentState() const {
    // Static, so the returned reference stays valid when there is no clip.
    static const std::string none;
    return clip() ? clip()->name : none;
}

float Animator::normalizedTime() const {
    const AnimationClip* c = clip();
    return c && c->length > 0.0f ? time_ / c->length : 0.0f;
}

// The pointer leads into states_, so it must not be kept across AddState, which may move the
// clips.
const AnimationClip* Animator::clip() const {
    return current_ >= 0 && current_ < static_cast<int>(states_.size())
               ? &states_[static_cast<std::size_t>(current_)]
               : nullptr;
}

void Animator::OnEnable() {
    CaptureInitialPose();
    if (states_.empty())
        return;
    current_ = 0;
    time_ = 0.0f;
    Apply(time_);
}

void Animator::Update() {
    Step(Time::deltaTime() * speed_);
}

void Animator::Step(float dt) {
    const AnimationClip* c = clip();
    if (!c || dt <= 0.0f)
        return;
    float from = time_;
    time_ += dt;
    // A clip that does not loop stops at its end. Later steps write the final pose again but send
    // no events, since the position no longer moves.
    if (!c->loop && time_ > c->length)
        time_ = c->length;
    // time_ itself keeps growing while looping, because FireEvents and normalizedTime need the
    // full count; only the sampled time wraps. With length 2, a time_ of 5.5 samples at 1.5. The
    // length check keeps fmod from dividing by zero.
    float local = c->loop && c->length > 0.0f ? std::fmod(time_, c->length) : time_;
    Apply(local);
    FireEvents(from, time_);
}

void Animator::FireEvents(float from, float to) {
    const AnimationClip* c = clip();
    if (!c || c->events.empty() || to <= from)
        return;
    // Every pass over an event time fires it once, also when one step wraps a looping clip.
    float length = c->length > 0.0f ? c->length : 1.0f;
    // Starts at the loop pass that holds from. With length 2, an event at 0.5 and a step from 1.9
    // to 2.6, pass 0 puts the event at 0.5, already behind, and pass 1 puts it at 2.5, which is
    // due.
    float cycle = c->loop ? std::floor(from / length) : 0.0f;
    std::vector<std::string> due;
    for (; cycle * length < to; cycle += 1.0f) {
        for (const AnimationClip::Event& e : c->events) {
            float at = cycle * length + e.time;
            // Open at from and closed at to, so an event exactly on the border of two steps is
            // sent by the first and not repeated by the second.
            if (at > from && at <= to)
                due.push_back(e.function);
        }
        if (!c->loop)
            break;
    }
    // The names were copied first because a receiver may call Play or AddState, which changes the
    // current clip or moves the stored ones.
    for (const std::string& function : due) {
        bool handled = false;
        for (Behaviour* behaviour : gameObject().GetComponents<Behaviour>()) {
            // SendMessage stands on the left of the || so that later behaviours still get the
            // message after one has handled it.
            handled = behaviour->SendMessage(function) || handled;
        }
        if (!handled)
            Debug::LogError("Animation event \"" + function + "\" has no receiver on \"" +
                            gameObject().name() + "\"");
    }
}

void Animator::CaptureInitialPose() {
    if (poseCaptured_)
        return;
    poseCaptured_ = true;
    for (const AnimationClip& c : states_) {
        for (const AnimationClip::Track& track : c.tracks) {
            PoseKey key{track.path, track.property};
            // The value captured first is kept, so a capture after a later AddState does not
            // replace it with an animated one.
            if (!initialPose_.count(key))
                initialPose_[key] = Read(key);
        }
    }
}

void Animator::Apply(float time) {
    const AnimationClip* c = clip();
    if (!c)
        return;
    for (const AnimationClip::Track& track : c->tracks)
        Write({track.path, track.property}, track.Evaluate(time));
}

float Animator::Read(const PoseKey& key) const {
    Transform* target = Resolve(transform(), key.first);
    if (!target)
        return 0.0f;
    using P = AnimationClip::Property;
    switch (key.second) {
        case P::PositionX:
        case P::PositionY:
        case P::PositionZ:
            // The distance from PositionX is the axis, 0 to 2, so X, Y and Z must stay consecutive
            // in the enum; the scale cases rely on the same order.
            return AxisOf(target->localPosition(),
                          static_cast<int>(key.second) - static_cast<int>(P::PositionX));
        case P::ScaleX:
        case P::ScaleY:
        case P::ScaleZ:
            return AxisOf(target->localScale(), static_cast<int>(key.second) - static_cast<int>(P::ScaleX));
        case P::RotationZ:
            return target->localEulerAngles().z;
        case P::Alpha:
            // A SpriteRenderer takes precedence over a Graphic, here and in Write, so that the
            // alpha restored goes to the component it was read from.
            if (auto* sprite = target->gameObject().GetComponent<SpriteRenderer>())
                return sprite->color().a;
            if (auto* graphic = target->gameObject().GetComponent<Graphic>())
                return graphic->color().a;
            return 1.0f;
        case P::Active:
            return target->gameObject().activeSelf() ? 1.0f : 0.0f;
    }
    return 0.0f;
}

void Animator::Write(const PoseKey& key, float value) {
    // The path is looked up on each write, and a track whose target is not found is skipped
    // without a log.
    Transform* target = Resolve(transform(), key.first);
    if (!target)
        return;
    using P = AnimationClip::Property;
    switch (key.second) {
        case P::PositionX:
        case P::PositionY:
        case P::PositionZ:
            target->SetLocalPosition(
                WithComponent(target->localPosition(),
                              static_cast<int>(key.second) - static_cast<int>(P::PositionX), value));
            return;
        case P::ScaleX:
        case P::ScaleY:
        case P::ScaleZ:
            target->SetLocalScale(WithComponent(
                target->localScale(), static_cast<int>(key.second) - static_cast<int>(P::ScaleX), value));
            return;
        case P::RotationZ: {
            Vector3 euler = target->localEulerAngles();
            target->SetLocalEulerAngles({euler.x, euler.y, value});
            return;
        }
        case P::Alpha:
            if (auto* sprite = target->gameObject().GetComponent<SpriteRenderer>()) {
                Color c = sprite->color();
                c.a = value;
                sprite->SetColor(c);
            } else if (auto* graphic = target->gameObject().GetComponent<Graphic>()) {
                Color c = graphic->color();
                c.a = value;
                graphic->SetColor(c);
            }
            return;
        case P::Active:
            // The animator's own object stays active: deactivating it would stop the animation itself.
            if (target != &transform())
                target->gameObject().SetActive(value != 0.0f);
            return;
    }
}

}  // namespace engine

#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Color.h"
#include "engine/Ease.h"
#include "engine/Transform.h"
#include "engine/TweenCore.h"
#include "engine/TweenValue.h"
#include "engine/Vector3.h"

namespace engine {

/// How a rotation tween treats Euler angles: Fast turns each axis the shortest way round, never a full
/// turn or more; Unwrapped takes the target angles as given, so 720 on z turns twice.
enum class RotateMode { Fast, Unwrapped };

/// Anything with a colour that can be tinted and faded: sprite renderers, images, texts.
template <typename T>
concept Colourable = std::derived_from<T, Object> && requires(T& t, Color c) {
    { t.color() } -> std::convertible_to<Color>;
    t.SetColor(c);
};

/// A handle on a running tween, configured fluently where it is made:
///   Tween::Move(transform, target, 0.3f).SetEase(Ease::OutCubic).OnComplete([this] { Arrived(); });
/// A tween starts at once (its time runs from the next frame), reads its start value when it begins
/// (after any delay), eases with kDefaultEase (OutQuad) unless told otherwise, and plays once.
/// Tweens are stepped after Update and the deferred calls; deactivating the target's object does not
/// stop them. Durations and delays are seconds of game time (scaled by Time::timeScale). Main thread only.
/// A tween dies with its target (and with its owner, when given one) and then never calls back.
/// A zero-length tween takes its end value at once; its callback runs on the next tween step.
/// The handle does not keep the tween alive; once it has finished every call on the handle does nothing.
class Tween {
  public:
    Tween() = default;

    /// World position, local position, local x only, local scale.
    static Tween Move(Transform& target, Vector3 position, float duration);
    static Tween LocalMove(Transform& target, Vector3 localPosition, float duration);
    static Tween LocalMoveX(Transform& target, float localX, float duration);
    static Tween Scale(Transform& target, Vector3 localScale, float duration);
    /// World rotation to the given Euler angles (degrees).
    static Tween Rotate(Transform& target, Vector3 eulerDegrees, float duration,
                        RotateMode mode = RotateMode::Fast);

    /// Colour tween (all four channels) and fade (alpha only, the colour as it is at each step).
    template <Colourable T>
    static Tween Tint(T& target, Color color, float duration) {
        return To<Color>(
            target, [&target] { return Color(target.color()); }, [&target](Color c) { target.SetColor(c); },
            color, duration);
    }
    template <Colourable T>
    static Tween Fade(T& target, float alpha, float duration) {
        return To<float>(
            target, [&target] { return Color(target.color()).a; },
            [&target](float a) {
                Color c = target.color();
                c.a = a;
                target.SetColor(c);
            },
            alpha, duration);
    }

    /// A tween of any value through a getter and a setter (V: float, Vector3, Color).
    /// With a target the tween is killed, paused and played with it and dies with it.
    template <typename V>
    static Tween To(std::function<V()> get, std::function<void(V)> set, V end, float duration) {
        return Start(detail::MakeTweenTo<V>(nullptr, duration, std::move(get), std::move(set), end));
    }
    template <typename V>
    static Tween To(Object& target, std::function<V()> get, std::function<void(V)> set, V end,
                    float duration) {
        return Start(detail::MakeTweenTo<V>(&target, duration, std::move(get), std::move(set), end));
    }

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// count plays in all; −1 (or any negative count) loops endlessly.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& OnComplete(std::function<void()> callback);
    /// The tween also dies with owner: give the component whose members the callback uses.
    Tween& SetOwner(Object& owner);

    void Kill();
    void Pause();
    void Play();
    /// Running, paused or not.
    bool IsActive() const;
    bool IsPlaying() const;

    /// Every running tween on target; each returns how many it touched. A killed tween does not call back.
    static int Kill(const Object& target);
    static int Pause(const Object& target);
    static int Play(const Object& target);
    static int CountOf(const Object& target);

  private:
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    static Tween Start(std::shared_ptr<detail::TweenCore> core);
    template <typename Call>
    Tween& With(Call call);

    std::weak_ptr<detail::TweenCore> core_;
};

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/TweenCore.h"

namespace engine::detail {

/// A tween of one value of type V (float, Vector3, Color: anything with + - and × float),
/// read and written through accessors. The end is worked out from the start when the tween begins,
/// so relative and shortest-way ends see the value as it is then.
template <typename V>
class TweenValue final : public TweenCore {
  public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(V)>;
    using EndRule = std::function<V(V start)>;

    TweenValue(Object* target, float duration, Getter get, Setter set, EndRule end)
        : TweenCore(target, duration), get_(std::move(get)), set_(std::move(set)), end_(std::move(end)) {}

  protected:
    void Begin() override {
        start_ = get_();
        change_ = end_(start_) - start_;
    }
    void Apply(float eased, int wholeChanges) override {
        set_(start_ + change_ * (eased + static_cast<float>(wholeChanges)));
    }

  private:
    Getter get_;
    Setter set_;
    EndRule end_;
    V start_{};
    V change_{};
};

/// A tween of a value to a fixed end.
template <typename V>
std::shared_ptr<TweenCore> MakeTweenTo(Object* target, float duration, std::function<V()> get,
                                       std::function<void(V)> set, V end) {
    return std::make_shared<TweenValue<V>>(target, duration, std::move(get), std::move(set),
                                           [end](V) { return end; });
}

}  // namespace engine::detail

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {

/// Base of every scripted component. The frame loop calls the moments in this order:
/// Awake and OnEnable on creation (or first activation), Start before the first Update,
/// then every frame FixedUpdate (0..n), Update, LateUpdate; OnDisable and OnDestroy at the end.
class Behaviour : public Component {
  public:
    Behaviour() = default;
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    /// Frame routines, owned by this component and stopped when its object is deactivated or destroyed.
    /// An inactive object starts none: the error is logged and the returned Coroutine is empty.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();

    /// Deferred calls by method name. Unknown names are logged as errors.
    template <typename T>
    void RegisterMethod(const std::string& name, void (T::*method)()) {
        T* self = static_cast<T*>(this);
        methods_[name] = [self, method] { (self->*method)(); };
    }
    /// Delay and repeat rate in seconds of game time (scaled by Time::timeScale); a repeat rate of 0
    /// calls once. Pending calls die with the component.
    void Invoke(const std::string& methodName, float delay);
    void InvokeRepeating(const std::string& methodName, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(const std::string& methodName);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& methodName) const;
    bool HasMethod(const std::string& methodName) const { return methods_.count(methodName) != 0; }
    /// Calls a registered method now (animation events); false when none has that name.
    bool SendMessage(const std::string& methodName);

  private:
    friend class World;
    void CallMethod(const std::string& methodName);

    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool deferredAwake_ = false;
    std::int64_t createdFrame_ = 0;
    std::unordered_map<std::string, std::function<void()>> methods_;
};

}  // namespace engine

/*
 * Passes enabling, coroutines and timed calls on to the world of its game object, naming itself as
 * their owner. What it runs itself is the table of methods registered by name: InvokeRepeating
 * checks it before scheduling, and CallMethod and SendMessage look a name up at the moment of the
 * call.
 */
#include "engine/Behaviour.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
    gameObject().world().SetBehaviourEnabled(*this, enabled);
}

bool Behaviour::isActiveAndEnabled() const {
    // Its own flag is not enough: an enabled component on an inactive object still counts as
    // inactive.
    return enabled_ && gameObject().activeInHierarchy();
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    return gameObject().world().StartRoutine(*this, std::move(routine));
}

void Behaviour::StopCoroutine(Coroutine routine) {
    gameObject().world().StopRoutine(routine);
}

void Behaviour::StopAllCoroutines() {
    gameObject().world().StopRoutines(*this);
}

void Behaviour::Invoke(const std::string& methodName, float delay) {
    InvokeRepeating(methodName, delay, 0.0f);
}

void Behaviour::InvokeRepeating(const std::string& methodName, float delay, float repeatRate) {
    // Checked now, so that an unknown name is reported at the call and not after the delay.
    if (!HasMethod(methodName)) {
        Debug::LogError("Trying to Invoke method: " + gameObject().name() + "." + methodName +
                        " couldn't be called.");
        return;
    }
    gameObject().world().ScheduleInvoke(*this, methodName, delay, repeatRate);
}

void Behaviour::CancelInvoke() {
    // Null in place of a name means the component's pending calls whatever their method; the
    // overload below passes one name.
    gameObject().world().CancelInvokes(*this, nullptr);
}
void Behaviour::CancelInvoke(const std::string& methodName) {
    gameObject().world().CancelInvokes(*this, &methodName);
}
bool Behaviour::IsInvoking() const {
    return gameObject().world().IsInvoking(*this, nullptr);
}
bool Behaviour::IsInvoking(const std::string& methodName) const {
    return gameObject().world().IsInvoking(*this, &methodName);
}

bool Behaviour::SendMessage(const std::string& methodName) {
    auto it = methods_.find(methodName);
    if (it == methods_.end())
        return false;
    // Called through a copy, so that a method that registers its own name again does not destroy
    // the function object while it is running.
    auto method = it->second;
    method();
    return true;
}

void Behaviour::CallMethod(const std::string& methodName) {
    auto it = methods_.find(methodName);
    if (it == methods_.end()) {
        Debug::LogError("Trying to Invoke method: " + gameObject().name() + "." + methodName +
                        " couldn't be called.");
        return;
    }
    auto method = it->second;
    method();
}

}  // namespace engine

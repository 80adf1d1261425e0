/*
 * Destroys coroutine frames that a Routine still owns and records when a suspended one is due.
 */
#include "engine/Routine.h"

#include "engine/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

namespace detail {

// Only writes the promise; resuming is left to the scheduler. At time 2.0, waiting 0.5 seconds
// gives resumeAt 2.5.
void SuspendRoutine(Routine::Handle handle, Routine::Wait wait, double seconds) {
    auto& promise = handle.promise();
    promise.wait = wait;
    promise.resumeAt = static_cast<double>(Time::time()) + seconds;
    promise.suspendedFrame = Time::frameCount();
}

}  // namespace detail
}  // namespace engine

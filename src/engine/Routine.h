#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

namespace engine {

/// A frame routine: a C++20 coroutine resumed by the frame loop. Start it with
/// Behaviour::StartCoroutine; it runs until its first co_await at once. A routine that is never started
/// is destroyed with its Routine object and never runs.
class Routine {
  public:
    enum class Wait { None, Seconds, NextFrame, EndOfFrame };

    struct promise_type {
        Wait wait = Wait::None;
        double resumeAt = 0.0;
        std::int64_t suspendedFrame = 0;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Hands the coroutine over to the scheduler.
    /// The caller then owns the frame of the coroutine and must destroy it.
    [[nodiscard]] Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

  private:
    Handle handle_;
};

namespace detail {
void SuspendRoutine(Routine::Handle handle, Routine::Wait wait, double seconds);
}

/// co_await WaitForSeconds{0.5f}: resumes on the first frame at least that many seconds of game time
/// (scaled by Time::timeScale) later.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::SuspendRoutine(h, Routine::Wait::Seconds, seconds);
    }
    void await_resume() const noexcept {}
};

/// co_await NextFrame{}: resumes in the next frame, after Update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SuspendRoutine(h, Routine::Wait::NextFrame, 0.0); }
    void await_resume() const noexcept {}
};

/// co_await WaitForEndOfFrame{}: resumes after this frame has been drawn.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SuspendRoutine(h, Routine::Wait::EndOfFrame, 0.0); }
    void await_resume() const noexcept {}
};

/// Identifies a started routine for StopCoroutine; empty (false) when it did not start.
struct Coroutine {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine

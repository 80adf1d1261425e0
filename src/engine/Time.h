#pragma once

#include <cstdint>

namespace engine {

/// Frame timing, set by the frame loop, in seconds. deltaTime is the frame's real time capped at
/// maximumDeltaTime and scaled by timeScale; during fixed steps it reads the fixed step. Main thread only.
class Time {
  public:
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    /// Game time since the world started; use timeAsDouble for long runs, where float loses the frame.
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    static double fixedTimeAsDouble() { return fixedTime_; }
    static float smoothDeltaTime() { return smoothDeltaTime_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    /// 0 in a fresh world, then one more per frame.
    static std::int64_t frameCount() { return frameCount_; }
    static float maximumDeltaTime() { return 1.0f / 3.0f; }

  private:
    friend class World;
    friend class InputTape;
    static void Reset();

    static inline float deltaTime_ = 0.0f;
    static inline float unscaledDeltaTime_ = 0.0f;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline double time_ = 0.0;
    static inline double fixedTime_ = 0.0;
    static inline float smoothDeltaTime_ = 0.0f;
    static inline float timeScale_ = 1.0f;
    static inline std::int64_t frameCount_ = 0;
};

}  // namespace engine

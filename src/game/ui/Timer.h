#pragma once

#include <functional>

namespace game {

// A countdown that advances only while running; its elapsed time is never reset.
class Timer {
  public:
    std::function<void()> OnComplete;
    float endTime = 0.0f;
    bool isRunning = false;
    bool isComplete = false;

    void StartTimer() { isRunning = true; }
    void StopTimer() { isRunning = false; }
    void Tick(float deltaTime);

  private:
    float time = 0.0f;
};

}  // namespace game

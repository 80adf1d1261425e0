#pragma once

#include <optional>

#include "engine/Tape.h"

namespace engine {

// Records the frames of a stretch of play, or plays recorded frames back in their place: while a
// tape plays, each world step takes its time step and its pointer and back key from the tape and
// whatever the drivers queued is dropped. Either starts with the step after the call.
class InputTape {
  public:
    static void StartRecording(Tape header);
    static bool Recording();
    // The tape recorded so far; recording ends.
    static std::optional<Tape> StopRecording();

    // The game clocks and the pointer go back to the tape's start. stepsPerFrame: how many world steps a
    // drawn frame should run while the tape plays (fast replay).
    static void StartPlaying(Tape tape, int stepsPerFrame = 1);
    static bool Playing();
    // Share of the tape's frames played, 0..1.
    static float PlayedShare();
    static int StepsPerFrame();
    // Ends any recording or playback.
    static void Stop();

    // The world's step: the time step it should run (the tape's while one plays) ...
    static float BeginStep(float deltaTime);
    // ... and its input: the tape's frame while one plays, else what the drivers queued, recorded
    // while recording.
    static void ApplyInput(float deltaTime);
};

}  // namespace engine

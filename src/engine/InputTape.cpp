/*
 * Keeps one shared tape state and either appends each step's time step and input to it or feeds
 * them back. A step calls BeginStep before ApplyInput, because ApplyInput moves on to the next
 * tape frame. After the last frame the mode stays Playing, so Playing() also compares next with
 * the frame count, and live input returns by itself.
 */
#include "engine/InputTape.h"

#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace engine {

namespace {

enum class Mode { Idle, Recording, Playing };

struct TapeState {
    Mode mode = Mode::Idle;
    Tape tape;
    std::size_t next = 0;
    int stepsPerFrame = 1;
};

TapeState& State() {
    static TapeState state;
    return state;
}

// A recorded position on the current screen: the same pixels on a screen of the recorded size, else
// the same place on the screen (the game keeps one aspect, so one scale serves both axes).
Vector2 OnThisScreen(const Tape& tape, Vector2 position) {
    if (tape.screenWidth == Screen::width() && tape.screenHeight == Screen::height())
        return position;
    // A tape without a screen size keeps its pixels, which also avoids dividing by zero below.
    if (tape.screenWidth <= 0 || tape.screenHeight <= 0)
        return position;
    // A tape from a 1000 x 500 screen played at 2000 x 1000 moves (100, 50) to (200, 100).
    return {position.x * static_cast<float>(Screen::width()) / static_cast<float>(tape.screenWidth),
            position.y * static_cast<float>(Screen::height()) / static_cast<float>(tape.screenHeight)};
}

}  // namespace

void InputTape::StartRecording(Tape header) {
    // Taken from the live pointer, whatever the header held, so playback can tell a carried-over
    // hold from a new press.
    header.heldAtStart = Input::PointerHeld();
    TapeState& state = State();
    state = {Mode::Recording, std::move(header), 0, 1};
    state.tape.frames.clear();
}

bool InputTape::Recording() {
    return State().mode == Mode::Recording;
}

std::optional<Tape> InputTape::StopRecording() {
    TapeState& state = State();
    if (state.mode != Mode::Recording)
        return std::nullopt;
    state.mode = Mode::Idle;
    return std::move(state.tape);
}

void InputTape::StartPlaying(Tape tape, int stepsPerFrame) {
    Time::time_ = tape.clock;
    Time::fixedTime_ = tape.fixedClock;
    // The pointer as it was when the recording began, so the first frame presses as it did then.
    Input::Reset();
    // This press comes before any tape frame is applied, so a first frame that is also held reads
    // as a hold, not a press.
    if (tape.heldAtStart && !tape.frames.empty())
        Input::SetFrame(OnThisScreen(tape, tape.frames.front().position), true, false);
    State() = {Mode::Playing, std::move(tape), 0, stepsPerFrame < 1 ? 1 : stepsPerFrame};
}

bool InputTape::Playing() {
    const TapeState& state = State();
    return state.mode == Mode::Playing && state.next < state.tape.frames.size();
}

float InputTape::PlayedShare() {
    const TapeState& state = State();
    if (state.tape.frames.empty())
        return 1.0f;
    return static_cast<float>(state.next) / static_cast<float>(state.tape.frames.size());
}

int InputTape::StepsPerFrame() {
    return Playing() ? State().stepsPerFrame : 1;
}

void InputTape::Stop() {
    State() = {};
}

float InputTape::BeginStep(float deltaTime) {
    return Playing() ? State().tape.frames[State().next].deltaTime : deltaTime;
}

void InputTape::ApplyInput(float deltaTime) {
    TapeState& state = State();
    // Has to run before the recording branch, which stores the state BeginFrame leaves.
    if (!Playing())
        Input::BeginFrame();
    if (state.mode == Mode::Recording) {
        const Vector3 position = Input::mousePosition();
        state.tape.frames.push_back(
            {deltaTime, {position.x, position.y}, Input::PointerHeld(), Input::GetKeyDown(KeyCode::Escape)});
    } else if (Playing()) {
        const TapeFrame& frame = state.tape.frames[state.next++];
        Input::SetFrame(OnThisScreen(state.tape, frame.position), frame.held, frame.back);
    }
}

}  // namespace engine

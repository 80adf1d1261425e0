#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Vector2.h"

namespace engine {

// One frame as the game saw it: its time step, and the primary pointer and back key after input.
struct TapeFrame {
    float deltaTime = 0.0f;
    Vector2 position;  // screen pixels, origin bottom left
    bool held = false;
    bool back = false;
    // Exact, unlike Vector2's own comparison: a replay must see the very same numbers.
    bool SamePointer(const TapeFrame& other) const {
        return position.x == other.position.x && position.y == other.position.y;
    }
    bool operator==(const TapeFrame& other) const {
        return SamePointer(other) && deltaTime == other.deltaTime && held == other.held && back == other.back;
    }
};

// A recorded stretch of play: what a replay restores before it starts (the screen size, the game
// clock and the stored values the play began with), then its frames. Encoded compactly: a frame whose pointer
// and step are those of the frame before takes one byte.
struct Tape {
    int screenWidth = 0;
    int screenHeight = 0;
    // The game clock and the fixed-step clock when the first frame began: waits end on the one and
    // fixed steps follow the other, so a replay keeps both.
    double clock = 0.0;
    double fixedClock = 0.0;
    // Whether the pointer was down as the first frame began: its first frame's press depends on it.
    bool heldAtStart = false;
    // Stored values, and the run's own state that the game carries from screen to screen.
    std::vector<std::pair<std::string, int>> values;
    std::vector<std::pair<std::string, int>> state;
    std::vector<TapeFrame> frames;

    std::vector<std::uint8_t> Encode() const;
    // Nothing, with error naming what is wrong, for bytes that are not a whole tape.
    static std::optional<Tape> Decode(const std::vector<std::uint8_t>& bytes, std::string& error);
    // The game time the frames span, in seconds.
    double Seconds() const;
    bool operator==(const Tape&) const = default;
};

}  // namespace engine

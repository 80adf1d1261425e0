#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Autoplay.h"

namespace app {

// Plays flag levels as a player would: on a level screen it opens the flag selection and taps the
// first open flag not yet completed (the first open one when all are), plays it like any level, and
// presses next. A flag counts once the level screen is back after its completion.
class FlagAutoplay : public Autoplay {
  protected:
    void Play() override;
    int Played() const override { return flagsPlayed_; }
    const char* PlayedWhat() const override { return "flags"; }

  private:
    // The mode's own step before the level on screen is played; true when it took this frame.
    bool Navigate();
    // The button that leads to the next flag: the selection's opener, or the flag to play.
    static std::optional<std::string> NextButton();

    int flagsPlayed_ = 0;
    bool flagFinished_ = false;
};

}  // namespace app

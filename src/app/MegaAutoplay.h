#pragma once

#include <optional>
#include <string>

#include "app/Autoplay.h"

namespace app {

// Plays mega pictures as a player would: from the level screen it opens the mega gallery with its
// button, picks the first picture not yet finished, colours it part by part (drag inside the part,
// tick), presses next on the completion screen, and quits with 0 back on the level screen once the
// asked number of pictures is done.
class MegaAutoplay : public Autoplay {
  protected:
    void Play() override;
    bool Finished() override;
    int Played() const override { return played_; }
    const char* PlayedWhat() const override { return "mega pictures"; }
    std::string ProgressSignature() const override;

  private:
    void CountCompletion();
    // On a level screen: the gallery's opener, then the first unfinished picture.
    engine::Button* PictureOpener() const;
    std::optional<Colouring> PartColouring() const;

    int played_ = 0;
    bool completionSeen_ = false;
    float admired_ = 0.0f;
};

}  // namespace app

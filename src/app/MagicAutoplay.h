#pragma once

#include <string>

#include "app/Autoplay.h"

namespace app {

// Plays magic pictures as a player would: opens the magic gallery from the level screen, picks the
// first picture not yet completed, drags the marker over it until the tick shows, confirms it and
// presses next. Counts the pictures left through next; quits with 0 back on the level screen once
// enough are done.
class MagicAutoplay : public Autoplay {
  protected:
    void Play() override;
    bool Finished() override;
    std::string ProgressSignature() const override;

  private:
    void PlayPicture();
    // The gallery's button of the picture to play, or the button that opens the gallery.
    engine::Button* PictureToOpen() const;
    std::optional<Colouring> PictureColouring() const;

    int played_ = 0;
    // The last frame seen in "GameMagic" showed the finished picture.
    bool finishedShown_ = false;
};

}  // namespace app

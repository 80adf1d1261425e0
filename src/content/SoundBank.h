#pragma once

#include "engine/AudioClip.h"

namespace content {

// The game's named clips, made by SoundBank.
struct GameSounds {
    engine::AudioClipPtr gameBGM;             // calm tune, loops seamlessly
    engine::AudioClipPtr sfx_drawingOutline;  // soft felt-tip scratch, loops seamlessly
    engine::AudioClipPtr sfx_coloring;        // softer, lower brushing, loops seamlessly
    engine::AudioClipPtr sfx_buttonClick;
    engine::AudioClipPtr sfx_levelComplete;
    engine::AudioClipPtr sfx_tipPlaced;
    engine::AudioClipPtr sfx_colorPicked;
    engine::AudioClipPtr sfx_tipUp;
    engine::AudioClipPtr sfx_done;
};

// Synthesises every sound of the game as mono PCM. One-shots rise from and fall back to silence, and the
// looping clips are periodic by construction (notes wrap round the loop, noise is a sum of whole-period
// partials), so nothing clicks, at a start, an end or a loop seam.
class SoundBank {
  public:
    static constexpr int kFrequency = 44100;

    // Made once, on first use, and shared.
    static const GameSounds& Sounds();
    static GameSounds Synthesise(int frequency = kFrequency);
};

}  // namespace content

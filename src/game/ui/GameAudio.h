#pragma once

#include "engine/AudioClip.h"
#include "engine/Ref.h"
#include "game/ui/AudioManager.h"

namespace game {

// The scene's audio object with the game's named clips. Each scene brings its own.
class GameAudio : public AudioManager {
  public:
    static inline engine::Ref<GameAudio> instance;

    engine::AudioClipPtr gameBGM;
    engine::AudioClipPtr sfx_drawingOutline;
    engine::AudioClipPtr sfx_coloring;
    engine::AudioClipPtr sfx_buttonClick;
    engine::AudioClipPtr sfx_levelComplete;
    engine::AudioClipPtr sfx_tipPlaced;
    engine::AudioClipPtr sfx_colorPicked;
    engine::AudioClipPtr sfx_tipUp;
    engine::AudioClipPtr sfx_done;

    void Awake() override;

    void PlayBGM();
    void PlayClick();
    // Looping and not restarted while the sound source plays, so held input keeps one sound going.
    void PlayDrawingOutline();
    void PlayColoring();
    // On the music source: silent while music is switched off.
    void PlayLevelComplete();
    void PlayColorPick();
    void PlayTipPlaced();
    void PlayTipUp();
    void PlayDone();
};

}  // namespace game

/*
 * Gives each game sound its own method, which hands the matching clip to a playing method
 * inherited from the base class. Callers thus choose neither the clip nor whether it loops, and
 * reach the object through the shared instance that Awake claims.
 */
#include "game/ui/GameAudio.h"

#include "engine/GameObject.h"
#include "engine/SingleInstance.h"
#include "engine/World.h"

namespace game {

// A failed claim returns early, so setup added after the check would run only for the object that
// holds the instance.
void GameAudio::Awake() {
    // An instance of an unloaded scene reads empty, so the new scene's object takes over.
    if (!engine::ClaimSingleInstance(instance, *this))
        return;
}

void GameAudio::PlayBGM() {
    PlayMusicClip(gameBGM, true);
}
void GameAudio::PlayClick() {
    PlayOneShotSoundClip(sfx_buttonClick);
}
void GameAudio::PlayDrawingOutline() {
    PlaySoundClip(sfx_drawingOutline, true, false);
}
void GameAudio::PlayColoring() {
    PlaySoundClip(sfx_coloring, true, false);
}
void GameAudio::PlayLevelComplete() {
    PlayOneShotMusicClip(sfx_levelComplete);
}
void GameAudio::PlayColorPick() {
    PlayOneShotSoundClip(sfx_colorPicked);
}
void GameAudio::PlayTipPlaced() {
    PlayOneShotSoundClip(sfx_tipPlaced);
}
void GameAudio::PlayTipUp() {
    PlayOneShotSoundClip(sfx_tipUp);
}
void GameAudio::PlayDone() {
    PlayOneShotSoundClip(sfx_done);
}

}  // namespace game

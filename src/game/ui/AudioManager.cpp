/*
 * Plays clips through one source for music and one for effects, and mutes both from the stored
 * preferences. A call with a missing source or clip does nothing. CheckPreferences runs at Start
 * and must be called again after a switch changes, since nothing here watches the preferences.
 */
#include "game/ui/AudioManager.h"

#include "game/core/Preferences.h"

namespace game {

void AudioManager::Start() {
    CheckPreferences();
}

// A stored state of 0 mutes the source; any other value leaves it audible.
void AudioManager::CheckPreferences() {
    // Muting keeps playback running, so switching back on resumes where the music is.
    if (musicSource)
        musicSource->SetMute(Preferences::MusicState() == 0);
    if (soundSource)
        soundSource->SetMute(Preferences::SoundState() == 0);
}

void AudioManager::PlayMusicClip(const engine::AudioClipPtr& clip, bool loop) {
    if (!musicSource || !clip)
        return;
    musicSource->SetLoop(loop);
    musicSource->SetClip(clip);
    musicSource->Play();
}

void AudioManager::PlaySoundClip(const engine::AudioClipPtr& clip, bool loop, bool playImmediately) {
    if (!soundSource || !clip)
        return;
    // Without playImmediately the sound already playing wins, and the new clip is dropped, not
    // queued.
    if (!playImmediately && soundSource->isPlaying())
        return;
    soundSource->SetClip(clip);
    soundSource->SetLoop(loop);
    soundSource->Play();
}

void AudioManager::PlayOneShotSoundClip(const engine::AudioClipPtr& clip) {
    if (soundSource && clip)
        soundSource->PlayOneShot(clip);
}

void AudioManager::PlayOneShotMusicClip(const engine::AudioClipPtr& clip) {
    if (musicSource && clip)
        musicSource->PlayOneShot(clip);
}

void AudioManager::StopMusic() {
    if (musicSource)
        musicSource->Stop();
}

void AudioManager::StopSound() {
    if (soundSource)
        soundSource->Stop();
}

}  // namespace game

#pragma once

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace game {

// A scene's two audio sources (music, sound effects), muted by the stored switches.
class AudioManager : public engine::Behaviour {
  public:
    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<engine::AudioSource> soundSource;

    void Start() override;

    virtual void CheckPreferences();
    virtual void PlayMusicClip(const engine::AudioClipPtr& clip, bool loop);
    virtual void PlaySoundClip(const engine::AudioClipPtr& clip, bool loop, bool playImmediately);
    virtual void PlayOneShotSoundClip(const engine::AudioClipPtr& clip);
    virtual void PlayOneShotMusicClip(const engine::AudioClipPtr& clip);
    void StopMusic();
    void StopSound();
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/AudioBackend.h"
#include "engine/AudioClip.h"
#include "engine/Behaviour.h"

namespace engine {

/// Plays clips through the installed audio backend. Play starts the source's clip from the beginning
/// (replacing what Play started before); PlayOneShot layers a clip over it that plays once to its end:
/// stopping, disabling or deactivating the source stops its clip, never a one-shot already sounding.
/// Muting silences both without stopping. A source that is disabled or on an inactive object starts
/// nothing until it is active again. Main thread only.
class AudioSource : public Behaviour {
  public:
    const AudioClipPtr& clip() const { return clip_; }
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    float volume() const { return volume_; }
    /// 0..1; values outside are clamped.
    void SetVolume(float volume);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    void Play();
    /// Stops the clip started with Play; one-shots play on.
    void Stop();
    /// volumeScale multiplies the source's volume for this one clip.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    /// Whether the clip started with Play is still sounding (one-shots do not count).
    bool isPlaying() const;
    /// Seconds into the clip started with Play; 0 when it is not playing.
    float time() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    float EffectiveVolume(float scale = 1.0f) const { return mute_ ? 0.0f : volume_ * scale; }
    void ApplyVolume();
    void PruneOneShots();

    struct OneShot {
        AudioBackend::Voice voice;
        float scale;
    };

    AudioClipPtr clip_;
    bool loop_ = false;
    bool mute_ = false;
    float volume_ = 1.0f;
    bool playOnAwake_ = false;
    AudioBackend::Voice voice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine

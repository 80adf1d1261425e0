#pragma once

#include <unordered_map>

#include "engine/AudioBackend.h"

namespace engine {

/// Plays nothing aloud but keeps every voice's position on the frame clock, so a clip reports playing
/// for exactly its length (looping voices until stopped).
class HeadlessAudioBackend : public AudioBackend {
  public:
    struct VoiceState {
        AudioClipPtr clip;
        bool loop = false;
        float volume = 1.0f;
        float elapsed = 0.0f;
    };

    [[nodiscard]] Voice Start(const AudioClipPtr& clip, bool loop, float volume) override;
    void Stop(Voice voice) override { voices_.erase(voice); }
    void SetVolume(Voice voice, float volume) override;
    void SetLoop(Voice voice, bool loop) override;
    bool IsPlaying(Voice voice) const override { return voices_.count(voice) != 0; }
    float Position(Voice voice) const override;
    void Advance(float seconds) override;

    /// The voices still playing, for tests and diagnostics.
    const std::unordered_map<Voice, VoiceState>& voices() const { return voices_; }

  private:
    std::unordered_map<Voice, VoiceState> voices_;
    Voice next_ = 1;
};

}  // namespace engine

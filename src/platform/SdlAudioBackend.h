#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AudioBackend.h"

// SDL_mixer's sample chunk; the header that defines it stays in the source file.
struct Mix_Chunk;

namespace platform {

// Plays the engine's voices through SDL2_mixer: each clip is converted once to the device's format and
// kept while something holds it; every voice plays on a mixer channel of its own. A muted voice keeps
// playing at volume 0, so unmuting resumes where the sound is. SDL stays in the source file: the
// members speak its sample types by their standard names and its chunk by a declaration.
class SdlAudioBackend : public engine::AudioBackend {
  public:
    // Installs the mixer as the engine's audio backend. Without an audio device the engine keeps its
    // silent backend (clips still take their time) and the reason is logged once; returns whether
    // sound is audible.
    static bool Install();
    // Opens the audio device for the mixer (any thread); returns why it cannot be opened, or empty.
    static std::string OpenDevice();
    // The mixer on the device OpenDevice opened; it closes the device when it goes.
    static std::unique_ptr<SdlAudioBackend> OnOpenDevice();
    // The line logged when there is no device.
    static std::string NoDeviceMessage(const std::string& reason);

    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    Voice Start(const engine::AudioClipPtr& clip, bool loop, float volume) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    void SetLoop(Voice voice, bool loop) override;
    bool IsPlaying(Voice voice) const override;
    float Position(Voice voice) const override;
    void Advance(float seconds) override;

  private:
    struct Chunk {
        std::weak_ptr<engine::AudioClip> clip;
        std::vector<std::uint8_t> samples;
        Mix_Chunk* chunk = nullptr;
    };
    struct VoiceState {
        engine::AudioClipPtr clip;  // keeps the converted samples alive while the voice plays
        int channel = -1;
        bool loop = false;
        std::uint64_t startedAt = 0;
    };

    SdlAudioBackend(int frequency, std::uint16_t format, int channels);
    Mix_Chunk* ChunkFor(const engine::AudioClipPtr& clip);
    int Play(Mix_Chunk* chunk, bool loop, int channel);
    void FreeUnheldChunks();
    const VoiceState* Find(Voice voice) const;

    int frequency_;
    std::uint16_t format_;
    int channels_;
    Voice next_ = 1;
    std::unordered_map<Voice, VoiceState> voices_;
    std::vector<Voice> channelOwner_;  // the voice each mixer channel last started
    std::unordered_map<const engine::AudioClip*, Chunk> chunks_;
};

}  // namespace platform

#pragma once

#include <future>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/AudioBackend.h"
#include "engine/HeadlessAudioBackend.h"
#include "platform/SdlAudioBackend.h"

namespace platform {

// The audio backend of a window that does not wait for the audio device: the device is opened on a
// thread of its own (which can take a tenth of a second), and until it is ready voices play silently
// on the frame clock. The first call on the main thread after the device is ready moves playback to
// the mixer: looping voices start again on the device, one-shots under way end silently. Without a
// device playback stays silent and the reason is logged once.
class LateAudioBackend : public engine::AudioBackend {
  public:
    // Installs it as the engine's audio backend and starts opening the device.
    static void Install();

    LateAudioBackend();
    ~LateAudioBackend() override;
    LateAudioBackend(const LateAudioBackend&) = delete;
    LateAudioBackend& operator=(const LateAudioBackend&) = delete;

    Voice Start(const engine::AudioClipPtr& clip, bool loop, float volume) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    void SetLoop(Voice voice, bool loop) override;
    bool IsPlaying(Voice voice) const override;
    float Position(Voice voice) const override;
    void Advance(float seconds) override;

    // Waits for the device to be opened (or to fail) and moves playback to it; for tests.
    void AwaitDevice();
    bool audible() const { return device_ != nullptr; }

  private:
    struct Routed {
        bool onDevice = false;
        Voice inner = 0;
        engine::AudioClipPtr clip;
        bool loop = false;
        float volume = 1.0f;
    };

    // Takes the device once it is open; the waiting is left to the opening thread.
    void TakeDeviceIfOpen(bool wait);
    engine::AudioBackend& BackendOf(const Routed& routed) const;
    Routed* Find(Voice voice);
    const Routed* Find(Voice voice) const;

    std::future<std::string> opening_;  // why the device cannot be opened, or empty
    std::unique_ptr<engine::HeadlessAudioBackend> silent_;
    std::unique_ptr<SdlAudioBackend> device_;
    std::unordered_map<Voice, Routed> voices_;
    Voice next_ = 1;
};

}  // namespace platform

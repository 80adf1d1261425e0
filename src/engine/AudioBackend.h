#pragma once

#include <cstdint>
#include <memory>

#include "engine/AudioClip.h"

namespace engine {

/// Where audio sources play: voices of clips that the platform mixes. The headless backend is
/// installed until a platform installs its own. Called on the main thread only; a backend that mixes on
/// a thread of its own guards what it shares with it.
class AudioBackend {
  public:
    using Voice = std::uint64_t;

    virtual ~AudioBackend() = default;

    /// Starts a clip from its beginning at a volume in 0..1; returns its voice (never 0), which is the
    /// only way to stop a looping clip again.
    [[nodiscard]] virtual Voice Start(const AudioClipPtr& clip, bool loop, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    /// 0..1. Calls on a voice that has ended do nothing.
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void SetLoop(Voice voice, bool loop) = 0;
    /// False once the voice has ended or was stopped.
    virtual bool IsPlaying(Voice voice) const = 0;
    /// Seconds into the clip.
    virtual float Position(Voice voice) const = 0;
    /// Called at the start of every frame with the frame's real time; mixers on their own clock ignore it.
    virtual void Advance(float /*seconds*/) {}

    /// Valid until the next Install.
    static AudioBackend& Current();
    /// Takes ownership; voices of the previous backend are lost.
    static void Install(std::unique_ptr<AudioBackend> backend);
};

}  // namespace engine

#pragma once

namespace platform {

// Plays the engine's voices through SDL2_mixer: each clip is converted once to the device's format and
// kept while something holds it; every voice plays on a mixer channel of its own. A muted voice keeps
// playing at volume 0, so unmuting resumes where the sound is. The backend itself lives in the source
// file, so the app sees no SDL.
class SdlAudioBackend {
  public:
    SdlAudioBackend() = delete;

    // Installs the mixer as the engine's audio backend. Without an audio device the engine keeps its
    // silent backend (clips still take their time) and the reason is logged once; returns whether
    // sound is audible.
    static bool Install();
};

}  // namespace platform

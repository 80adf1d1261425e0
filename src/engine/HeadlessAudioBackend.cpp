/*
 * Simulates playback by adding elapsed time to each stored voice. A voice counts as playing while
 * it has an entry, so Advance ends one by erasing it.
 */
#include "engine/HeadlessAudioBackend.h"

#include <cmath>

namespace engine {

AudioBackend::Voice HeadlessAudioBackend::Start(const AudioClipPtr& clip, bool loop, float volume) {
    // A number is used up even without a clip; such a voice has no entry and so never plays.
    Voice voice = next_++;
    if (clip)
        voices_[voice] = {clip, loop, volume, 0.0f};
    return voice;
}

void HeadlessAudioBackend::SetVolume(Voice voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end())
        it->second.volume = volume;
}

void HeadlessAudioBackend::SetLoop(Voice voice, bool loop) {
    if (auto it = voices_.find(voice); it != voices_.end())
        it->second.loop = loop;
}

float HeadlessAudioBackend::Position(Voice voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.elapsed;
}

void HeadlessAudioBackend::Advance(float seconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        VoiceState& state = it->second;
        float length = state.clip->length();
        state.elapsed += seconds;
        if (state.elapsed < length) {
            ++it;
        } else if (state.loop) {
            // Keeps the overshoot: a 2 second loop at 1.5 advanced by 1 goes on from 0.5. The
            // remainder also covers steps longer than the clip.
            state.elapsed = std::fmod(state.elapsed, length);
            ++it;
        } else {
            it = voices_.erase(it);
        }
    }
}

}  // namespace engine

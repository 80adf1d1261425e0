/*
 * Turns a source's settings into calls on the installed backend, with voice ids as the only link
 * to what is sounding. Play keeps its id in voice_, where 0 means none; one-shots go in a list
 * together with their own scale, so that a later volume or mute change reaches both kinds.
 */
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/Mathf.h"
#include "engine/SystemSlot.h"
#include "engine/Time.h"

namespace engine {

namespace {
void AdvanceAudioClock() {
    AudioBackend::Current().Advance(Time::unscaledDeltaTime());
}
}  // namespace

void AudioSource::Awake() {
    // Static, so that all sources share one slot instead of each advancing the backend's clock.
    static SystemSlot clock(FramePhase::BeginFrame, AdvanceAudioClock);
    clock.EnsureRegistered();
}

void AudioSource::OnEnable() {
    if (playOnAwake_)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (voice_)
        AudioBackend::Current().SetLoop(voice_, loop_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::SetVolume(float volume) {
    volume_ = Mathf::Clamp01(volume);
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    AudioBackend& backend = AudioBackend::Current();
    if (voice_)
        backend.SetVolume(voice_, EffectiveVolume());
    // The scale is kept per shot because it must be applied again: volume 0.5 with scale 0.5 plays
    // at 0.25.
    for (const OneShot& shot : oneShots_)
        backend.SetVolume(shot.voice, EffectiveVolume(shot.scale));
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() || !clip_)
        return;
    AudioBackend& backend = AudioBackend::Current();
    // Stopped before its id is overwritten, or a looping clip would play on with nothing left to
    // stop it.
    if (voice_)
        backend.Stop(voice_);
    voice_ = backend.Start(clip_, loop_, EffectiveVolume());
}

void AudioSource::Stop() {
    AudioBackend& backend = AudioBackend::Current();
    if (voice_)
        backend.Stop(voice_);
    voice_ = 0;
}

void AudioSource::PruneOneShots() {
    AudioBackend& backend = AudioBackend::Current();
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [&](const OneShot& shot) { return !backend.IsPlaying(shot.voice); }),
                    oneShots_.end());
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!isActiveAndEnabled() || !clip)
        return;
    // Ended shots are dropped only here, which keeps the list from growing with each call.
    PruneOneShots();
    oneShots_.push_back(
        {AudioBackend::Current().Start(clip, false, EffectiveVolume(volumeScale)), volumeScale});
}

bool AudioSource::isPlaying() const {
    return voice_ && AudioBackend::Current().IsPlaying(voice_);
}

float AudioSource::time() const {
    return isPlaying() ? AudioBackend::Current().Position(voice_) : 0.0f;
}

}  // namespace engine

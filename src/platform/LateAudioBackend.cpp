/*
 * Plays sounds through a silent backend until the device, opened on another thread, can take over.
 * Callers hold voice numbers of this class; voices_ maps each to the backend that plays it and
 * that backend's own number, so a voice can change backend without its caller noticing. Start and
 * Advance poll for the device, and the other calls just follow the map.
 */
#include "platform/LateAudioBackend.h"

#include <SDL.h>

#include <chrono>

#include "engine/Debug.h"

namespace platform {

namespace {

// SDL keeps its error text per thread and frees it by itself only on threads it started, so the
// opening thread hands it back before it ends.
std::string OpenDeviceOnItsOwnThread() {
    std::string reason = SdlAudioBackend::OpenDevice();
    SDL_TLSCleanup();
    return reason;
}

}  // namespace

void LateAudioBackend::Install() {
    engine::AudioBackend::Install(std::make_unique<LateAudioBackend>());
}

LateAudioBackend::LateAudioBackend()
    : opening_(std::async(std::launch::async, &OpenDeviceOnItsOwnThread)),
      silent_(std::make_unique<engine::HeadlessAudioBackend>()) {}

// The future is still valid only if nobody has taken the result. In that case get() blocks until
// the opening thread is done.
LateAudioBackend::~LateAudioBackend() {
    // A device opened after the last frame is closed again by a mixer of its own.
    if (opening_.valid() && opening_.get().empty())
        SdlAudioBackend::OnOpenDevice();
}

void LateAudioBackend::TakeDeviceIfOpen(bool wait) {
    // get() leaves the future invalid, so the handover or the error message happens once and later
    // calls return here. Waiting for zero seconds merely asks whether the result is there.
    if (!opening_.valid() ||
        (!wait && opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready))
        return;
    if (const std::string reason = opening_.get(); !reason.empty()) {
        engine::Debug::LogError(SdlAudioBackend::NoDeviceMessage(reason));
        return;
    }
    device_ = SdlAudioBackend::OnOpenDevice();
    for (auto& [voice, routed] : voices_) {
        if (!routed.loop || !silent_->IsPlaying(routed.inner))
            continue;
        silent_->Stop(routed.inner);
        // The loop starts afresh on the device with its last volume. Its key in voices_ stays the
        // same, so the caller's number remains good.
        routed.inner = device_->Start(routed.clip, true, routed.volume);
        routed.onDevice = true;
    }
}

void LateAudioBackend::AwaitDevice() {
    TakeDeviceIfOpen(true);
}

// onDevice is set only after device_ has been filled, which is what allows the dereference here.
engine::AudioBackend& LateAudioBackend::BackendOf(const Routed& routed) const {
    return routed.onDevice ? static_cast<engine::AudioBackend&>(*device_) : *silent_;
}

LateAudioBackend::Routed* LateAudioBackend::Find(Voice voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

const LateAudioBackend::Routed* LateAudioBackend::Find(Voice voice) const {
    return const_cast<LateAudioBackend*>(this)->Find(voice);
}

engine::AudioBackend::Voice LateAudioBackend::Start(const engine::AudioClipPtr& clip, bool loop,
                                                    float volume) {
    // Polling before the routing is chosen lets this very sound go to the device if it has just
    // become ready.
    TakeDeviceIfOpen(false);
    Routed routed{device_ != nullptr, 0, clip, loop, volume};
    routed.inner = BackendOf(routed).Start(clip, loop, volume);
    const Voice voice = next_++;
    voices_[voice] = std::move(routed);
    return voice;
}

void LateAudioBackend::Stop(Voice voice) {
    if (const Routed* routed = Find(voice))
        BackendOf(*routed).Stop(routed->inner);
    voices_.erase(voice);
}

void LateAudioBackend::SetVolume(Voice voice, float volume) {
    if (Routed* routed = Find(voice)) {
        routed->volume = volume;
        BackendOf(*routed).SetVolume(routed->inner, volume);
    }
}

void LateAudioBackend::SetLoop(Voice voice, bool loop) {
    if (Routed* routed = Find(voice)) {
        // Remembered as well as passed on, because the handover reads it: a one-shot switched to
        // looping while silent moves to the device too.
        routed->loop = loop;
        BackendOf(*routed).SetLoop(routed->inner, loop);
    }
}

bool LateAudioBackend::IsPlaying(Voice voice) const {
    const Routed* routed = Find(voice);
    return routed && BackendOf(*routed).IsPlaying(routed->inner);
}

float LateAudioBackend::Position(Voice voice) const {
    const Routed* routed = Find(voice);
    return routed ? BackendOf(*routed).Position(routed->inner) : 0.0f;
}

void LateAudioBackend::Advance(float seconds) {
    TakeDeviceIfOpen(false);
    // The silent backend keeps running after the handover, since one-shots begun there still have
    // to reach their end.
    silent_->Advance(seconds);
    if (device_)
        device_->Advance(seconds);
    // Ended voices are forgotten; their numbers then report not playing and position 0, and are
    // not handed out again.
    std::erase_if(voices_,
                  [this](const auto& item) { return !BackendOf(item.second).IsPlaying(item.second.inner); });
}

}  // namespace platform

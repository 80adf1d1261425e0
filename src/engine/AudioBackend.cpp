/*
 * Keeps the single audio backend behind a function-local static, built headless on first use.
 */
#include "engine/AudioBackend.h"

#include "engine/HeadlessAudioBackend.h"

namespace engine {

namespace {
std::unique_ptr<AudioBackend>& Installed() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<HeadlessAudioBackend>();
    return backend;
}
}  // namespace

AudioBackend& AudioBackend::Current() {
    return *Installed();
}

void AudioBackend::Install(std::unique_ptr<AudioBackend> backend) {
    // Null puts a fresh headless backend in place, so Current has one to dereference.
    Installed() = backend ? std::move(backend) : std::make_unique<HeadlessAudioBackend>();
}

}  // namespace engine

/*
 * Gives each started sound a voice number and follows it through two tables: one maps the voice to
 * its clip, channel and start time, the other records which voice last started on each channel. A
 * voice counts as live only while both tables agree, so a channel can be reused without telling
 * its former voice. Start converts the clip on first use and claims a channel, and later calls
 * look the voice up through Find. Advance has to run regularly, because it restarts loops, drops
 * finished voices and then frees chunks whose clips are gone. The device must be open before the
 * object is built.
 */
#include "platform/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/Debug.h"

namespace platform {

namespace {
// Only the starting size of the channel pool; Play doubles it when every channel is busy.
constexpr int kInitialChannels = 16;
}

bool SdlAudioBackend::Install() {
    if (const std::string reason = OpenDevice(); !reason.empty()) {
        engine::Debug::LogError(NoDeviceMessage(reason));
        return false;
    }
    engine::AudioBackend::Install(OnOpenDevice());
    return true;
}

std::string SdlAudioBackend::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The error is copied before the subsystem is shut down, since later SDL calls may replace
        // the message.
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // An empty string means success to the caller, so a failure without a message still needs
        // some text.
        return reason.empty() ? "unknown reason" : reason;
    }
    return {};
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::OnOpenDevice() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Asks the mixer for the format in use, which becomes the target of every clip conversion.
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(frequency, format, channels));
}

std::string SdlAudioBackend::NoDeviceMessage(const std::string& reason) {
    return "No audio device (" + reason + "); playing silently";
}

SdlAudioBackend::SdlAudioBackend(int frequency, Uint16 format, int channels)
    : frequency_(frequency), format_(format), channels_(channels) {
    // Owner 0 means no voice, which works because voice numbers start at 1.
    channelOwner_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
}

SdlAudioBackend::~SdlAudioBackend() {
    // Playback stops first, then the chunks are freed while the mixer is still open; their sample
    // buffers go later, with the members.
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : chunks_)
        Mix_FreeChunk(chunk.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const engine::AudioClipPtr& clip) {
    Chunk& entry = chunks_[clip.get()];
    // The map is keyed by address, and a new clip may be allocated where a destroyed one was.
    // Comparing the locked weak pointer catches that and forces a fresh conversion.
    if (entry.chunk && entry.clip.lock() == clip)
        return entry.chunk;
    if (entry.chunk)
        Mix_FreeChunk(entry.chunk);
    entry = Chunk{clip, {}, nullptr};
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_F32SYS, static_cast<Uint8>(clip->channels()), clip->frequency(),
                          format_, static_cast<Uint8>(channels_), frequency_) < 0) {
        engine::Debug::LogError("Clip \"" + clip->name + "\" cannot be played: " + SDL_GetError());
        chunks_.erase(clip.get());
        return nullptr;
    }
    const std::size_t bytes = clip->data().size() * sizeof(float);
    convert.len = static_cast<int>(bytes);
    // SDL converts in place, so the buffer needs room for the largest intermediate size: 4000
    // bytes with a len_mult of 2 need 8000.
    entry.samples.resize(bytes * static_cast<std::size_t>(std::max(convert.len_mult, 1)));
    std::memcpy(entry.samples.data(), clip->data().data(), bytes);
    convert.buf = entry.samples.data();
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        engine::Debug::LogError("Clip \"" + clip->name + "\" cannot be played: " + SDL_GetError());
        chunks_.erase(clip.get());
        return nullptr;
    }
    entry.samples.resize(static_cast<std::size_t>(convert.needed ? convert.len_cvt : convert.len));
    // The chunk points into samples without copying, so that vector must not be resized or
    // replaced while the chunk exists.
    entry.chunk = Mix_QuickLoad_RAW(entry.samples.data(), static_cast<Uint32>(entry.samples.size()));
    return entry.chunk;
}

int SdlAudioBackend::Play(Mix_Chunk* chunk, bool loop, int channel) {
    int played = Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    if (played < 0 && channel < 0) {
        // Every channel is busy: make room for as many again.
        const int count = Mix_AllocateChannels(static_cast<int>(channelOwner_.size()) * 2);
        // The owner table grows with the mixer's channels, for example from 16 to 32, so every
        // channel number stays a valid index.
        channelOwner_.resize(static_cast<std::size_t>(count), 0);
        played = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    return played;
}

engine::AudioBackend::Voice SdlAudioBackend::Start(const engine::AudioClipPtr& clip, bool loop,
                                                   float volume) {
    const Voice voice = next_++;
    Mix_Chunk* chunk = clip ? ChunkFor(clip) : nullptr;
    const int channel = chunk ? Play(chunk, loop, -1) : -1;
    if (channel < 0)
        return voice;  // a voice that never plays reads as ended
    // Volume is clamped to 0..1 and scaled to the mixer's 0..128, so 0.5 becomes 64.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    channelOwner_[static_cast<std::size_t>(channel)] = voice;
    voices_[voice] = VoiceState{clip, channel, loop, SDL_GetTicks64()};
    return voice;
}

const SdlAudioBackend::VoiceState* SdlAudioBackend::Find(Voice voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end())
        return nullptr;
    // If voice 5 ended on channel 0 and voice 9 then started there, looking up 5 yields null, so
    // stopping 5 cannot silence 9.
    const auto channel = static_cast<std::size_t>(it->second.channel);
    // A channel taken over by a newer voice no longer plays this one.
    if (channelOwner_[channel] != voice)
        return nullptr;
    return &it->second;
}

void SdlAudioBackend::Stop(Voice voice) {
    if (const VoiceState* state = Find(voice))
        Mix_HaltChannel(state->channel);
    voices_.erase(voice);
}

void SdlAudioBackend::SetVolume(Voice voice, float volume) {
    if (const VoiceState* state = Find(voice))
        Mix_Volume(state->channel,
                   static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlAudioBackend::SetLoop(Voice voice, bool loop) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !Find(voice) || it->second.loop == loop)
        return;
    VoiceState& state = it->second;
    state.loop = loop;
    // The mixer cannot change a playing channel's loops: a loop ends after the pass in progress, and a
    // single pass that should loop is started again when it ends (see Advance).
    if (!loop) {
        const float length = state.clip->length();
        const float left = length - std::fmod(Position(voice), length);
        // The time is in milliseconds and kept at 1 or more, because 0 would remove the expiry
        // instead of setting one.
        Mix_ExpireChannel(state.channel, std::max(1, static_cast<int>(std::lround(left * 1000.0f))));
    }
}

bool SdlAudioBackend::IsPlaying(Voice voice) const {
    const VoiceState* state = Find(voice);
    // A looping voice still counts as playing while its channel is idle and waiting for Advance to
    // restart it.
    return state && (Mix_Playing(state->channel) != 0 || state->loop);
}

float SdlAudioBackend::Position(Voice voice) const {
    const VoiceState* state = Find(voice);
    if (!state || state->clip->length() <= 0.0f)
        return 0.0f;
    // Position comes from the clock, not the mixer: 5 seconds into a 2 second clip gives 1 when
    // looping and 2 otherwise.
    const float elapsed = static_cast<float>(SDL_GetTicks64() - state->startedAt) / 1000.0f;
    return state->loop ? std::fmod(elapsed, state->clip->length()) : std::min(elapsed, state->clip->length());
}

void SdlAudioBackend::Advance(float /*seconds*/) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        VoiceState& state = it->second;
        const bool owned = channelOwner_[static_cast<std::size_t>(state.channel)] == it->first;
        if (owned && Mix_Playing(state.channel)) {
            ++it;
        } else if (owned && state.loop) {
            // Reuses the voice's own channel, which keeps its volume and its entry in the owner
            // table.
            Play(ChunkFor(state.clip), true, state.channel);
            state.startedAt = SDL_GetTicks64();
            ++it;
        } else {
            it = voices_.erase(it);
        }
    }
    // Runs after the loop because erasing a voice may release the last hold on its clip, letting
    // the chunk go in the same call.
    FreeUnheldChunks();
}

void SdlAudioBackend::FreeUnheldChunks() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        if (it->second.clip.expired()) {
            Mix_FreeChunk(it->second.chunk);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform

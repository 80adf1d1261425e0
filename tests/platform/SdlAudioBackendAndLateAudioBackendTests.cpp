/*
 * Checks audio playback through SDL without a sound card, by naming SDL's driver in environment
 * variables that have to be set before a backend is installed. The dummy driver serves tests that
 * ask about the state of voices. The disk driver serves tests that need the samples themselves:
 * the mixer's output lands in a temporary file, which is read back and searched for its loudest
 * sample. An unknown driver name plays a machine without a device. The installed backend is shared
 * by the whole process, so the fixture puts the headless one back after each test.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/AudioBackend.h"
#include "engine/AudioClip.h"
#include "engine/Debug.h"
#include "engine/HeadlessAudioBackend.h"
#include "platform/LateAudioBackend.h"
#include "platform/SdlAudioBackend.h"

using namespace engine;

namespace {

// The mixer on SDL's dummy audio device: it consumes sound like a real one, silently.
struct MixerAudio : ::testing::Test {
    MixerAudio() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    ~MixerAudio() override { AudioBackend::Install(std::make_unique<HeadlessAudioBackend>()); }

    // The length is cut to whole samples per channel: 0.05 s at 22050 Hz gives 1102. The sine
    // peaks at 0.5, about 16383 as a 16-bit sample, which is what the loudness limits below are
    // measured against.
    static AudioClipPtr Tone(float seconds, int channels = 1, int frequency = 22050) {
        const int samples = static_cast<int>(seconds * static_cast<float>(frequency));
        auto clip = AudioClip::Create("tone", samples, channels, frequency);
        std::vector<float> data(static_cast<std::size_t>(samples * channels));
        for (std::size_t i = 0; i < data.size(); ++i)
            data[i] = 0.5f * std::sin(static_cast<float>(i) * 0.1f);
        clip->SetData(data);
        return clip;
    }
};

TEST_F(MixerAudio, VoicesPlayStopAndKeepPlayingWhileMuted) {
    ASSERT_TRUE(platform::SdlAudioBackend::Install());
    AudioBackend& mixer = AudioBackend::Current();
    ASSERT_EQ(dynamic_cast<HeadlessAudioBackend*>(&mixer), nullptr);
    const AudioClipPtr music = Tone(30.0f, 2, 44100);
    const AudioBackend::Voice voice = mixer.Start(music, true, 1.0f);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.SetVolume(voice, 0.0f);
    mixer.Advance(0.016f);
    EXPECT_TRUE(mixer.IsPlaying(voice)) << "muted, still playing";
    // One-shots over the playing clip, more than the mixer's first channels.
    std::vector<AudioBackend::Voice> shots;
    // Twenty seconds is far longer than the test takes, so no shot can end by itself before it is
    // checked.
    const AudioClipPtr click = Tone(20.0f);
    for (int i = 0; i < 40; ++i)
        shots.push_back(mixer.Start(click, false, 0.5f));
    for (AudioBackend::Voice shot : shots)
        EXPECT_TRUE(mixer.IsPlaying(shot));
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_TRUE(mixer.IsPlaying(shots.front()));
    EXPECT_EQ(mixer.Position(voice), 0.0f);
}

TEST_F(MixerAudio, AStartedClipReachesTheDeviceAndAMutedOneDoesNot) {
    // SDL's disk device writes what it is given to a file, as fast as it can.
    const std::string file =
        (std::filesystem::temp_directory_path() / ("tracetint-audio-" + std::to_string(::getpid()) + ".raw"))
            .string();
    auto loudest = [&](float volume) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        EXPECT_TRUE(platform::SdlAudioBackend::Install());
        AudioBackend& mixer = AudioBackend::Current();
        // The clip must loop: the wait below covers more than a second of sound, and a single
        // half-second pass would be over by the time IsPlaying is checked.
        const AudioBackend::Voice voice = mixer.Start(Tone(0.5f), true, volume);
        auto written = [&] { return std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0u; };
        // Gives up after 10000 waits of about a millisecond, so a device that writes nothing fails
        // the test instead of hanging it.
        for (int wait = 0; wait < 10000 && written() < 200000u; ++wait)
            SDL_Delay(1);
        EXPECT_GE(written(), 200000u) << "the device took no sound";
        SDL_Delay(1);
        EXPECT_TRUE(mixer.IsPlaying(voice));
        AudioBackend::Install(std::make_unique<HeadlessAudioBackend>());
        std::ifstream in(file, std::ios::binary);
        int peak = 0;
        // Reads two bytes at a time until fewer are left. Widening to int before abs keeps -32768
        // from overflowing.
        for (std::int16_t sample = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample);)
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        std::filesystem::remove(file);
        return peak;
    };
    // The limit is about half of the expected peak, which leaves room for losses in conversion,
    // while a muted clip must give exact zeros.
    EXPECT_GT(loudest(1.0f), 8000);
    EXPECT_EQ(loudest(0.0f), 0);
}

TEST_F(MixerAudio, AOnePassSwitchedToLoopingSoundsOnAndAOnePassEnds) {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("tracetint-loop-" + std::to_string(::getpid()) + ".raw"))
            .string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    ASSERT_TRUE(platform::SdlAudioBackend::Install());
    AudioBackend& mixer = AudioBackend::Current();
    auto written = [&] { return std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0u; };
    // Runs frames (the mixer is advanced every frame, as the game does) until the device has taken
    // this many more bytes and at least this much real time has passed (a second of sound is 176400
    // bytes; the device may run ahead of the clock or fall behind it under load).
    auto await = [&](std::uintmax_t more, Uint64 milliseconds) {
        const std::uintmax_t target = written() + more;
        const Uint64 until = SDL_GetTicks64() + milliseconds;
        for (int frame = 0; frame < 20000 && (written() < target || SDL_GetTicks64() < until); ++frame) {
            mixer.Advance(0.0f);
            SDL_Delay(1);
        }
    };
    // The disk device runs far ahead of real time, so a pass may be over before the next call: the
    // one-pass voice starts first, or it could take over the looped voice's finished channel.
    const AudioBackend::Voice single = mixer.Start(Tone(0.05f), false, 0.0f);
    // Both voices start as single passes. The other one is silent, so sound found in the file
    // comes from this voice.
    const AudioBackend::Voice looped = mixer.Start(Tone(0.05f), false, 1.0f);
    mixer.SetLoop(looped, true);
    await(200000, 300);
    EXPECT_FALSE(mixer.IsPlaying(single));
    // One pass of 0.05 s is about 8820 bytes, long over after the 200000 bytes awaited above.
    // Reading starts another 20000 bytes on, and the next wait leaves about 80000 bytes after that
    // point, several passes' worth. A clip that stopped after its first pass would leave only
    // silence there.
    const std::uintmax_t restartedAt = written() + 20000;
    await(100000, 0);
    AudioBackend::Install(std::make_unique<HeadlessAudioBackend>());
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(restartedAt));
    int peak = 0;
    for (std::int16_t sample = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample);)
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    std::filesystem::remove(file);
    EXPECT_GT(peak, 8000) << "the clip went on after its first pass";
}

TEST_F(MixerAudio, WithoutADevicePlaybackIsSilentAndSaidOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    EXPECT_FALSE(platform::SdlAudioBackend::Install());
    EXPECT_EQ(log.errors().size(), 1u);
    // front() below needs an element, so an empty list ends the test here.
    ASSERT_FALSE(log.errors().empty());
    EXPECT_NE(log.errors().front().find("No audio device"), std::string::npos);
    AudioBackend& backend = AudioBackend::Current();
    const AudioBackend::Voice voice = backend.Start(Tone(1.0f), false, 1.0f);
    EXPECT_TRUE(backend.IsPlaying(voice)) << "clips still take their time";
}

TEST_F(MixerAudio, AWindowsAudioDoesNotWaitForTheDeviceAndLoopsCarryOverToIt) {
    struct Case {
        const char* driver;
        bool audible;
    };
    for (const Case& c : {Case{"dummy", true}, Case{"no-such-driver", false}}) {
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        LogCapture log;
        platform::LateAudioBackend::Install();
        auto& backend = dynamic_cast<platform::LateAudioBackend&>(AudioBackend::Current());
        // Started while the device may still be opening.
        const AudioBackend::Voice music = backend.Start(Tone(30.0f), true, 0.5f);
        const AudioBackend::Voice click = backend.Start(Tone(0.05f), false, 1.0f);
        EXPECT_TRUE(backend.IsPlaying(music)) << c.driver;
        // Whether there is sound, and whether an error is logged, is settled only once the opening
        // has finished.
        backend.AwaitDevice();
        EXPECT_EQ(backend.audible(), c.audible) << c.driver;
        EXPECT_EQ(log.errors().size(), c.audible ? 0u : 1u) << c.driver;
        EXPECT_TRUE(backend.IsPlaying(music)) << c.driver << ": the loop goes on";
        const AudioBackend::Voice later = backend.Start(Tone(30.0f), false, 1.0f);
        EXPECT_TRUE(backend.IsPlaying(later)) << c.driver;
        // A frame moves the clip's time by 0.02 s and lets about 5 ms really pass, so 20 frames
        // give 0.4 s by Advance or 0.1 s by the clock. Either outlasts the 0.05 s click, whichever
        // of the two drives the backend.
        for (int frame = 0; frame < 20 && backend.IsPlaying(click); ++frame) {
            backend.Advance(0.02f);
            SDL_Delay(5);
        }
        EXPECT_FALSE(backend.IsPlaying(click)) << c.driver << ": a one-shot ends";
        // This handle was given out before the wait for the device and must still stop the same
        // voice.
        backend.Stop(music);
        EXPECT_FALSE(backend.IsPlaying(music)) << c.driver;
        EXPECT_TRUE(backend.IsPlaying(later)) << c.driver;
        AudioBackend::Install(std::make_unique<HeadlessAudioBackend>());
    }
}

}  // namespace

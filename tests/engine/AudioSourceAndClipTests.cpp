/*
 * Plays clips through a headless audio backend and checks the source's state against the backend's
 * list of voices. The fixture installs the backend first, then makes a source and two clips of
 * different lengths. Time moves only through the test world's frames, so a clip's end falls on a
 * known frame. A source has one voice for its played clip and a further one for each one-shot.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/AudioSource.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/HeadlessAudioBackend.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

struct AudioTest : ::testing::Test {
    AudioTest() {
        auto installed = std::make_unique<HeadlessAudioBackend>();
        // Taken before the move, which empties installed; it is a plain view of a backend the
        // fixture does not own.
        backend = installed.get();
        AudioBackend::Install(std::move(installed));
        source = &GameObject::Create("Audio").AddComponent<AudioSource>();
        // 22050 samples at 44100 a second last 0.5 s, and 441 at 4410 last 0.1 s. The count is per
        // channel, so the second clip's 2 channels hold 882 values.
        halfSecond = AudioClip::Create("half", 22050, 1, 44100);
        tenth = AudioClip::Create("tenth", 441, 2, 4410);
    }
    ~AudioTest() override { AudioBackend::Install(nullptr); }

    testsupport::TestWorld tw;
    HeadlessAudioBackend* backend = nullptr;
    AudioSource* source = nullptr;
    AudioClipPtr halfSecond;
    AudioClipPtr tenth;
};

TEST_F(AudioTest, ClipShapeGivesItsLength) {
    EXPECT_FLOAT_EQ(halfSecond->length(), 0.5f);
    EXPECT_FLOAT_EQ(tenth->length(), 0.1f);
    EXPECT_EQ(tenth->data().size(), 882u);
    LogCapture log;
    EXPECT_EQ(AudioClip::Create("broken", 100, 0, 44100), nullptr);
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(AudioTest, PlayingLastsExactlyTheClipLength) {
    source->SetClip(halfSecond);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    tw.Frames(29, 1.0f / 60.0f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 29.0f / 60.0f, 1e-4f);
    // 29 frames of 1/60 s reach 0.483 s; the 30th reaches 0.5 s, which ends the clip and puts the
    // time back to 0.
    tw.Frames(1, 1.0f / 60.0f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioTest, LoopingAndMutedSourcesKeepPlaying) {
    source->SetClip(tenth);
    source->SetLoop(true);
    source->SetMute(true);
    source->Play();
    tw.Seconds(1.0f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(backend->voices().begin()->second.volume, 0.0f);
    source->SetMute(false);
    EXPECT_FLOAT_EQ(backend->voices().begin()->second.volume, 1.0f);
    source->SetLoop(false);
    tw.Seconds(0.2f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, OneShotsLayerOverThePlayedClip) {
    source->SetClip(halfSecond);
    source->SetVolume(0.5f);
    source->PlayOneShot(tenth, 0.5f);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    source->PlayOneShot(tenth);
    EXPECT_EQ(backend->voices().size(), 3u);
    std::multiset<float> volumes;
    for (const auto& [voice, state] : backend->voices())
        volumes.insert(state.volume);
    // The source volume of 0.5 scales each voice: 0.5 times 0.5 for the first one-shot, and 0.5
    // for both the played clip and the second one-shot.
    EXPECT_EQ(volumes, (std::multiset<float>{0.25f, 0.5f, 0.5f}));
}

// A stroke's "done" sound is followed at once by stopping and disabling the source, and a blocked
// pen stops the source every frame: the one-shot must still sound to its end.
TEST_F(AudioTest, StoppingDisablingOrDeactivatingTheSourceLetsItsOneShotsPlayOut) {
    const std::function<void()> silencers[] = {
        [&] { source->Stop(); },
        [&] { source->SetEnabled(false); },
        [&] { source->gameObject().SetActive(false); },
    };
    for (const auto& silence : silencers) {
        source->SetClip(halfSecond);
        source->Play();
        source->PlayOneShot(tenth);
        silence();
        EXPECT_FALSE(source->isPlaying());
        ASSERT_EQ(backend->voices().size(), 1u);
        EXPECT_EQ(backend->voices().begin()->second.clip, tenth);
        // Five frames last 0.083 s and the sixth reaches 0.1 s, where the one-shot ends.
        tw.Frames(5, 1.0f / 60.0f);
        EXPECT_EQ(backend->voices().size(), 1u) << "cut before its 0.1 s";
        source->SetMute(true);
        EXPECT_FLOAT_EQ(backend->voices().begin()->second.volume, 0.0f) << "muting still reaches it";
        tw.Frames(1, 1.0f / 60.0f);
        EXPECT_TRUE(backend->voices().empty());
        // Undoes the mute and whichever switch-off was used, so the next round starts from a
        // source that can play.
        source->SetMute(false);
        source->SetEnabled(true);
        source->gameObject().SetActive(true);
    }
}

TEST_F(AudioTest, InactiveSourcesStopAndIgnorePlay) {
    source->SetClip(halfSecond);
    source->Play();
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    source->PlayOneShot(tenth);
    EXPECT_TRUE(backend->voices().empty());
    source->gameObject().SetActive(true);
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeStartsOnActivation) {
    GameObject& object = GameObject::Create("Music");
    // Switched off before the component is added, so the clip and the flag are in place when
    // activation starts playback.
    object.SetActive(false);
    AudioSource& music = object.AddComponent<AudioSource>();
    music.SetClip(halfSecond);
    music.SetPlayOnAwake(true);
    object.SetActive(true);
    EXPECT_TRUE(music.isPlaying());
}

}  // namespace

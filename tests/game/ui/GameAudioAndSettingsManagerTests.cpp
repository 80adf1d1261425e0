/*
 * Checks GameAudio and SettingsManager against a headless audio backend, whose voices show the
 * volume each clip is really played at. Switch states are kept in Preferences: a change there
 * reaches the running sounds through CheckPreferences, and the settings buttons write the same
 * values and swap their sprites. One fixture sets up the audio object, and a second one adds the
 * settings panel on top of it.
 */
#include <gtest/gtest.h>

#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/HeadlessAudioBackend.h"
#include "engine/Image.h"
#include "game/core/Preferences.h"
#include "game/ui/GameAudio.h"
#include "game/ui/SettingsManager.h"
#include "support/TestWorld.h"

using namespace engine;
using game::GameAudio;
using game::Preferences;

namespace {

struct AudioSettingsTest : ::testing::Test {
    AudioSettingsTest() {
        auto installed = std::make_unique<HeadlessAudioBackend>();
        // Install takes ownership, so the raw pointer has to be taken before the move.
        backend = installed.get();
        AudioBackend::Install(std::move(installed));
        auto& object = GameObject::Create("Audio");
        audio = &object.AddComponent<GameAudio>();
        audio->musicSource = &GameObject::Create("Music", &object.transform()).AddComponent<AudioSource>();
        audio->soundSource = &GameObject::Create("Sound", &object.transform()).AddComponent<AudioSource>();
        // The music is 44100 samples at 44100 Hz, so 1 s long; the longer effects last 0.1 s and
        // the click 0.01 s.
        audio->gameBGM = AudioClip::Create("bgm", 44100, 1, 44100);
        audio->sfx_drawingOutline = AudioClip::Create("drawing", 4410, 1, 44100);
        audio->sfx_coloring = AudioClip::Create("coloring", 4410, 1, 44100);
        audio->sfx_levelComplete = AudioClip::Create("complete", 4410, 1, 44100);
        audio->sfx_buttonClick = AudioClip::Create("click", 441, 1, 44100);
    }
    // The body runs before the members are destroyed, so the backend is taken out while the test
    // world still exists. The backend pointer must not be used after this.
    ~AudioSettingsTest() override { AudioBackend::Install(nullptr); }

    // Returns -1 when no voice plays the clip. An expected volume of 0 therefore also proves that
    // the voice exists and is merely muted.
    float VolumeOf(const AudioClipPtr& clip) const {
        for (const auto& [voice, state] : backend->voices())
            if (state.clip == clip)
                return state.volume;
        return -1.0f;
    }

    testsupport::TestWorld tw;
    HeadlessAudioBackend* backend = nullptr;
    GameAudio* audio = nullptr;
};

TEST_F(AudioSettingsTest, SecondAudioObjectRemovesItselfAndTheFirstStaysTheInstance) {
    Ref<GameAudio> second = &GameObject::Create("Audio2").AddComponent<GameAudio>();
    // The Ref turns false once its component is destroyed, and that is given a frame to happen.
    tw.Frames(1);
    EXPECT_EQ(GameAudio::instance.get(), audio);
    EXPECT_FALSE(second);
}

TEST_F(AudioSettingsTest, MusicSwitchMutesMusicAndJingleButNotEffects) {
    audio->PlayBGM();
    tw.Frames(1);
    Preferences::SetMusicState(0);
    audio->CheckPreferences();
    // Both sounds start after the switch was turned off, so the jingle has to pick up the muted
    // state as it starts, while the click keeps full volume.
    audio->PlayLevelComplete();
    audio->PlayClick();
    EXPECT_TRUE(audio->musicSource->isPlaying()) << "muting keeps the music running";
    EXPECT_FLOAT_EQ(VolumeOf(audio->gameBGM), 0.0f);
    EXPECT_FLOAT_EQ(VolumeOf(audio->sfx_levelComplete), 0.0f);
    EXPECT_FLOAT_EQ(VolumeOf(audio->sfx_buttonClick), 1.0f);
    Preferences::SetMusicState(1);
    audio->CheckPreferences();
    EXPECT_FLOAT_EQ(VolumeOf(audio->gameBGM), 1.0f);
}

TEST_F(AudioSettingsTest, LoopingEffectIsNotRestartedUntilTheSoundStops) {
    audio->PlayColoring();
    tw.Frames(3);
    // Taken a few frames in, so that a restart would show up as a different time.
    const float position = audio->soundSource->time();
    audio->PlayDrawingOutline();
    EXPECT_EQ(audio->soundSource->clip(), audio->sfx_coloring);
    EXPECT_FLOAT_EQ(audio->soundSource->time(), position);
    audio->StopSound();
    audio->PlayDrawingOutline();
    EXPECT_EQ(audio->soundSource->clip(), audio->sfx_drawingOutline);
    EXPECT_TRUE(audio->soundSource->loop());
    // The clip lasts 0.1 s, so a source still playing after a whole second must be looping.
    tw.Seconds(1.0f);
    EXPECT_TRUE(audio->soundSource->isPlaying());
}

TEST_F(AudioSettingsTest, MissingSourcesAndClipsAreSkipped) {
    audio->soundSource = nullptr;
    audio->sfx_done = nullptr;
    // This call lacks both source and clip, the next one only its source. No voice may be started
    // by any of the calls here.
    audio->PlayDone();
    audio->PlayColoring();
    audio->StopSound();
    audio->musicSource = nullptr;
    audio->PlayBGM();
    audio->CheckPreferences();
    EXPECT_TRUE(backend->voices().empty());
}

// The base constructor runs first, so the GameAudio object is already there when the panel is
// built.
struct SettingsPanelTest : AudioSettingsTest {
    SettingsPanelTest() {
        auto& root = GameObject::Create("Settings");
        settings = &root.AddComponent<game::SettingsManager>();
        settings->settingsPanel = &GameObject::Create("Panel", &root.transform());
        for (auto* button : {&settings->vibrateBtn, &settings->soundBtn, &settings->musicBtn}) {
            auto& object = GameObject::Create("Toggle", &root.transform());
            auto& image = object.AddComponent<Image>();
            auto& added = object.AddComponent<Button>();
            added.SetTargetGraphic(&image);
            *button = &added;
        }
        // The sprites come from member initialisers, which run before this body. They are two
        // separate objects, so comparing pointers tells on from off.
        settings->vibrateOn = settings->soundOn = settings->musicOn = on;
        settings->vibrateOff = settings->soundOff = settings->musicOff = off;
    }
    static SpritePtr ImageOf(const Ref<Button>& button) {
        return button->gameObject().GetComponent<Image>()->sprite();
    }

    SpritePtr on = std::make_shared<Sprite>();
    SpritePtr off = std::make_shared<Sprite>();
    game::SettingsManager* settings = nullptr;
};

TEST_F(SettingsPanelTest, FreshInstallShowsEverySwitchOnAndTogglesFlipStoreAndImage) {
    tw.Frames(2);
    for (auto* button : {&settings->vibrateBtn, &settings->soundBtn, &settings->musicBtn})
        EXPECT_EQ(ImageOf(*button), on);

    // The effect is started before the switch is pressed, so the volume of 0 below shows that the
    // press reaches a voice already playing.
    audio->PlayColoring();
    settings->SoundPressed();
    EXPECT_EQ(Preferences::SoundState(), 0);
    EXPECT_EQ(ImageOf(settings->soundBtn), off);
    EXPECT_FLOAT_EQ(VolumeOf(audio->sfx_coloring), 0.0f) << "heard at once";
    // Two presses go from 1 to 0 and back to 1, which checks both directions of the toggle.
    settings->VibratePressed();
    settings->VibratePressed();
    EXPECT_EQ(Preferences::VibrateState(), 1);
    EXPECT_EQ(ImageOf(settings->vibrateBtn), on);
    settings->MusicPressed();
    EXPECT_EQ(Preferences::MusicState(), 0);
    EXPECT_EQ(ImageOf(settings->musicBtn), off);

    settings->SettingsPressedState(true);
    EXPECT_TRUE(settings->settingsPanel->activeSelf());
    settings->SettingsPressedState(false);
    EXPECT_FALSE(settings->settingsPanel->activeSelf());
}

}  // namespace

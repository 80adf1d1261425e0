/*
 * The row handlers play the click, write the new value to Preferences or Accessibility, and redraw
 * the button from the value read back, so the pictures follow the store and not a copy held here.
 * Start draws the buttons in the same way. Sound and music presses also make GameAudio check the
 * preferences again.
 */
#include "game/ui/SettingsManager.h"

#include "engine/Image.h"
#include "game/core/Accessibility.h"
#include "game/core/Preferences.h"
#include "game/ui/GameAudio.h"

namespace game {

void SettingsManager::Start() {
    CheckVibrate();
    CheckSound();
    CheckMusic();
    CheckAccess();
}

void SettingsManager::ShowState(const engine::Ref<engine::Button>& button, int stored,
                                const engine::SpritePtr& on, const engine::SpritePtr& off) {
    // A button that is not set is skipped, so a panel may leave out a row.
    if (!button)
        return;
    // The cast gives null when there is no target graphic or it is not an Image; the Image on the
    // button's own object is then used. With neither, nothing is drawn.
    auto* image = dynamic_cast<engine::Image*>(button->targetGraphic());
    if (!image)
        image = button->gameObject().GetComponent<engine::Image>();
    if (image)
        image->SetSprite(stored != 0 ? on : off);
}

void SettingsManager::CheckSound() {
    ShowState(soundBtn, Preferences::SoundState(), soundOn, soundOff);
}
void SettingsManager::CheckMusic() {
    ShowState(musicBtn, Preferences::MusicState(), musicOn, musicOff);
}
void SettingsManager::CheckVibrate() {
    ShowState(vibrateBtn, Preferences::VibrateState(), vibrateOn, vibrateOff);
}

void SettingsManager::CheckAccess() {
    // The language is passed as its enum number: the one numbered 0 shows the off sprite, the
    // others the on sprite.
    ShowState(languageBtn, static_cast<int>(Accessibility::CurrentLanguage()), languageOn, languageOff);
    ShowState(marksBtn, Accessibility::ColourMarks() ? 1 : 0, marksOn, marksOff);
    ShowState(motionBtn, Accessibility::ReducedMotion() ? 1 : 0, motionOn, motionOff);
}

void SettingsManager::Click() {
    if (GameAudio::instance)
        GameAudio::instance->PlayClick();
}

void SettingsManager::ApplyAudio() {
    if (GameAudio::instance)
        GameAudio::instance->CheckPreferences();
}

void SettingsManager::VibratePressed() {
    Click();
    Preferences::SetVibrateState(Flipped(Preferences::VibrateState()));
    CheckVibrate();
}

void SettingsManager::SoundPressed() {
    // Asked for before the setting changes, so GameAudio gets the click under the old sound state.
    Click();
    Preferences::SetSoundState(Flipped(Preferences::SoundState()));
    CheckSound();
    // Must follow SetSoundState, or GameAudio would check the old value.
    ApplyAudio();
}

void SettingsManager::MusicPressed() {
    Click();
    Preferences::SetMusicState(Flipped(Preferences::MusicState()));
    CheckMusic();
    ApplyAudio();
}

void SettingsManager::LanguagePressed() {
    Click();
    Accessibility::SetLanguage(Accessibility::NextLanguage(Accessibility::CurrentLanguage()));
    CheckAccess();
}

void SettingsManager::MarksPressed() {
    Click();
    Accessibility::SetColourMarks(!Accessibility::ColourMarks());
    CheckAccess();
}

void SettingsManager::MotionPressed() {
    Click();
    Accessibility::SetReducedMotion(!Accessibility::ReducedMotion());
    CheckAccess();
}

void SettingsManager::SettingsPressedState(bool state) {
    Click();
    if (settingsPanel)
        settingsPanel->SetActive(state);
}

}  // namespace game

#pragma once

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

namespace game {

// The settings panel: music, sound and vibration toggles whose images show the stored state, the
// language row that turns to the next language, and the colour-mark and reduced-motion switches.
class SettingsManager : public engine::Behaviour {
  public:
    engine::Ref<engine::Button> vibrateBtn;
    engine::Ref<engine::Button> soundBtn;
    engine::Ref<engine::Button> musicBtn;
    engine::Ref<engine::Button> languageBtn;
    engine::Ref<engine::Button> marksBtn;
    engine::Ref<engine::Button> motionBtn;
    engine::SpritePtr vibrateOn;
    engine::SpritePtr vibrateOff;
    engine::SpritePtr soundOn;
    engine::SpritePtr soundOff;
    engine::SpritePtr musicOn;
    engine::SpritePtr musicOff;
    engine::SpritePtr languageOn;
    engine::SpritePtr languageOff;
    engine::SpritePtr marksOn;
    engine::SpritePtr marksOff;
    engine::SpritePtr motionOn;
    engine::SpritePtr motionOff;
    engine::Ref<engine::GameObject> settingsPanel;

    void Start() override;

    void CheckSound();
    void CheckMusic();
    void CheckVibrate();
    void CheckAccess();
    void SoundPressed();
    void MusicPressed();
    void VibratePressed();
    void LanguagePressed();
    void MarksPressed();
    void MotionPressed();
    void SettingsPressedState(bool state);

  private:
    static void ShowState(const engine::Ref<engine::Button>& button, int stored, const engine::SpritePtr& on,
                          const engine::SpritePtr& off);
    static int Flipped(int stored) { return stored == 0 ? 1 : 0; }
    static void Click();
    static void ApplyAudio();
};

}  // namespace game

#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace game {

class GameAudio;
class MaskUIManager;
class Marker;
class UIManager;

// Hold-to-draw input of the stroke phase: holding anywhere moves the marker along its path.
class Pen : public engine::Behaviour {
  public:
    bool isDrawable = false;
    // The marker's tip; its travel drives the drawing sound.
    engine::Ref<engine::GameObject> PenToolTip;
    engine::Vector3 previousPosition;
    float minDistance = 0.1f;
    // The hold-to-draw hint currently shown.
    engine::Ref<engine::GameObject> HoldToDrawObj;
    engine::Ref<GameAudio> gameAudio;
    engine::Ref<Marker> marker;
    engine::Ref<UIManager> uiManager;
    engine::Ref<MaskUIManager> maskUIManager;

    Pen();

    void OnEnable() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

    void EnableDraw();
    void DisableDraw();

  private:
    bool IsBlocked() const;
    void StopDrawing();
    void PressStarted();
    void TipMoved();
};

}  // namespace game

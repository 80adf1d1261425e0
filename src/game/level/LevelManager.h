#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"
#include "game/level/StrokeController.h"

namespace engine {
class Canvas;
class LineRenderer;
}  // namespace engine

namespace game {

class ColorManager;
class Marker;
class PaintController;
class ScratchCardManager;
class StrokesManager;

// Stroke controller of a main-mode or flag-mode level: sequences the strokes, moves markers between
// them, hands over to colouring and plays the completion animation.
class LevelManager : public StrokeController {
  public:
    static inline engine::Ref<LevelManager> instance;

    engine::Ref<ColorManager> colorManager;
    // One scratch card per stroke, in stroke order; each hides its stroke's ink until scratched.
    std::vector<engine::Ref<ScratchCardManager>> lines;
    // Cards that accept scratching from the start of the level, besides card 0.
    std::vector<int> inputEnabledLines;
    // One marker per stroke; markers[0] is also the colouring marker.
    std::vector<engine::Ref<Marker>> markers;
    std::vector<engine::Ref<StrokesManager>> strokes;
    engine::Ref<PaintController> paintController;
    engine::Ref<StrokesManager> currentStrokeManager;
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<engine::Ref<engine::GameObject>> afterStrokesObjects;
    int currentStrokeIndex = 0;
    // Off-screen parking position for markers.
    engine::Vector3 farPos;
    bool isApplyingColor = false;
    engine::Ref<engine::Canvas> canvas;
    engine::SpritePtr dotSprite;
    engine::SpritePtr crossSprite;
    engine::Ref<Marker> currentMarker;
    float followSpeedOfSpline = 5.0f;
    float defaultLineWidth = 0.0f;
    // Uniform scale of the picture at completion.
    float endsize = 1.0f;
    // Camera height at completion.
    float campos = 0.0f;
    bool isFlagGame = false;

    LevelManager();

    void Awake() override;
    void Start() override;
    void Update() override;

    void NextStroke() override;
    void ColorChosen(engine::Color color) override;
    void StrokesCompleted();
    void EndStrokes();
    void PaintMarkerActive();
    void GetTooltipsForCards();
    void ResetLineRenderer();
    void LevelComplete();
    void ChangeAllColors(engine::Color color);
    void SetLineWidth(float width);
    engine::Vector3 GetFirstPointOfStroke() const;
    void SetCamera();

  private:
    // One marker and one stroke card per stroke, all present; logged when not.
    bool HasConsistentStrokes() const;
    void SetStartAndEndPoints();
    void SetAllItems();
    engine::Routine LineSetup();
    // Makes the current stroke's completion the end-reached callback of marker's follower.
    void BeginStroke(Marker& marker);
    void SettingPoints();
    void enableAudioSource();
    void SetMarkerLine();
    // The current marker reached the start of its stroke: it may draw.
    void MarkerArrived();
    void ChangeStroke();
    void SwapToNextMarker(Marker& previous);
    void PlayCompletion(engine::Vector3 cameraPosition, float scale);
};

}  // namespace game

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
class MaskPaintManager;
class Marker;
class ScratchCardManager;
class StrokesManager;

// Stroke controller of a mask-mode level: sequences the strokes, moves markers between them, hands
// the first marker over to stamp painting and plays the completion animation.
class MaskLevelManager : public StrokeController {
  public:
    static inline engine::Ref<MaskLevelManager> instance;

    // The palette; closed when the level ends.
    engine::Ref<ColorManager> colorManager;
    // One scratch card per stroke, in stroke order; each carries its stroke's ink.
    std::vector<engine::Ref<ScratchCardManager>> lines;
    // One marker per stroke; markers[0] is also the colouring marker.
    std::vector<engine::Ref<Marker>> markers;
    std::vector<engine::Ref<StrokesManager>> strokes;
    // Inactive during the stroke phase.
    engine::Ref<MaskPaintManager> paintController;
    engine::Ref<StrokesManager> currentStrokeManager;
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<engine::Ref<engine::GameObject>> afterStrokesObjects;
    int currentStrokeIndex = 0;
    // Off-screen parking position for markers.
    engine::Vector3 farPos;
    // A colour was chosen; applied on the next frame.
    bool isApplyingColor = false;
    engine::Ref<engine::Canvas> canvas;
    engine::SpritePtr dotSprite;
    engine::SpritePtr crossSprite;
    float followSpeedOfSpline = 5.0f;
    float defaultLineWidth = 0.0f;
    // Uniform scale of the picture at completion.
    float endsize = 1.0f;
    // Camera height at completion.
    float campos = 0.0f;
    // Completion goes to the flag screen.
    bool isFlagGame = false;
    // Brush scale of the stroke cards that do not bring their own.
    float brushScaleMultiplier = 0.5f;

    MaskLevelManager();

    void Awake() override;
    void Start() override;
    void Update() override;

    void NextStroke() override;
    void ColorChosen(engine::Color color) override;
    void StrokesCompleted();
    void EndStrokes();
    void PaintMarkerActive();
    // The stamp painter lays stamps at the colouring marker's pivot.
    void GetTooltipsForCards();
    void RemoveTooltips();
    void LevelComplete();
    void ChangeAllColors(engine::Color color);
    void SetLineWidth(float width);
    engine::Vector3 GetFirstPointOfStroke() const;

  private:
    bool HasConsistentStrokes() const;
    void SetStartAndEndPoints();
    void SetAllItems();
    engine::Routine LineSetup();
    void SettingPoints();
    void enableAudioSource();
    void SetMarkerLine();
    void SetCurrentLineInput(bool enabled);
    void SendMarkerToStroke(Marker& marker, float seconds, bool afterChange);
    void MarkerArrived(Marker& marker);
    void ChangeStroke();
    void SwapToNextMarker(Marker& previous);
    void PlayCompletion(engine::Vector3 cameraPosition, float scale);
};

}  // namespace game

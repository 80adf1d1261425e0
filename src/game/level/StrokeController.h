#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "game/level/LevelProgress.h"
#include "game/level/LevelProgressStore.h"

namespace engine {
class Canvas;
class LineRenderer;
}  // namespace engine

namespace game {

class BoundingDragPositionType;
class ColorManager;
class Marker;
class ScratchCardManager;
class StrokesManager;

// The stroke phase shared by the main-mode LevelManager and the mask-mode controller: strokes in
// order, one marker and one stroke card per stroke, markers moved between strokes, the hand-over to
// colouring and the completion animation. The subclasses supply what differs between the modes
// through the hooks below. The mask-mode controller registers itself as maskMode, so the shared
// pieces reach it without depending on the mask mode.
class StrokeController : public engine::Behaviour {
  public:
    static inline engine::Ref<StrokeController> maskMode;

    // The palette; closed when the level ends.
    engine::Ref<ColorManager> colorManager;
    // One scratch card per stroke, in stroke order; each carries its stroke's ink.
    std::vector<engine::Ref<ScratchCardManager>> lines;
    // One marker per stroke; markers[0] is also the colouring marker.
    std::vector<engine::Ref<Marker>> markers;
    std::vector<engine::Ref<StrokesManager>> strokes;
    engine::Ref<StrokesManager> currentStrokeManager;
    engine::Ref<engine::LineRenderer> lineRenderer;
    // Sprites that mark the start and the end of the current stroke; either may be absent.
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> endPoint;
    // Praise effect shown where a stroke ends.
    engine::Ref<engine::GameObject> compliment;
    std::vector<engine::Ref<engine::GameObject>> afterStrokesObjects;
    int currentStrokeIndex = 0;
    // Off-screen parking position for markers.
    engine::Vector3 farPos;
    // A colour was chosen; applied on the next frame.
    bool isApplyingColor = false;
    // Parent of the picture's sprites; finished strokes move under it.
    engine::Ref<engine::GameObject> spriteCardsParent;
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
    // Where the level's progress is kept, set by its loader before the level starts; a level
    // without one keeps none.
    std::optional<LevelSlot> progressSlot;
    // The picture's name, under which the finished picture is kept.
    std::string pictureName;

    void Start() override;

    // The current stroke is finished: advance.
    void NextStroke();
    // A palette colour was chosen: colour the current group with it and start watching its progress.
    virtual void ColorChosen(engine::Color color) = 0;
    // A resumed group's colour, picked before the level was left, is chosen again as its palette
    // button chose it: palette closed, the colour-reset button shown outside the flag mode.
    void ChooseColourAgain(engine::Color color);
    void StrokesCompleted();
    void EndStrokes();
    void PaintMarkerActive();
    // Final camera and picture animation, then the completion screen.
    virtual void LevelComplete();
    void ResetLineRenderer();
    void SetLineWidth(float width);
    engine::Vector3 GetFirstPointOfStroke() const;

    void StartPointState(bool state);
    void EndPointState(bool state);
    void StartPointPosition(engine::Vector3 position);
    void EndPointPosition(engine::Vector3 position);
    // The level is finished, skipped or starts anew: its kept progress goes.
    void ForgetProgress();
    // Finished strokes and the objects shown after the strokes move under the picture's sprites.
    void KeepInPicture(engine::Transform& object) const;

    // The log line of a resumed level: part is LogLines::ResumedStroke or LogLines::ResumedGroup, next
    // the 1-based first one not yet finished.
    static std::string ResumedLine(const std::string& level, const char* part, int next, int count);

  protected:
    // levelKind names the kind of level in error logs ("Level", "Mask level").
    explicit StrokeController(std::string levelKind);

    // levelKind followed by the level object's name.
    std::string LevelLabel() const;
    // Fills a stroke card so its ink is hidden, keeps or sets its brush scale, closes the card
    // manager's input and sorts its sprite.
    static void PrepareStrokeCard(ScratchCardManager& line, engine::Vector2 brushScale, int sortingOrder);
    // The stroke line takes marker's width, or the width found on creation when it has none.
    void SetMarkerLine(const Marker& marker);
    // The pen of marker may draw and the marker checks how far along its stroke it is.
    static void LetMarkerDraw(Marker& marker);

    // Frame routine that prepares the stroke cards.
    virtual engine::Routine LineSetup() = 0;
    // currentStrokeManager was just set to the stroke at currentStrokeIndex.
    virtual void StrokeBecameCurrent() {}
    // marker is about to be activated for the current stroke or for colouring.
    virtual void MarkerBecomingCurrent(Marker&) {}
    // marker, sent to the current stroke, reached its first point.
    virtual void MarkerArrived(Marker& marker) = 0;
    virtual void VibrateScreen(long milliseconds) = 0;
    // All strokes are drawn: the colouring controller takes over.
    virtual void StartColouring() = 0;
    // The colouring marker's drag bound follows the current colour group.
    virtual void BoundToCurrentGroup(BoundingDragPositionType& dragBound) = 0;
    // The level's own completion screen, outside the flag mode.
    virtual void ScreenLevelComplete() = 0;
    // Strokes and palettes, what kept progress must fit.
    virtual LevelShape Shape() const = 0;
    // A kept level resumes in its colouring phase: the colouring controller, not started yet, is
    // told the groups confirmed and the colour picked.
    virtual void ResumeGroups(const LevelProgress& kept) = 0;
    // Where the camera stands in the colouring phase, from the picture's centre.
    virtual engine::Vector3 ColouringCameraOffset() const { return {}; }

    void SaveProgress();

    // Progress so far; saved at each finished stroke, picked colour and confirmed group.
    LevelProgress progress_;

  private:
    // One marker and one stroke card per stroke, all present; logged when not.
    bool HasConsistentStrokes() const;
    // The kept progress of this level when it fits the level; one that does not is logged and dropped.
    std::optional<LevelProgress> KeptProgress();
    // Rebuilds the level as kept: finished strokes, then the current stroke or the colouring phase.
    void Resume(const LevelProgress& kept);
    void ShowFinishedStroke(int index);
    void ResumeAtStroke(int index);
    void EnterColouringPhase();
    void SetStartAndEndPoints();
    void SetAllItems();
    // Makes the current stroke's completion marker's end-reached callback and moves marker to the
    // stroke's first point; afterChange brings the effects source back on arrival.
    void SendMarkerToStroke(Marker& marker, float seconds, bool afterChange);
    void SettingPoints();
    void enableAudioSource();
    void ChangeStroke();
    void SwapToNextMarker(Marker& previous);
    void PlayCompletion(engine::Vector3 cameraPosition, float scale);
    // The finished picture, as it stands before the completion animation, goes to the kept pictures.
    void KeepPicture() const;

    std::string levelKind_;
};

}  // namespace game

/*
 * Drives a level through its strokes and hands it over to colouring. Start checks the lists, wires
 * markers to strokes and either rebuilds kept progress or begins at the first stroke.
 * SendMarkerToStroke ties the current stroke's OnComplete to its marker; that calls NextStroke,
 * which saves and goes to ChangeStroke while strokes remain, else to StrokesCompleted, EndStrokes
 * and PaintMarkerActive. These steps share currentStrokeIndex as the index into strokes, markers
 * and lines, so it must advance before the next stroke is set up. LevelComplete keeps the picture
 * and starts the closing animation.
 */
#include "game/level/StrokeController.h"

#include <utility>

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Debug.h"
#include "engine/LineRenderer.h"
#include "engine/SplineComputer.h"
#include "engine/SplineFollower.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "game/core/Accessibility.h"
#include "game/core/AdCaller.h"
#include "game/core/LogLines.h"
#include "game/core/PictureKeeping.h"
#include "game/core/Static.h"
#include "game/level/BoundingDragPositionType.h"
#include "game/level/CameraFocus.h"
#include "game/level/ColorButton.h"
#include "game/level/ColorManager.h"
#include "game/level/FlagScreen.h"
#include "game/level/Marker.h"
#include "game/level/Pen.h"
#include "game/level/StrokesManager.h"
#include "game/scratch/ScratchCard.h"
#include "game/scratch/ScratchCardManager.h"
#include "game/ui/GameAudio.h"

namespace game {

namespace {
// Higher than the default orders 20 and 21 that StrokesManager gives its guide and finished
// sprites.
constexpr int kPointSortingOrder = 25;
constexpr float kFirstMarkerSeconds = 1.25f;
constexpr float kSettingPointsDelay = 0.5f;
// Used twice per change: once for the old marker's way out and once for the new one's way in.
constexpr float kMarkerChangeSeconds = 0.3f;
constexpr float kAudioBackDelay = 0.1f;
constexpr float kLastMarkerOutSeconds = 0.5f;
constexpr float kCameraHomeSeconds = 0.3f;
constexpr float kCompletionCameraSeconds = 0.05f;
constexpr float kCompletionScaleSeconds = 0.7f;
constexpr long kStrokeVibrationMs = 100;
constexpr float kCameraDepth = -10.0f;
const engine::Vector3 kFlagCompletionCamera{-0.1f, -0.98f, kCameraDepth};
constexpr float kFlagCompletionShare = 0.9f;

void SetSprite(engine::Transform& point, const engine::SpritePtr& sprite) {
    auto* renderer = point.gameObject().GetComponent<engine::SpriteRenderer>();
    if (!renderer)
        return;
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(kPointSortingOrder);
}

// A stroke with fewer children, or a child without a sprite renderer, is skipped without an error.
void SetChildSortingOrder(engine::Transform& parent, int child, int order) {
    if (child >= parent.childCount())
        return;
    if (auto* sprite = parent.GetChild(child)->gameObject().GetComponent<engine::SpriteRenderer>()) {
        sprite->SetSortingOrder(order);
    }
}

// Null when there is no GameAudio instance, so callers test the result before use.
engine::AudioSource* SoundSource() {
    return GameAudio::instance ? GameAudio::instance->soundSource.get() : nullptr;
}

void MoveMainCamera(engine::Vector3 position, float seconds) {
    if (engine::Camera* camera = engine::Camera::main())
        engine::Tween::Move(camera->transform(), position, Accessibility::GlideSeconds(seconds));
}

void DisableCameraFocus() {
    if (CameraFocus::instance)
        CameraFocus::instance->SetEnabled(false);
}
}  // namespace

StrokeController::StrokeController(std::string levelKind) : levelKind_(std::move(levelKind)) {
    // Invoke is given these strings in Start and SendMarkerToStroke, so a renamed method needs its
    // string changed in both places.
    RegisterMethod("SettingPoints", &StrokeController::SettingPoints);
    RegisterMethod("enableAudioSource", &StrokeController::enableAudioSource);
}

std::string StrokeController::LevelLabel() const {
    return levelKind_ + " " + gameObject().name();
}

// Once this holds, one index is valid for strokes, markers and lines alike, and each line has a
// Card. The code below relies on that and indexes without checks. Three strokes with two markers,
// for example, are logged and refused.
bool StrokeController::HasConsistentStrokes() const {
    const std::string level = LevelLabel();
    if (strokes.empty() || markers.size() != strokes.size() || lines.size() != strokes.size()) {
        engine::Debug::LogError(level + " needs one marker and one line per stroke; it has " +
                                std::to_string(strokes.size()) + " strokes, " +
                                std::to_string(markers.size()) + " markers and " +
                                std::to_string(lines.size()) + " lines");
        return false;
    }
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        if (!strokes[i] || !markers[i] || !lines[i] || !lines[i]->Card) {
            engine::Debug::LogError(level + " misses the stroke, marker or line card of stroke " +
                                    std::to_string(i));
            return false;
        }
    }
    return true;
}

void StrokeController::Start() {
    if (spriteCardsParent)
        PictureKeeping::LevelStarted(spriteCardsParent->transform());
    if (!HasConsistentStrokes())
        return;
    SetStartAndEndPoints();
    SetAllItems();
    StartCoroutine(LineSetup());
    // Progress kept in the colouring phase is rebuilt completely by Resume, so Start ends there.
    // Progress kept in the stroke phase has only set the index and shown the stroke; the marker
    // still has to be sent below.
    if (std::optional<LevelProgress> kept = KeptProgress()) {
        Resume(*kept);
        if (!kept->Drawing(Shape()))
            return;
    }
    currentStrokeManager = strokes[currentStrokeIndex];
    StrokeBecameCurrent();
    Marker& marker = *markers[currentStrokeIndex];
    MarkerBecomingCurrent(marker);
    // A resumed level's marker comes as it would after the stroke before.
    SendMarkerToStroke(marker, currentStrokeIndex > 0 ? kMarkerChangeSeconds : kFirstMarkerSeconds, false);
    // SettingPoints reads currentStrokeManager when it runs, half a second later, so it marks
    // whichever stroke is current by then.
    Invoke("SettingPoints", kSettingPointsDelay);
    if (CameraFocus::instance && currentStrokeManager->beforeStroke) {
        CameraFocus::instance->isFocusing = true;
        CameraFocus::instance->SetFocusObject(currentStrokeManager->beforeStroke->transform());
    }
}

std::optional<LevelProgress> StrokeController::KeptProgress() {
    if (!progressSlot)
        return std::nullopt;
    // progress_ is made fresh for this slot before anything is loaded, so later saves carry the
    // right level index and picture even when nothing was kept or the kept progress is dropped.
    const LevelShape shape = Shape();
    progress_ = LevelProgress{};
    progress_.levelIndex = progressSlot->levelIndex;
    progress_.picture = shape.picture;
    std::optional<LevelProgress> kept = LevelProgressStore::Load(*progressSlot);
    // Progress of another level sharing the slot is left for that level.
    if (!kept || kept->levelIndex != progressSlot->levelIndex)
        return std::nullopt;
    // An empty string means the progress fits the level; otherwise the text gives the reason for
    // the log.
    const std::string mismatch = kept->MismatchWith(shape);
    if (!mismatch.empty()) {
        engine::Debug::LogError(LogLines::SavedProgressOf + progressSlot->label + " dropped: " + mismatch);
        ForgetProgress();
        return std::nullopt;
    }
    return kept;
}

void StrokeController::Resume(const LevelProgress& kept) {
    progress_ = kept;
    // kept.strokes counts finished strokes, so it is also the index of the first unfinished one.
    // With 2 kept, strokes 0 and 1 are shown finished, drawing resumes at index 2 and the log says
    // 3.
    for (int i = 0; i < kept.strokes; ++i)
        ShowFinishedStroke(i);
    const LevelShape shape = Shape();
    if (kept.Drawing(shape)) {
        ResumeAtStroke(kept.strokes);
        engine::Debug::Log(
            ResumedLine(progressSlot->label, LogLines::ResumedStroke, kept.strokes + 1, shape.strokes));
        return;
    }
    // The groups must be handed over before EnterColouringPhase, because that calls
    // StartColouring, and the colouring controller has to know them by then.
    ResumeGroups(kept);
    EnterColouringPhase();
    AdCaller::ispaint = true;
    // Takes the place of StrokesCompleted and EndStrokes: ShowFinishedStroke has already hidden
    // the markers, so there is no last marker to move out first.
    currentStrokeIndex = 0;
    PaintMarkerActive();
    engine::Debug::Log(ResumedLine(progressSlot->label, LogLines::ResumedGroup, kept.groups() + 1,
                                   static_cast<int>(shape.paletteSizes.size())));
}

std::string StrokeController::ResumedLine(const std::string& level, const char* part, int next, int count) {
    return LogLines::Resumed + level + " at " + part + " " + std::to_string(next) + " of " +
           std::to_string(count);
}

// As the stroke looks once its marker reached the end, without the marker's travel.
void StrokeController::ShowFinishedStroke(int index) {
    StrokesManager& stroke = *strokes[static_cast<std::size_t>(index)];
    stroke.ShowFinished();
    KeepInPicture(stroke.transform());
    lines[static_cast<std::size_t>(index)]->gameObject().SetActive(false);
    markers[static_cast<std::size_t>(index)]->gameObject().SetActive(false);
}

// The stroke's marker takes over from the first one, as when the previous stroke was finished.
void StrokeController::ResumeAtStroke(int index) {
    // Does the parts of ChangeStroke and SwapToNextMarker that need no previous marker. Start then
    // sets currentStrokeManager and sends the marker.
    currentStrokeIndex = index;
    StrokesManager& stroke = *strokes[static_cast<std::size_t>(index)];
    if (stroke.beforeStroke)
        stroke.beforeStroke->SetActive(true);
    stroke.SetMaskStatus(true);
    markers[static_cast<std::size_t>(index)]->gameObject().SetActive(true);
}

void StrokeController::ChooseColourAgain(engine::Color color) {
    if (colorManager)
        colorManager->CloseAllButtons();
    if (engine::GameObject* reset = ColorButton::ColorResetButton(); reset && !isFlagGame)
        reset->SetActive(true);
    ColorChosen(color);
}

void StrokeController::SaveProgress() {
    if (progressSlot)
        LevelProgressStore::Save(*progressSlot, progress_);
}

// Clears only the stored copy; progress_ in memory stays as it is.
void StrokeController::ForgetProgress() {
    if (progressSlot)
        LevelProgressStore::Clear(*progressSlot);
}

void StrokeController::SetStartAndEndPoints() {
    if (!startPoint)
        return;
    SetSprite(*startPoint, crossSprite);
    if (endPoint)
        SetSprite(*endPoint, dotSprite);
}

void StrokeController::SetAllItems() {
    for (std::size_t i = 0; i < markers.size(); ++i) {
        Marker& marker = *markers[i];
        const StrokesManager& stroke = *strokes[i];
        // While its stroke is drawn, the marker's drag is bounded by the finished sprite's
        // collider. PaintMarkerActive later rebinds markers[0] to a colour group.
        if (marker.dragBound && stroke.afterStroke) {
            marker.dragBound->boundingCollider = stroke.afterStroke->GetComponent<engine::Collider2D>();
        }
        if (marker.splineFollower) {
            marker.splineFollower->spline = stroke.spline;
            marker.splineFollower->followSpeed = followSpeedOfSpline;
        }
    }
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        // Each stroke takes two consecutive orders, so a later stroke's children sort above those
        // of earlier ones: stroke 0 gets 0 and 1, stroke 3 gets 6 and 7.
        const int order = 2 * static_cast<int>(i);
        SetChildSortingOrder(strokes[i]->transform(), 0, order);
        SetChildSortingOrder(strokes[i]->transform(), 1, order + 1);
    }
}

void StrokeController::PrepareStrokeCard(ScratchCardManager& line, engine::Vector2 brushScale,
                                         int sortingOrder) {
    ScratchCard& card = *line.Card;
    // Card and manager must end up agreeing on the scale when the card brings its own, so it is
    // copied to the manager. Otherwise the card takes the caller's brushScale.
    if (card.useGivenBrushScale) {
        line.EraseTextureScale = card.BrushScale;
    } else {
        card.BrushScale = brushScale;
    }
    card.FillInstantly();
    // This is the manager's flag. SetMarkerLine later opens the separate flag on the Card, for the
    // current stroke only.
    line.InputEnabled = false;
    if (line.SpriteCard) {
        if (auto* sprite = line.SpriteCard->GetComponent<engine::SpriteRenderer>()) {
            sprite->SetSortingOrder(sortingOrder);
        }
    }
}

void StrokeController::SendMarkerToStroke(Marker& marker, float seconds, bool afterChange) {
    // Captured in a local so that the callback completes the stroke this marker was sent to, even
    // after currentStrokeManager has moved on.
    engine::Ref<StrokesManager> stroke = currentStrokeManager;
    marker.SetOnEndReachedDelegate([stroke](double percent) {
        if (stroke)
            stroke->OnComplete(percent);
    });
    engine::Ref<Marker> travelling = &marker;
    // Compared on arrival with the count of finished strokes. A marker sent to stroke 2 finds
    // progress_.strokes still at 2 and arrives normally; if the stroke was finished on the way,
    // NextStroke has made it 3 and MarkerArrived is skipped.
    const int sentTo = currentStrokeIndex;
    engine::Tween::Move(marker.transform(), GetFirstPointOfStroke(), seconds)
        .SetOwner(*this)
        .OnComplete([this, travelling, afterChange, sentTo] {
            if (!travelling)
                return;
            // The effects source was switched off for the change of marker.
            if (afterChange)
                Invoke("enableAudioSource", kAudioBackDelay);
            // A pen may draw before its marker arrives; a stroke finished meanwhile needs no arrival.
            if (progress_.strokes == sentTo)
                MarkerArrived(*travelling);
        });
}

// Needs currentStrokeIndex to point at a stroke, not one past the last as it does between the
// final NextStroke and EndStrokes.
void StrokeController::SetMarkerLine(const Marker& marker) {
    lines[currentStrokeIndex]->Card->InputEnabled = true;
    if (currentStrokeIndex > 0)
        lines[currentStrokeIndex - 1]->gameObject().SetActive(false);
    // A lineWidth of exactly -1 stands for none. With a default of 0.2, a marker holding -1 draws
    // at 0.2 and one holding 0.35 draws at 0.35.
    SetLineWidth(marker.lineWidth == -1.0f ? defaultLineWidth : marker.lineWidth);
}

void StrokeController::LetMarkerDraw(Marker& marker) {
    if (marker.pen)
        marker.pen->isDrawable = true;
    marker.isPercentChecking = true;
}

void StrokeController::SettingPoints() {
    currentStrokeManager->SetStartEndPoints();
    StartPointState(true);
}

void StrokeController::enableAudioSource() {
    if (engine::AudioSource* source = SoundSource())
        source->SetEnabled(true);
}

// Called by StrokesManager::OnComplete once the finished sprite is showing.
void StrokeController::NextStroke() {
    VibrateScreen(kStrokeVibrationMs);
    if (FlagScreen::current)
        FlagScreen::current->Vibrate(kStrokeVibrationMs);
    EndPointState(false);
    StartPointState(false);
    // Advanced before saving, so that progress_.strokes equals the number of finished strokes: 1
    // after the first. From here on the stroke just finished is at currentStrokeIndex - 1.
    currentStrokeIndex += 1;
    progress_.strokes = currentStrokeIndex;
    SaveProgress();
    // Has to come before ChangeStroke, which moves endPoint to the end of the next stroke. Hiding
    // the point above does not affect its position.
    if (compliment && endPoint) {
        compliment->transform().SetPosition(endPoint->position());
        compliment->SetActive(true);
    }
    if (GameAudio::instance)
        GameAudio::instance->PlayDone();
    lines[currentStrokeIndex - 1]->gameObject().SetActive(false);
    // With three strokes, indexes 1 and 2 go on to another stroke and 3 ends the phase. The index
    // then stays one past the last stroke until EndStrokes resets it.
    if (currentStrokeIndex < static_cast<int>(strokes.size())) {
        ChangeStroke();
        return;
    }
    ResetLineRenderer();
    StrokesCompleted();
    AdCaller::ispaint = true;
}

void StrokeController::ChangeStroke() {
    currentStrokeManager = strokes[currentStrokeIndex];
    StrokeBecameCurrent();
    StrokesManager& stroke = *currentStrokeManager;
    if (stroke.beforeStroke)
        stroke.beforeStroke->SetActive(true);
    stroke.SetMaskStatus(true);
    // Both points are moved before the start point is shown, so it does not appear at the old
    // stroke's start.
    stroke.SetStartEndPoints();
    StartPointState(true);
    Marker& previous = *markers[currentStrokeIndex - 1];
    // The old marker must stop following its spline and drawing before the tween takes it away, or
    // it would be pulled back to the path or leave ink on the way out.
    if (previous.splineFollower)
        previous.splineFollower->follow = false;
    if (previous.pen)
        previous.pen->isDrawable = false;
    ResetLineRenderer();
    if (CameraFocus::instance && stroke.beforeStroke) {
        CameraFocus::instance->SetFocusObject(stroke.beforeStroke->transform());
    }
    // The effects source stays off until enableAudioSource runs: 0.3 s for the old marker to
    // leave, 0.3 s for the new one to arrive and 0.1 s of delay, about 0.7 s in all.
    if (engine::AudioSource* source = SoundSource()) {
        source->Stop();
        source->SetEnabled(false);
    }
    engine::Ref<Marker> leaving = &previous;
    engine::Tween::Move(previous.transform(), farPos, kMarkerChangeSeconds)
        .SetOwner(*this)
        .OnComplete([this, leaving] {
            if (leaving)
                SwapToNextMarker(*leaving);
        });
}

void StrokeController::SwapToNextMarker(Marker& previous) {
    if (engine::AudioSource* source = SoundSource())
        source->Stop();
    previous.gameObject().SetActive(false);
    // ChangeStroke runs after the index has advanced, so this is already the new stroke's marker.
    Marker& next = *markers[currentStrokeIndex];
    MarkerBecomingCurrent(next);
    next.gameObject().SetActive(true);
    SendMarkerToStroke(next, kMarkerChangeSeconds, true);
}

// Colouring starts at once, while the last marker is still moving out; the colouring marker
// appears only when that tween ends and EndStrokes runs.
void StrokeController::StrokesCompleted() {
    EnterColouringPhase();
    Marker& last = *markers[currentStrokeIndex - 1];
    engine::Tween::Move(last.transform(), farPos, kLastMarkerOutSeconds).SetOwner(*this).OnComplete([this] {
        EndStrokes();
    });
}

// Shared by the normal end of the strokes and by Resume, so it must not depend on
// currentStrokeIndex or on a last marker.
void StrokeController::EnterColouringPhase() {
    if (lineRenderer)
        lineRenderer->gameObject().SetActive(false);
    StartColouring();
    for (const auto& object : afterStrokesObjects) {
        if (!object)
            continue;
        object->SetActive(true);
        KeepInPicture(object->transform());
    }
}

// Objects under spriteCardsParent scale with the picture in PlayCompletion. One left outside would
// keep its size while the rest changes.
void StrokeController::KeepInPicture(engine::Transform& object) const {
    if (spriteCardsParent)
        object.SetParent(&spriteCardsParent->transform());
}

// In a level with a single stroke, markers[0] is hidden here and shown again straight away by
// PaintMarkerActive, since it is both the last marker and the colouring one.
void StrokeController::EndStrokes() {
    markers[currentStrokeIndex - 1]->gameObject().SetActive(false);
    currentStrokeIndex = 0;
    PaintMarkerActive();
}

void StrokeController::PaintMarkerActive() {
    Static::isMarkerAllowed = false;
    // Focus goes off before the camera tween, here and in LevelComplete, so that the two do not
    // both steer the camera.
    DisableCameraFocus();
    MoveMainCamera(engine::Vector3{0.0f, 0.0f, kCameraDepth} + ColouringCameraOffset(), kCameraHomeSeconds);
    Marker& marker = *markers[0];
    MarkerBecomingCurrent(marker);
    // The colouring marker still holds its stroke's follow percent; it shows no stroke end point.
    marker.isPercentChecking = false;
    marker.gameObject().SetActive(true);
    // Undoes the stroke set-up of markers[0]: its pen stops drawing, its spline follower is
    // switched off and its drag bound takes over, tied to the current colour group.
    if (marker.pen)
        marker.pen->isDrawable = false;
    if (marker.splineFollower)
        marker.splineFollower->SetEnabled(false);
    if (marker.dragBound) {
        marker.dragBound->SetEnabled(true);
        BoundToCurrentGroup(*marker.dragBound);
    }
}

void StrokeController::LevelComplete() {
    DisableCameraFocus();
    // Comes before PlayCompletion, which starts to change the scale of the same transform.
    KeepPicture();
    // A flag game ends on FlagScreen and returns, so ScreenLevelComplete is not called for it. Its
    // picture is also scaled smaller: an endsize of 1 becomes 0.9.
    if (isFlagGame) {
        PlayCompletion(kFlagCompletionCamera, endsize * kFlagCompletionShare);
        if (FlagScreen::current)
            FlagScreen::current->LevelComplete();
        return;
    }
    PlayCompletion({0.0f, campos, kCameraDepth}, endsize);
    ScreenLevelComplete();
}

void StrokeController::KeepPicture() const {
    if (!spriteCardsParent)
        return;
    // The flag mode is tested first, so it wins even when this controller is also registered as
    // maskMode.
    const char* mode = isFlagGame               ? PictureKeeping::kFlag
                       : maskMode.get() == this ? PictureKeeping::kMask
                                                : PictureKeeping::kMain;
    PictureKeeping::KeepFinished(spriteCardsParent->transform(), mode, pictureName);
}

// Starts both tweens and returns without waiting, so the completion screen is called while they
// run. Without spriteCardsParent only the camera moves.
void StrokeController::PlayCompletion(engine::Vector3 cameraPosition, float scale) {
    MoveMainCamera(cameraPosition, kCompletionCameraSeconds);
    if (!spriteCardsParent)
        return;
    engine::Tween::Scale(spriteCardsParent->transform(), engine::Vector3::one() * scale,
                         kCompletionScaleSeconds)
        .SetEase(engine::Ease::OutCubic);
}

void StrokeController::ResetLineRenderer() {
    if (lineRenderer)
        lineRenderer->SetPositionCount(0);
}

void StrokeController::SetLineWidth(float width) {
    if (lineRenderer)
        lineRenderer->SetWidthMultiplier(width);
}

// Without a stroke or spline the result is a default vector, which callers cannot tell from a real
// position.
engine::Vector3 StrokeController::GetFirstPointOfStroke() const {
    if (!currentStrokeManager || !currentStrokeManager->spline)
        return {};
    return currentStrokeManager->spline->GetPointPosition(0);
}

// This and the three methods below do nothing for a point that is absent, so callers need no
// check.
void StrokeController::StartPointState(bool state) {
    if (startPoint)
        startPoint->gameObject().SetActive(state);
}

void StrokeController::EndPointState(bool state) {
    if (endPoint)
        endPoint->gameObject().SetActive(state);
}

void StrokeController::StartPointPosition(engine::Vector3 position) {
    if (startPoint)
        startPoint->SetPosition(position);
}

void StrokeController::EndPointPosition(engine::Vector3 position) {
    if (endPoint)
        endPoint->SetPosition(position);
}

}  // namespace game

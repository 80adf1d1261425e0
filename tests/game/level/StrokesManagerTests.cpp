/*
 * Plays a level in a headless test world and checks what follows as strokes are drawn: the
 * marker's arrival, drawing while held, the change to the next marker, the handover to colouring
 * and the completion. Tests share the StrokeSequence fixture for the world and the log, and build
 * their own LevelScene on it. Control runs on simulated time: Frames and Seconds advance the
 * level, Press, Release and DrawCurrentStroke play the user's part, and the checks read the
 * resulting objects. Waits add up from call to call, and settings meant for the level's setup are
 * changed before the first advance.
 */
#include <gtest/gtest.h>

#include "LevelScene.h"
#include "engine/Debug.h"
#include "engine/Haptics.h"
#include "engine/HeadlessAudioBackend.h"
#include "game/core/Preferences.h"
#include "game/level/LevelManager.h"

namespace {

using namespace leveltest;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The sum reaches 255 times the texel count only while no texel has been lowered, so a single
// scratched texel makes this false. A 2 by 2 mask, for example, has to sum to 1020.
bool FullyHidden(const ScratchCardManager& card) {
    const RenderTexture& mask = *card.Card->RenderTexture;
    return mask.FullSum() == 255ull * static_cast<std::uint64_t>(mask.width() * mask.height());
}

// Records the vibrations that reach the device while it is installed.
struct RecordingMotor : engine::HapticsBackend {
    // Keeps a reference to the caller's vector, so the recorded calls can still be read after the
    // backend is gone. The vector has to outlive the installed motor.
    explicit RecordingMotor(std::vector<long>& calls) : calls(calls) {}
    void Vibrate(long milliseconds) override { calls.push_back(milliseconds); }
    std::vector<long>& calls;
};

class StrokeSequence : public ::testing::Test {
  protected:
    // Input is global state that outlives the fixture. Some tests end while still pressing, and
    // without this reset the next test would start with the press held.
    void TearDown() override { Input::Reset(); }

    testsupport::TestWorld tw;
    LogCapture log;
};

TEST_F(StrokeSequence, FirstMarkerArrivesInOneAndAQuarterSecondsWithStrokeCardsFilled) {
    LevelScene scene(tw);
    tw.Frames(2);
    EXPECT_TRUE(log.Contains("Line Setup"));
    EXPECT_EQ(log.Count("11"), 4);  // one per card, then after card 0, then after the listed cards
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(FullyHidden(scene.Line(i)));
        EXPECT_FALSE(scene.Line(i).InputEnabled);
        EXPECT_EQ(scene.Line(i).Card->BrushScale, Vector2(0.5f, 0.5f));
    }
    EXPECT_TRUE(scene.Line(0).Card->InputEnabled);
    EXPECT_FALSE(scene.Line(1).Card->InputEnabled);
    // The level already counts the first marker as current while it is still travelling, but
    // percent checking waits for its arrival.
    Marker& marker = scene.MarkerOf(0);
    EXPECT_EQ(scene.level->currentMarker, &marker);
    EXPECT_FALSE(marker.isPercentChecking);

    // The points are placed during the marker's journey, well before it arrives. The expected log
    // text is built with the same ToString, so the check does not depend on the number format.
    tw.Seconds(0.5f);
    EXPECT_TRUE(log.Contains("Start Pos >> " + Vector3(-2, 1, 0).ToString()));
    EXPECT_TRUE(log.Contains("End Pos >> " + Vector3(2, 1, 0).ToString()));
    EXPECT_TRUE(scene.level->startPoint->gameObject().activeSelf());
    ExpectNear(scene.level->startPoint->position(), {-2, 1, 0});
    ExpectNear(scene.level->endPoint->position(), {2, 1, 0});

    // 0.5 s and 0.8 s make 1.3 s, just past the 1.25 s arrival. Later tests open with the same 1.3
    // s wait to begin with a marker that is ready to draw.
    tw.Seconds(0.8f);
    ExpectNear(marker.transform().position(), {-2, 1, 0});
    EXPECT_TRUE(marker.pen->isDrawable);
    EXPECT_TRUE(marker.isPercentChecking);
    // 0.3 is the width used when the marker brings none of its own; StrokeLineWidth below covers
    // both cases.
    EXPECT_FLOAT_EQ(scene.line->widthMultiplier(), 0.3f);
    EXPECT_TRUE(scene.focus->isFocusing);
    EXPECT_EQ(scene.focus->focusObject, &scene.Stroke(0).beforeStroke->transform());
}

TEST_F(StrokeSequence, HoldingMovesTheMarkerAlongThePathAndLiftingStopsIt) {
    LevelScene scene(tw);
    tw.Seconds(1.3f);
    Marker& marker = scene.MarkerOf(0);
    // Taken before the press, so that the later comparison measures only what this hold has
    // scratched.
    const std::uint64_t hidden = scene.Line(0).Card->RenderTexture->FullSum();
    // The press lands far from the path on purpose. The marker stays at y = 1, which shows that
    // holding drives it along the spline and that it does not jump to the pointer.
    scene.Press({3, -4, 0});
    tw.Seconds(0.3f);
    const float heldX = marker.transform().position().x;
    // The marker starts at x = -2, so these bounds allow 1 to 2 units of travel in 0.3 s. The
    // range leaves room for a tuned speed yet still catches a marker that stands still or races to
    // the end.
    EXPECT_GT(heldX, -1.0f);
    EXPECT_LT(heldX, 0.0f);
    EXPECT_NEAR(marker.transform().position().y, 1.0f, 1e-3f);
    // The ink shows under the marker: the stroke card's mask is lowered along the path.
    EXPECT_LT(scene.Line(0).Card->RenderTexture->FullSum(), hidden);

    scene.Release();
    tw.Seconds(0.3f);
    // A further 0.3 s after lifting must add nothing to the position, and the stroke stays
    // unfinished at index 0.
    EXPECT_FLOAT_EQ(marker.transform().position().x, heldX);
    EXPECT_FALSE(marker.splineFollower->follow);
    EXPECT_EQ(scene.level->currentStrokeIndex, 0);
}

TEST_F(StrokeSequence, EndPointShowsOncePastAFifthOfThePath) {
    LevelScene scene(tw);
    tw.Seconds(1.3f);
    Marker& marker = scene.MarkerOf(0);
    GameObject& start = scene.level->startPoint->gameObject();
    GameObject& end = scene.level->endPoint->gameObject();
    // The end point is already showing by now, so it is hidden by hand; otherwise its reappearance
    // could not be observed.
    end.SetActive(false);
    scene.Press();
    // The two waits bracket the threshold of 0.2: nothing may have changed at about 0.15, and the
    // swap must have happened just after 0.25. A frame has to advance less than 0.05 of the path
    // for the first check to hold.
    scene.FramesUntil([&] { return marker.splineFollower->percent() >= 0.15; });
    EXPECT_TRUE(start.activeSelf());
    EXPECT_FALSE(end.activeSelf());
    scene.FramesUntil([&] { return marker.splineFollower->percent() > 0.25; });
    EXPECT_FALSE(start.activeSelf());
    EXPECT_TRUE(end.activeSelf());
    EXPECT_FALSE(marker.isPercentChecking);
    scene.Release();
    tw.Frames(1);
    // Hidden again while the marker is beyond the threshold. Percent checking was switched off by
    // the first swap, so pressing on must not bring the end point back.
    end.SetActive(false);
    scene.Press();
    tw.Seconds(0.1f);
    EXPECT_FALSE(end.activeSelf());
}

TEST_F(StrokeSequence, EndOfPathFinishesTheStrokeAndTheNextMarkerTakesOver) {
    LevelScene scene(tw);
    tw.Seconds(1.3f);
    scene.DrawCurrentStroke();
    StrokesManager& first = scene.Stroke(0);
    // These checks run with no further wait, so they cover what the end of the path changes at
    // once: the finished sprite, the cleared line, the start point of the next stroke and the
    // muted sound source. The marker objects themselves change later.
    EXPECT_EQ(scene.level->currentStrokeIndex, 1);
    EXPECT_FALSE(first.beforeStroke->activeSelf());
    EXPECT_TRUE(first.afterStroke->activeSelf());
    EXPECT_EQ(first.transform().parent(), &scene.pictures->transform());
    EXPECT_TRUE(scene.compliment->activeSelf());
    ExpectNear(scene.compliment->transform().position(), {2, 1, 0});
    EXPECT_FALSE(scene.Line(0).gameObject().activeSelf());
    EXPECT_EQ(scene.line->positionCount(), 0);
    EXPECT_EQ(scene.level->currentStrokeManager, &scene.Stroke(1));
    EXPECT_TRUE(scene.level->startPoint->gameObject().activeSelf());
    ExpectNear(scene.level->startPoint->position(), {-2, -1, 0});
    EXPECT_FALSE(scene.MarkerOf(0).pen->isDrawable);
    EXPECT_FALSE(scene.audio->soundSource->enabled());
    EXPECT_EQ(scene.focus->focusObject, &scene.Stroke(1).beforeStroke->transform());

    // Times from here count from the end of the stroke. The markers have swapped by 0.3 s, the
    // second has arrived by 0.62 s, and the sound source is back by 0.74 s. A test that draws two
    // strokes in a row therefore waits 0.75 s between them.
    tw.Seconds(0.3f);
    EXPECT_FALSE(scene.MarkerOf(0).gameObject().activeSelf());
    EXPECT_TRUE(scene.MarkerOf(1).gameObject().activeSelf());
    EXPECT_EQ(scene.level->currentMarker, &scene.MarkerOf(1));
    EXPECT_FALSE(scene.audio->soundSource->enabled());

    // The second marker arrives within 0.62 s, about half of the first marker's 1.25 s, and is
    // ready to draw before the sound source is enabled again.
    tw.Seconds(0.32f);
    ExpectNear(scene.MarkerOf(1).transform().position(), {-2, -1, 0});
    EXPECT_TRUE(scene.Line(1).Card->InputEnabled);
    EXPECT_TRUE(scene.MarkerOf(1).isPercentChecking);
    EXPECT_FALSE(scene.audio->soundSource->enabled());
    tw.Seconds(0.12f);
    EXPECT_TRUE(scene.audio->soundSource->enabled());
    EXPECT_FALSE(scene.paint->gameObject().activeSelf());

    // With two strokes, index 2 is one past the last, and that is what brings up the paint stage.
    scene.DrawCurrentStroke();
    EXPECT_EQ(scene.level->currentStrokeIndex, 2);
    EXPECT_TRUE(scene.paint->gameObject().activeSelf());
}

// The stroke change stops and disables the sound source right after the "done" chime starts.
TEST_F(StrokeSequence, EachFinishedStrokeSoundsTheDoneChimeToItsEnd) {
    // Installs a headless backend for the length of the test. It is declared before the scene, so
    // it is in place when the scene is built and is removed only after the scene has been
    // destroyed.
    struct InstalledBackend {
        InstalledBackend() {
            auto installed = std::make_unique<HeadlessAudioBackend>();
            // The raw pointer is taken before ownership moves to AudioBackend, and stays usable
            // until the destructor installs null.
            backend = installed.get();
            AudioBackend::Install(std::move(installed));
        }
        ~InstalledBackend() { AudioBackend::Install(nullptr); }
        int Playing(const AudioClipPtr& clip) const {
            int count = 0;
            for (const auto& [voice, state] : backend->voices())
                count += state.clip == clip ? 1 : 0;
            return count;
        }
        HeadlessAudioBackend* backend = nullptr;
    } audio;
    LevelScene scene(tw, {.strokes = 3});
    // 27000 samples at 60000 per second last 0.45 s. That length outlasts the marker swap but ends
    // before the next stroke is drawn.
    const AudioClipPtr done = AudioClip::Create("done", 27000, 1, 60000);
    scene.audio->sfx_done = done;
    tw.Seconds(1.3f);
    // Only two of the three strokes are drawn, so both are followed by another marker and not by
    // the change to colouring.
    for (int stroke = 0; stroke < 2; ++stroke) {
        scene.DrawCurrentStroke();
        EXPECT_FALSE(scene.audio->soundSource->enabled());
        EXPECT_EQ(audio.Playing(done), 1) << "stroke " << stroke;
        // At 0.4 s the markers have swapped and the chime has 0.05 s left. A voice cut together
        // with the sound source would already be missing here.
        tw.Seconds(0.4f);
        EXPECT_EQ(audio.Playing(done), 1) << "cut during the marker change after stroke " << stroke;
        // 0.4 s and 0.35 s make 0.75 s, past the chime's end, so the count for the next stroke
        // starts from zero; the second marker is also ready by then.
        tw.Seconds(0.35f);
        EXPECT_EQ(audio.Playing(done), 0) << "the chime lasts its 0.45 s";
    }
}

TEST_F(StrokeSequence, LastStrokeHandsOverToColouringWithTheFirstMarker) {
    LevelScene scene(tw);
    tw.Seconds(1.3f);
    scene.DrawCurrentStroke();
    tw.Seconds(0.75f);
    scene.DrawCurrentStroke();
    EXPECT_TRUE(AdCaller::ispaint);
    EXPECT_FALSE(scene.line->gameObject().activeSelf());
    EXPECT_TRUE(scene.paint->gameObject().activeSelf());
    // Cards are scratched by the object held as their ToolTip. Pointing them all at the first
    // marker is what lets it colour although the second marker drew last.
    for (const CardHolder& group : scene.paint->cardHolders) {
        for (const auto& card : group.cards)
            EXPECT_EQ(card->Card->ToolTip, &scene.MarkerOf(0).gameObject());
    }

    // The handover needs time: by 0.55 s the first marker is back, it no longer follows a spline,
    // and it is dragged within the first group's collider. The stroke index is 0 again at this
    // point.
    tw.Seconds(0.55f);
    Marker& painter = scene.MarkerOf(0);
    EXPECT_FALSE(scene.MarkerOf(1).gameObject().activeSelf());
    EXPECT_TRUE(painter.gameObject().activeSelf());
    EXPECT_EQ(scene.level->currentMarker, &painter);
    EXPECT_EQ(scene.level->currentStrokeIndex, 0);
    EXPECT_FALSE(Static::isMarkerAllowed);
    EXPECT_FALSE(scene.focus->enabled());
    EXPECT_FALSE(painter.splineFollower->enabled());
    EXPECT_TRUE(painter.dragBound->enabled());
    EXPECT_EQ(painter.dragBound->boundingCollider, scene.Group(0).boundingCollider);

    tw.Seconds(0.35f);
    ExpectNear(scene.camera->transform().position(), {0, 0, -10});
}

// Each stroke's finished ink draws over its guide, at the orders the stroke is given.
TEST_F(StrokeSequence, StrokeSpritesTakeTheirBeforeAndAfterSortingOrders) {
    LevelScene scene(tw, {.strokes = 3});
    // Set before the first frame, because the sprites get their orders during setup. Strokes 0 and
    // 2 are left alone and show the defaults of 20 and 21.
    scene.Stroke(1).beforeSort = 30;
    scene.Stroke(1).afterSort = 31;
    tw.Frames(2);
    const std::pair<int, int> expected[] = {{20, 21}, {30, 31}, {20, 21}};
    for (int i = 0; i < 3; ++i) {
        const StrokesManager& stroke = scene.Stroke(i);
        EXPECT_EQ(stroke.beforeStroke->GetComponent<SpriteRenderer>()->sortingOrder(), expected[i].first)
            << i;
        EXPECT_EQ(stroke.afterStroke->GetComponent<SpriteRenderer>()->sortingOrder(), expected[i].second)
            << i;
    }
}

TEST_F(StrokeSequence, ObjectsForTheFinishedPictureAppearWithItOnceEveryStrokeIsDrawn) {
    LevelScene scene(tw);
    std::vector<GameObject*> extras;
    for (const char* name : {"Eyes", "Shine"}) {
        GameObject& extra = GameObject::Create(name);
        extra.SetActive(false);
        // The list is filled before the level runs. Its objects must stay hidden after the first
        // of two strokes, and join the finished picture's parent when the last one ends.
        scene.level->afterStrokesObjects.emplace_back(&extra);
        extras.push_back(&extra);
    }
    tw.Seconds(1.3f);
    scene.DrawCurrentStroke();
    for (GameObject* extra : extras)
        EXPECT_FALSE(extra->activeSelf()) << "not before the last stroke";
    tw.Seconds(0.75f);
    scene.DrawCurrentStroke();
    for (GameObject* extra : extras) {
        EXPECT_TRUE(extra->activeSelf()) << extra->name();
        EXPECT_EQ(extra->transform().parent(), &scene.pictures->transform()) << extra->name();
    }
}

// With a single stroke the first is also the last, so no second marker takes over and marker 0
// returns as the painter.
TEST_F(StrokeSequence, OneStrokeLevelGoesStraightToColouring) {
    LevelScene scene(tw, {.strokes = 1});
    tw.Seconds(1.3f);
    scene.DrawCurrentStroke();
    EXPECT_EQ(scene.level->currentStrokeIndex, 1);
    EXPECT_TRUE(scene.paint->gameObject().activeSelf());
    tw.Seconds(0.55f);
    EXPECT_TRUE(scene.MarkerOf(0).gameObject().activeSelf());
    EXPECT_TRUE(scene.MarkerOf(0).dragBound->enabled());
}

// A negative marker width means the marker sets none, so the default is expected; a positive one
// is used as it is.
struct LineWidthCase {
    float markerWidth;
    float expected;
};

class StrokeLineWidth : public StrokeSequence, public ::testing::WithParamInterface<LineWidthCase> {};

TEST_P(StrokeLineWidth, FollowsTheMarkerOrTheDefault) {
    // The first marker is given 2.0, which matches neither expected value. A width left over from
    // the first stroke therefore cannot pass for the default 0.3 or for 0.7.
    LevelScene scene(tw, {.lineWidths = {2.0f, GetParam().markerWidth}});
    tw.Seconds(1.3f);
    EXPECT_FLOAT_EQ(scene.line->widthMultiplier(), 2.0f);
    scene.DrawCurrentStroke();
    tw.Seconds(0.75f);
    EXPECT_FLOAT_EQ(scene.line->widthMultiplier(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Widths, StrokeLineWidth,
                         ::testing::Values(LineWidthCase{-1.0f, 0.3f}, LineWidthCase{0.7f, 0.7f}));

TEST_F(StrokeSequence, PointsTakeTheirSpritesOnlyWhenTheStartPointExists) {
    LevelScene with(tw);
    tw.Frames(1);
    auto* start = with.level->startPoint->gameObject().GetComponent<SpriteRenderer>();
    auto* end = with.level->endPoint->gameObject().GetComponent<SpriteRenderer>();
    EXPECT_EQ(start->sprite(), with.cross);
    // 25 lies above the default stroke orders of 20 and 21, so the points are not covered by the
    // strokes they mark.
    EXPECT_EQ(start->sortingOrder(), 25);
    EXPECT_EQ(end->sprite(), with.dot);
    EXPECT_EQ(end->sortingOrder(), 25);
}

// Without a start point the end point keeps its authored sprite and order 0, and the level must
// still run: the stroke finishes and the compliment shows.
TEST_F(StrokeSequence, MissingStartPointLeavesTheEndPointAsAuthored) {
    LevelScene scene(tw, {.startPoint = false});
    tw.Seconds(1.3f);
    auto* end = scene.level->endPoint->gameObject().GetComponent<SpriteRenderer>();
    EXPECT_EQ(end->sprite(), scene.authoredPoint);
    EXPECT_EQ(end->sortingOrder(), 0);
    scene.DrawCurrentStroke();
    EXPECT_EQ(scene.level->currentStrokeIndex, 1);
    EXPECT_TRUE(scene.compliment->activeSelf());
}

TEST_F(StrokeSequence, ListedLinesAreScratchedFromTheFirstStrokeOn) {
    LevelScene scene(tw, {.strokes = 3, .inputEnabledLines = {2}});
    // Both later cards are scratched by the first marker, so only their input switch tells them apart.
    for (int i : {1, 2})
        scene.Line(i).Card->ToolTip = &scene.MarkerOf(0).gameObject();
    // Setup enables card 0 as the current stroke and card 2 because it is listed. Card 1 stays off
    // until its own turn.
    tw.Frames(2);
    EXPECT_TRUE(scene.Line(0).Card->InputEnabled);
    EXPECT_FALSE(scene.Line(1).Card->InputEnabled);
    EXPECT_TRUE(scene.Line(2).Card->InputEnabled);
    tw.Seconds(1.3f);
    scene.Press();
    tw.Seconds(0.3f);
    EXPECT_TRUE(FullyHidden(scene.Line(1)));
    EXPECT_FALSE(FullyHidden(scene.Line(2)));
}

TEST_F(StrokeSequence, ListedLineOutsideTheLinesIsNamed) {
    // The scene has two lines, so index 5 is out of range. It must give exactly one error that
    // names it, while the first card is still enabled.
    LevelScene scene(tw, {.inputEnabledLines = {5}});
    tw.Frames(2);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("line 5"), std::string::npos);
    EXPECT_TRUE(scene.Line(0).Card->InputEnabled);
}

TEST_F(StrokeSequence, LevelWithoutAMarkerPerStrokeIsRefusedWithAClearError) {
    LevelScene scene(tw);
    // Removed before the first frame, so setup meets two strokes with one marker. Exactly one
    // error after 1.3 s also shows that the refusal is not repeated on later frames.
    scene.level->markers.pop_back();
    tw.Seconds(1.3f);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("2 strokes, 1 markers and 2 lines"), std::string::npos);
    EXPECT_FALSE(log.Contains("Line Setup"));
}

// In a flag game the 100 ms vibration goes through the flag screen, which records it; the test
// below follows the other route to the device.
TEST_F(StrokeSequence, FinishedStrokesVibrateThroughTheFlagScreen) {
    LevelScene scene(tw, {.strokes = 1, .flagGame = true});
    tw.Seconds(1.3f);
    scene.DrawCurrentStroke();
    EXPECT_EQ(scene.flagScreen->vibrations, std::vector<long>{100});
}

TEST_F(StrokeSequence, FinishedStrokesVibrateThroughTheMainScreen) {
    LevelScene scene(tw, {.strokes = 1});
    std::vector<long> vibrations;
    engine::Haptics::SetBackend(std::make_unique<RecordingMotor>(vibrations));
    tw.Seconds(1.3f);
    scene.DrawCurrentStroke();
    // The motor refers to the local vector, so it is taken out before that vector goes out of
    // scope, and before the check reads what was recorded.
    engine::Haptics::SetBackend(nullptr);
    EXPECT_EQ(vibrations, std::vector<long>{100});
}

TEST_F(StrokeSequence, MainCompletionMovesTheCameraScalesThePictureAndShowsThePanel) {
    LevelScene scene(tw);
    tw.Frames(1);
    // Completion is called directly, since it does not need the strokes to have been drawn. The
    // panels change at once, while the camera and the scale take up to 0.75 s.
    scene.level->LevelComplete();
    EXPECT_TRUE(log.Contains("Level Completed!!"));
    EXPECT_FALSE(scene.focus->enabled());
    EXPECT_TRUE(scene.ui->completePanel->activeSelf());
    EXPECT_FALSE(scene.ui->uiPanel->activeSelf());
    tw.Seconds(0.75f);
    ExpectNear(scene.camera->transform().position(), {0, 0.4f, -10});
    ExpectNear(scene.pictures->transform().localScale(), Vector3::one() * 1.5f);
}

TEST_F(StrokeSequence, FlagCompletionUsesTheFlagCameraAndNinetyPercentOfTheSize) {
    LevelScene scene(tw, {.flagGame = true});
    tw.Frames(1);
    scene.level->LevelComplete();
    EXPECT_EQ(scene.flagScreen->completions, 1);
    tw.Seconds(0.75f);
    ExpectNear(scene.camera->transform().position(), {-0.1f, -0.98f, -10});
    // Ninety percent of the main game's 1.5 scale: 1.5 * 0.9 = 1.35.
    ExpectNear(scene.pictures->transform().localScale(), Vector3::one() * 1.35f);
}

TEST_F(StrokeSequence, ChosenColourTintsTheMarkerAndTheGroupOnTheNextFrame) {
    LevelScene scene(tw);
    tw.Frames(1);
    scene.paint->currentCardHolder = scene.Group(1);
    const Color chosen{0.9f, 0.1f, 0.3f, 1.0f};
    // The call only stores the colour and raises isApplyingColor; the sprites are tinted on the
    // next frame, which also lowers the flag.
    scene.level->ChangeAllColors(chosen);
    EXPECT_TRUE(scene.level->isApplyingColor);
    EXPECT_EQ(scene.paint->color, chosen);
    tw.Frames(1);
    EXPECT_FALSE(scene.level->isApplyingColor);
    EXPECT_EQ(scene.MarkerOf(0).nibSprite->color(), chosen);
    EXPECT_EQ(scene.MarkerOf(0).markerSprites[0]->color(), chosen);
    for (const auto& card : scene.Group(1).cards) {
        EXPECT_EQ(card->SpriteCard->GetComponent<SpriteRenderer>()->color(), chosen);
    }
}

// The pen may draw 0.6 s after its marker shows, before the first marker's 1.25 s journey ends; a
// stroke finished by then is not taken up again when the marker arrives.
TEST_F(StrokeSequence, AStrokeFinishedBeforeItsMarkerArrivesIsNotTakenUpAgain) {
    LevelScene scene(tw, {.strokes = 1});
    // A very high speed lets the whole path be drawn inside the short gap between the pen being
    // allowed and the marker's arrival.
    scene.level->followSpeedOfSpline = 100.0f;
    // 0.65 s is just after the pen may draw. With the 0.5 s limit below, the stroke ends by 1.15 s
    // at the latest, still ahead of the 1.25 s arrival.
    tw.Seconds(0.65f);
    scene.Press();
    ASSERT_TRUE(scene.FramesUntil([&] { return scene.level->currentStrokeIndex == 1; }, 0.5f));
    scene.Release();
    // Takes the time past 1.25 s even if the stroke ended on its first frame (0.65 + 0.7 = 1.35),
    // so a late arrival would have shown itself.
    tw.Seconds(0.7f);
    EXPECT_TRUE(scene.paint->gameObject().activeSelf());
    // No late arrival turns the marker back into a drawing pen or shows the finished stroke's end point.
    EXPECT_FALSE(scene.MarkerOf(0).pen->isDrawable);
    EXPECT_FALSE(scene.level->endPoint->gameObject().activeSelf());
    EXPECT_FALSE(scene.Line(0).gameObject().activeSelf());
}

TEST_F(StrokeSequence, SecondControllerRemovesItself) {
    LevelScene scene(tw);
    GameObject& other = GameObject::Create("Other Level");
    other.AddComponent<LevelManager>();
    // The second controller needs a frame to remove itself. The first must remain both the
    // registered instance and the only one found in the world.
    tw.Frames(1);
    EXPECT_EQ(LevelManager::instance, scene.level);
    EXPECT_EQ(tw.world.FindObjectsOfType<LevelManager>().size(), 1u);
}

}  // namespace

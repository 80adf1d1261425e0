#include <gtest/gtest.h>

#include "MaskFixture.h"
#include "engine/Haptics.h"
#include "game/core/Preferences.h"

using namespace game;
using engine::Input;
using engine::PointerAction;
using engine::Vector3;
using masktest::MaskScene;

namespace {

// Presses anywhere below the picture, holds for a while and lets go, as a player drawing a stroke.
void HoldAndRelease(MaskScene& scene, float seconds) {
    Input::QueuePointer(MaskScene::At(PointerAction::Press, {0.0f, -3.0f, 0.0f}));
    scene.tw.Seconds(seconds);
    Input::QueuePointer(MaskScene::At(PointerAction::Release, {0.0f, -3.0f, 0.0f}));
    // The release is only queued, so a frame has to run before the level sees it.
    scene.tw.Frames(1);
}

// Records the vibrations that reach the device while it is installed.
struct RecordingMotor : engine::HapticsBackend {
    explicit RecordingMotor(std::vector<long>& calls) : calls(calls) {}
    void Vibrate(long milliseconds) override { calls.push_back(milliseconds); }
    // A reference, so the test's own list fills up; that list must outlive the installed backend.
    std::vector<long>& calls;
};

bool Near(Vector3 a, Vector3 b) {
    // Compares the length of the difference with a thousandth of a unit, since animated positions
    // rarely end on exact floats.
    return (a - b).magnitude() < 1e-3f;
}

TEST(MaskLevelManagerTest, StrokePhaseHandsEachMarkerOverAndEndsInColouring) {
    MaskScene scene;
    scene.Load();
    auto& flag = engine::GameObject::Create("Flag Screen").AddComponent<masktest::FlagScreenStandIn>();
    MaskLevelManager& level = scene.level();
    // Set before the first frame because the line set-up copies it into the cards, where it is
    // expected as a brush scale of 0.8 on both axes.
    level.brushScaleMultiplier = 0.8f;
    ScratchCardManager& first = *level.lines[0];
    ScratchCardManager& second = *level.lines[1];

    scene.tw.Frames(1);
    EXPECT_FALSE(first.Card->InputEnabled) << "the first line waits for its marker";
    EXPECT_FALSE(first.InputEnabled);
    scene.tw.Frames(2);  // the line set-up has run
    // A line has two switches: the card's opens with the set-up, while the manager's stays off
    // until the marker arrives, so nothing can be drawn before then.
    EXPECT_TRUE(first.Card->InputEnabled);
    EXPECT_FALSE(first.InputEnabled);
    EXPECT_FALSE(second.Card->InputEnabled) << "only the first line is listed after set-up";
    for (const auto& line : level.lines) {
        EXPECT_EQ(line->SpriteCard->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 6);
        EXPECT_EQ(line->Card->BrushScale, engine::Vector2(0.8f, 0.8f));
    }

    // Long enough for the first marker to travel in from its far position to the start of its
    // stroke.
    scene.tw.Seconds(1.25f);
    Marker& marker0 = *level.markers[0];
    EXPECT_TRUE(Near(marker0.transform().position(), {-0.5f, 0.0f, 0.0f}));
    EXPECT_TRUE(marker0.pen->isDrawable);
    EXPECT_TRUE(first.Card->InputEnabled);
    EXPECT_TRUE(first.InputEnabled) << "both switches are set when the marker arrives";
    EXPECT_FLOAT_EQ(level.lineRenderer->widthMultiplier(), 0.25f)
        << "lineWidth -1 keeps the line's own width";

    HoldAndRelease(scene, 0.4f);
    // Finishing a stroke advances the index at once and closes the old pen, while the second line
    // stays shut until its own marker is in place.
    EXPECT_EQ(level.currentStrokeIndex, 1);
    EXPECT_EQ(flag.vibrations, 1);
    EXPECT_FALSE(first.gameObject().activeSelf());
    EXPECT_TRUE(level.compliment->activeSelf());
    EXPECT_TRUE(Near(level.compliment->transform().position(), {0.5f, 0.0f, 0.0f}));
    EXPECT_FALSE(second.Card->InputEnabled);
    EXPECT_FALSE(second.InputEnabled);
    EXPECT_FALSE(marker0.pen->isDrawable);

    // The handover has two halves: after about a third of a second the old marker is gone and the
    // new one visible, and only after as long again has the new one arrived and opened its line.
    scene.tw.Seconds(0.35f);
    Marker& marker1 = *level.markers[1];
    EXPECT_FALSE(marker0.gameObject().activeSelf());
    EXPECT_TRUE(marker1.gameObject().activeSelf());
    EXPECT_FALSE(second.InputEnabled) << "not before the new marker has arrived";
    scene.tw.Seconds(0.35f);
    EXPECT_TRUE(Near(marker1.transform().position(), {-0.5f, 0.5f, 0.0f}));
    EXPECT_TRUE(second.Card->InputEnabled);
    EXPECT_TRUE(second.InputEnabled);
    EXPECT_TRUE(marker1.pen->isDrawable);

    // A stroke can end (its line drawn) before its marker passed the end-point share; the marker then
    // still watches its percent when it comes back as the colouring marker.
    marker0.isPercentChecking = true;
    marker0.splineFollower->SetPercent(1.0);
    // The last stroke turns on the paint controller immediately; the markers change places during
    // the following half second.
    HoldAndRelease(scene, 0.4f);
    EXPECT_EQ(flag.vibrations, 2);
    EXPECT_TRUE(AdCaller::ispaint);
    EXPECT_TRUE(level.paintController->gameObject().activeSelf()) << "colouring starts with the last stroke";
    EXPECT_FALSE(level.lineRenderer->gameObject().activeSelf());
    scene.tw.Seconds(0.55f);
    EXPECT_FALSE(marker1.gameObject().activeSelf());
    EXPECT_TRUE(marker0.gameObject().activeSelf());
    // The index returns to 0 because the first marker comes back as the colouring marker. Its
    // spline follower is off and its drag bound on, so it now moves freely inside the first
    // group's collider instead of along a stroke.
    EXPECT_EQ(level.currentStrokeIndex, 0);
    EXPECT_FALSE(Static::isMarkerAllowed);
    EXPECT_TRUE(marker0.dragBound->enabled());
    EXPECT_FALSE(marker0.splineFollower->enabled());
    EXPECT_EQ(marker0.dragBound->boundingCollider.get(),
              level.paintController->cardHolders[0].boundingCollider.get());
    EXPECT_FALSE(level.paintController->maskPaint->pointer) << "the stamp painter waits for a colour";
    scene.tw.Frames(2);
    EXPECT_FALSE(level.endPoint->gameObject().activeSelf()) << "no stroke's end point stays on the picture";
}

TEST(MaskLevelManagerTest, OneStrokeLevelGoesStraightToColouring) {
    masktest::LevelLayout layout;
    layout.strokes = 1;
    // A positive width replaces the line's own, unlike the -1 that leaves it at 0.25.
    layout.markerLineWidth = 0.6f;
    MaskScene scene(layout);
    scene.Load();
    scene.tw.Seconds(1.3f);
    MaskLevelManager& level = scene.level();
    EXPECT_FLOAT_EQ(level.lineRenderer->widthMultiplier(), 0.6f);
    HoldAndRelease(scene, 0.4f);
    EXPECT_TRUE(level.paintController->gameObject().activeSelf());
    scene.tw.Seconds(0.55f);
    // With a single stroke the marker that drew it is also the one that colours, so it must be
    // visible again after the change.
    EXPECT_TRUE(level.markers[0]->gameObject().activeSelf());
    EXPECT_TRUE(level.markers[0]->dragBound->enabled());
}

TEST(MaskLevelManagerTest, FinishedStrokesVibrateThroughTheMaskScreen) {
    masktest::LevelLayout layout;
    layout.strokes = 1;
    MaskScene scene(layout);
    scene.Load();
    std::vector<long> vibrations;
    engine::Haptics::SetBackend(std::make_unique<RecordingMotor>(vibrations));
    scene.tw.Seconds(1.3f);
    HoldAndRelease(scene, 0.4f);
    // Removes the backend while the list it refers to still exists.
    engine::Haptics::SetBackend(nullptr);
    EXPECT_EQ(vibrations, std::vector<long>{100});
}

TEST(MaskLevelManagerTest, CompletionAnimatesThePictureAndTellsTheRightScreen) {
    struct Case {
        bool flagGame;
        Vector3 camera;
        float scale;
    };
    // The two kinds of level end with different camera positions and picture scales, so the
    // expected values travel with the flag.
    for (Case c : {Case{false, {0.0f, -1.0f, -10.0f}, 1.2f}, Case{true, {-0.1f, -0.98f, -10.0f}, 1.08f}}) {
        masktest::LevelLayout layout;
        layout.flagGame = c.flagGame;
        MaskScene scene(layout);
        scene.Load();
        // Present in both cases, so a count of 0 shows that an ordinary level leaves it alone
        // rather than that there was nothing to call.
        auto& flag = engine::GameObject::Create("Flag Screen").AddComponent<masktest::FlagScreenStandIn>();
        // Lets the level start before it is told to complete.
        scene.tw.Frames(1);
        scene.level().LevelComplete();
        scene.tw.Seconds(0.8f);
        EXPECT_TRUE(Near(scene.camera->transform().position(), c.camera)) << c.flagGame;
        EXPECT_TRUE(
            Near(scene.level().spriteCardsParent->transform().localScale(), Vector3::one() * c.scale));
        EXPECT_EQ(flag.completions, c.flagGame ? 1 : 0);
        EXPECT_EQ(scene.ui->completePanel->activeSelf(), !c.flagGame)
            << "the flag game never calls the mask screen";
    }
}

TEST(MaskLevelManagerTest, ALevelWithMissingOrMismatchedPartsIsRefusedWithAClearError) {
    struct Case {
        void (*breakLevel)(MaskLevelManager&);
        const char* fault;
    };
    // The first fault leaves two strokes with one marker, caught by comparing counts. The second
    // keeps the counts equal but empties one entry, so it needs the check on each stroke.
    const Case cases[] = {
        {[](MaskLevelManager& level) { level.markers.pop_back(); },
         "needs one marker and one line per stroke"},
        {[](MaskLevelManager& level) { level.lines[1] = nullptr; },
         "misses the stroke, marker or line card of stroke 1"},
    };
    for (const Case& c : cases) {
        MaskScene scene;
        scene.Load();
        // The damage is done between Load and the first frame, because the parts are checked when
        // the level starts.
        c.breakLevel(scene.level());
        engine::LogCapture log;
        // Longer than a marker needs to arrive in a healthy level, so one still at farPos was
        // never sent.
        scene.tw.Seconds(1.5f);
        ASSERT_FALSE(log.lines().empty());
        EXPECT_NE(log.lines().front().find(c.fault), std::string::npos) << log.lines().front();
        EXPECT_TRUE(Near(scene.level().markers[0]->transform().position(), scene.level().farPos))
            << "no marker is sent";
    }
}

}  // namespace

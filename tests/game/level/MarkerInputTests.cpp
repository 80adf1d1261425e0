/*
 * Drives markers, drags, the camera, sounds and hints with queued pointer events and simulated
 * time, then checks where things end up. The fixtures share one base that owns the world and the
 * log capture; a derived SetUp runs the base one first and then builds its camera and objects.
 * Pointer events are given in world coordinates and take effect only when frames run afterwards,
 * so tests alternate between queuing and advancing time. The pen tests run on a complete level
 * scene, while the other groups mostly assemble just the objects they need.
 */
#include <gtest/gtest.h>

#include "LevelScene.h"
#include "engine/AudioClip.h"
#include "engine/Debug.h"
#include "engine/HeadlessAudioBackend.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "game/core/Preferences.h"
#include "game/level/PaintDrag.h"

namespace {

using namespace leveltest;

class MarkerInput : public ::testing::Test {
  protected:
    // Input and Static::isMarkerAllowed are global state that outlives a test. Without the reset,
    // a held pointer or a marker forbidden by one test would leak into the next.
    void SetUp() override {
        Input::Reset();
        Static::isMarkerAllowed = true;
    }
    void TearDown() override { Input::Reset(); }

    Camera& MakeCamera() {
        GameObject& object = GameObject::Create("Main Camera");
        object.SetTag("MainCamera");
        // Ten units back from the z = 0 plane on which the tests place their objects and aim the
        // pointer.
        object.transform().SetPosition({0, 0, -10});
        return object.AddComponent<Camera>();
    }
    // Needs a main camera to exist already, and converts with that camera's position at the time
    // of the call. The depth of the screen point is dropped, since a pointer has only x and y.
    static void Pointer(PointerAction action, Vector3 world) {
        const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
        Input::QueuePointer({action, {screen.x, screen.y}});
    }

    testsupport::TestWorld tw;
    LogCapture log;
};

// ---- bounded drag ------------------------------------------------------------------------------

class BoundedDrag : public MarkerInput {
  protected:
    void SetUp() override {
        MarkerInput::SetUp();
        // The drag gets its collider only after AddComponent, so the build stays open until the
        // wiring is complete.
        tw.world.BeginBuild();
        MakeCamera();
        GameObject& area = GameObject::Create("Area");
        // A 2 by 2 box around the origin, so the marker may move between -1 and 1 on both axes.
        area.AddComponent<BoxCollider2D>().SetSize({2, 2});
        marker = &GameObject::Create("Marker");
        drag = &marker->AddComponent<BoundingDragPositionType>();
        drag->boundingCollider = area.GetComponent<BoxCollider2D>();
        tw.world.EndBuild();
        tw.Frames(1);
    }
    Vector3 At() const { return marker->transform().position(); }

    GameObject* marker = nullptr;
    BoundingDragPositionType* drag = nullptr;
};

// Pressing at (1, -1) with the marker at the origin fixes an offset of (-1, 1). Moving to (1.5,
// -0.8) therefore aims the marker at (0.5, 0.2), not at the finger. The early reading must lie
// strictly between start and target, which rules out a jump.
TEST_F(BoundedDrag, KeepsTheFingerToMarkerOffsetAndEasesTowardTheTarget) {
    Pointer(PointerAction::Press, {1, -1, 0});
    tw.Frames(2);
    EXPECT_TRUE(drag->isDragable);
    EXPECT_EQ(At(), Vector3::zero());
    Pointer(PointerAction::Move, {1.5f, -0.8f, 0});
    tw.Frames(2);
    const Vector3 early = At();
    EXPECT_GT(early.x, 0.0f);
    EXPECT_LT(early.x, 0.5f);
    tw.Seconds(1.0f);
    EXPECT_NEAR(At().x, 0.5f, 1e-3f);
    EXPECT_NEAR(At().y, 0.2f, 1e-3f);
    EXPECT_EQ(At().z, 0.0f);
    EXPECT_EQ(drag->lastPos, At());
}

TEST_F(BoundedDrag, AimingOutsideSlidesTowardTheClosestPointOfTheArea) {
    Pointer(PointerAction::Press, {0, 0, 0});
    tw.Frames(2);
    Pointer(PointerAction::Move, {4, 0.5f, 0});
    // Checked after each frame rather than once at the end, so that a path which leaves the area
    // and comes back would also fail. The aim (4, 0.5) has (1, 0.5) as its closest point in the
    // box.
    for (int i = 0; i < 60; ++i) {
        tw.Frames(1);
        EXPECT_TRUE(drag->boundingCollider->OverlapPoint({At().x, At().y}));
    }
    EXPECT_NEAR(At().x, 1.0f, 1e-3f);
    EXPECT_NEAR(At().y, 0.5f, 1e-3f);
}

TEST_F(BoundedDrag, ReleaseEndsTheDrag) {
    Pointer(PointerAction::Press, {0, 0, 0});
    tw.Frames(2, 0.02f);
    Pointer(PointerAction::Release, {0, 0, 0});
    tw.Frames(2, 0.02f);
    EXPECT_FALSE(drag->isDragable);
    // With the drag over, a later move must have no effect, even though it lies inside the area.
    Pointer(PointerAction::Move, {0.5f, 0.5f, 0});
    tw.Seconds(0.5f);
    EXPECT_EQ(At(), Vector3::zero());
}

TEST_F(BoundedDrag, ReleaseBetweenFixedStepsStillEndsTheDrag) {
    // Frames of 5 ms: most of them have no fixed step.
    constexpr float kShortFrame = 0.005f;
    // A 20 ms fixed step spans four of these frames. An attempt lasts 17 + attempt frames, so the
    // attempts start at frames 0, 17, 35 and 54, which are 0, 1, 3 and 2 modulo 4. The release
    // thus falls once on each possible position between two fixed steps, including those where no
    // fixed step sees it directly.
    for (int attempt = 0; attempt < 4; ++attempt) {
        Pointer(PointerAction::Press, At());
        tw.Frames(8, kShortFrame);
        Pointer(PointerAction::Release, At());
        tw.Frames(1 + attempt, kShortFrame);
        tw.Frames(8, kShortFrame);
        EXPECT_FALSE(drag->isDragable) << "attempt " << attempt;
    }
    // A new touch elsewhere takes a new offset, so the marker does not jump.
    Pointer(PointerAction::Press, {0.8f, -0.8f, 0});
    // The finger is held still for 40 frames, 0.2 s. If the offset of an earlier touch were kept,
    // the marker would drift toward (0.8, -0.8) in that time.
    tw.Frames(40, kShortFrame);
    EXPECT_NEAR(At().x, 0.0f, 1e-4f);
    EXPECT_NEAR(At().y, 0.0f, 1e-4f);
}

TEST_F(BoundedDrag, MarkerStaysPutWhileNotAllowed) {
    // Set before the press, so the drag must refuse to start at all rather than stop halfway.
    Static::isMarkerAllowed = false;
    Pointer(PointerAction::Press, {0, 0, 0});
    tw.Frames(2);
    Pointer(PointerAction::Move, {0.5f, 0.5f, 0});
    tw.Seconds(0.5f);
    EXPECT_FALSE(drag->isDragable);
    EXPECT_EQ(At(), Vector3::zero());
}

// A null collider means no limit: (2.5, -1) lies outside the box used by the other tests and is
// still reached.
TEST_F(BoundedDrag, WithoutAnAreaFollowsTheFingerAnywhere) {
    drag->boundingCollider = nullptr;
    Pointer(PointerAction::Press, {0, 0, 0});
    tw.Frames(2);
    Pointer(PointerAction::Move, {2.5f, -1, 0});
    tw.Seconds(1.0f);
    EXPECT_NEAR(At().x, 2.5f, 1e-3f);
    EXPECT_NEAR(At().y, -1.0f, 1e-3f);
}

// ---- camera focus ------------------------------------------------------------------------------

class CameraFocusEasing : public MarkerInput {
  protected:
    void SetUp() override {
        MarkerInput::SetUp();
        camera = &MakeCamera();
        focus = &camera->gameObject().AddComponent<CameraFocus>();
        target = &GameObject::Create("Stroke");
        target->transform().SetPosition({3, 4, 0});
    }
    Vector3 At() const { return camera->transform().position(); }

    Camera* camera = nullptr;
    CameraFocus* focus = nullptr;
    GameObject* target = nullptr;
};

// The stroke at (3, 4) is 5 units from the centre, so its direction is (0.6, 0.8), and 0.8 of that
// gives the offset (0.48, 0.64). Distance doesn't matter, only direction. In one frame the camera
// covers 5 * deltaTime of the way that is left, which is why the first step is compared with that
// share.
TEST_F(CameraFocusEasing, SettlesEightTenthsFromTheCentreTowardTheStroke) {
    focus->isFocusing = true;
    focus->SetFocusObject(target->transform());
    EXPECT_NEAR(focus->offset.x, 0.48f, 1e-5f);
    EXPECT_NEAR(focus->offset.y, 0.64f, 1e-5f);
    tw.Frames(1);
    const float share = 5.0f * Time::deltaTime();
    EXPECT_NEAR(At().x, 0.48f * share, 1e-4f);
    EXPECT_NEAR(At().y, 0.64f * share, 1e-4f);
    tw.Seconds(3.0f);
    EXPECT_NEAR(At().x, 0.48f, 1e-3f);
    EXPECT_NEAR(At().y, 0.64f, 1e-3f);
    EXPECT_NEAR(At().z, -10.0f, 1e-4f);
}

// An object at the origin has no direction to normalise, so the offset must come out as zero. The
// camera starts away from its usual place to show that it returns to x 0 and also to depth -10,
// whatever depth it had before.
TEST_F(CameraFocusEasing, ObjectAtTheCentreFocusesOnTheCentre) {
    camera->transform().SetPosition({1, 1, -5});
    target->transform().SetPosition({0, 0, 0});
    focus->isFocusing = true;
    focus->SetFocusObject(target->transform());
    EXPECT_EQ(focus->offset, Vector3::zero());
    tw.Seconds(3.0f);
    EXPECT_NEAR(At().x, 0.0f, 1e-3f);
    EXPECT_NEAR(At().z, -10.0f, 1e-3f);
}

TEST_F(CameraFocusEasing, StaysStillUntilFocusing) {
    // Choosing an object only stores the offset; the camera moves once isFocusing is set as well.
    focus->SetFocusObject(target->transform());
    tw.Seconds(0.5f);
    EXPECT_EQ(At(), Vector3(0, 0, -10));
}

// The first focus stays the shared instance. The frame gives the removal of the second one time to
// happen before the components are counted.
TEST_F(CameraFocusEasing, SecondFocusRemovesItsObject) {
    GameObject& other = GameObject::Create("Other Camera");
    other.AddComponent<CameraFocus>();
    tw.Frames(1);
    EXPECT_EQ(CameraFocus::instance, focus);
    EXPECT_EQ(tw.world.FindObjectsOfType<CameraFocus>().size(), 1u);
}

// ---- marker look ------------------------------------------------------------------------------

class MarkerLook : public MarkerInput {
  protected:
    // The marker's pivot is assigned and given its children after AddComponent, so the build has
    // to stay open until they exist. Child order matters: Body comes first and is not a skin, and
    // the three after it become skins 0 to 2. No frame is run here, which lets a test change
    // preferences before the marker's first one.
    void SetUp() override {
        MarkerInput::SetUp();
        tw.world.BeginBuild();
        MakeCamera();
        GameObject& object = GameObject::Create("Marker");
        marker = &object.AddComponent<Marker>();
        GameObject& pivot = GameObject::Create("Pivot", &object.transform());
        // This is the lifted position of the pivot; pressing brings it to zero and lifting returns
        // it here.
        pivot.transform().SetLocalPosition({0.2f, -0.2f, 0});
        GameObject::Create("Body", &pivot.transform());
        for (int i = 0; i < 3; ++i)
            GameObject::Create("Skin " + std::to_string(i), &pivot.transform());
        marker->pivot = &pivot.transform();
        marker->nibSprite = &GameObject::Create("Nib", &object.transform()).AddComponent<SpriteRenderer>();
        marker->nibLeft = Sprite::Create(SolidTexture(2, 2));
        marker->nibRight = Sprite::Create(SolidTexture(2, 2));
        marker->nibMid = Sprite::Create(SolidTexture(2, 2));
        tw.world.EndBuild();
    }
    bool NibShown() const { return marker->nibSprite->gameObject().activeSelf(); }
    // Returns the highest index among the active skins, or -1 when none is active.
    int ShownSkin() const {
        int shown = -1;
        for (std::size_t i = 0; i < marker->markers.size(); ++i) {
            if (marker->markers[i]->activeSelf())
                shown = static_cast<int>(i);
        }
        return shown;
    }

    Marker* marker = nullptr;
};

TEST_F(MarkerLook, SkinsAreThePivotsChildrenAfterTheFirst) {
    ASSERT_EQ(marker->markers.size(), 3u);
    EXPECT_EQ(marker->markers[0]->name(), "Skin 0");
    // Stored before the marker's first frame, which is when the saved choice has to show up.
    game::Preferences::SetMarkerSelectedIndex(2);
    tw.Frames(1);
    EXPECT_EQ(ShownSkin(), 2);
}

// One expected look: shownSkin is -1 when the index lies beyond the three skins that the fixture
// builds.
struct SkinCase {
    int index;
    int shownSkin;
    bool nib;
};

class MarkerSkin : public MarkerLook, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(MarkerSkin, ShowsOneSkinAndTheNibUpToSkinFive) {
    marker->SetMarker(GetParam().index);
    EXPECT_EQ(ShownSkin(), GetParam().shownSkin);
    EXPECT_EQ(NibShown(), GetParam().nib);
}

// Index 5 has no skin here but still shows the nib, while 6 is the first index that hides it; the
// two together pin the boundary.
INSTANTIATE_TEST_SUITE_P(Indices, MarkerSkin,
                         ::testing::Values(SkinCase{0, 0, true}, SkinCase{1, 1, true}, SkinCase{5, -1, true},
                                           SkinCase{6, -1, false}, SkinCase{9, -1, false}));

TEST_F(MarkerLook, PlainSkinInTheMagicSceneHasNoNib) {
    tw.world.scenes().Register(0, "GameMagic", [] {});
    SceneManager::LoadScene("GameMagic");
    tw.world.LoadPendingScene();
    // Loading replaces the scene that held the first marker, and the registered builder is empty.
    // The setup therefore runs again to build a camera and marker in the new scene and to point
    // the fixture at them.
    MarkerLook::SetUp();
    marker->SetMarker(0);
    EXPECT_FALSE(NibShown());
    marker->SetMarker(1);
    EXPECT_TRUE(NibShown());
}

// viewportX runs from 0 at the left edge of the view to 1 at the right; angle is the expected
// rotation about z in degrees.
struct TiltCase {
    float viewportX;
    float angle;
    bool leftNib;
};

class MarkerTilt : public MarkerLook, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(MarkerTilt, LeansWithItsScreenPosition) {
    const TiltCase& c = GetParam();
    const Camera& camera = *Camera::main();
    // A depth of 10 from a camera at z -10 puts the marker on the z = 0 plane.
    marker->transform().SetPosition(camera.ViewportToWorldPoint({c.viewportX, 0.5f, 10}));
    // The lean is eased, so it gets three seconds to settle before being compared within half a
    // degree.
    tw.Seconds(3.0f);
    EXPECT_LT(Quaternion::Angle(marker->transform().rotation(), Quaternion::Euler(0, 0, c.angle)), 0.5f);
    EXPECT_EQ(marker->nibSprite->sprite(), c.leftNib ? marker->nibLeft : marker->nibRight);
}

// The lean stays at -10 from 0.1 to the centre, then grows toward the right edge. The nib changes
// sides somewhere between 0.5 and 0.7.
INSTANTIATE_TEST_SUITE_P(Positions, MarkerTilt,
                         ::testing::Values(TiltCase{0.1f, -10, false}, TiltCase{0.5f, -10, false},
                                           TiltCase{0.7f, -45, true}, TiltCase{0.95f, -80, true}));

TEST_F(MarkerLook, PressAndLiftMoveThePivotAndLiftingShowsTheMiddleNib) {
    tw.Frames(1);
    marker->isPressDown = true;
    tw.Seconds(0.1f);
    // The marker clears the flag itself once the pivot has reached the pressed position.
    EXPECT_FALSE(marker->isPressDown);
    EXPECT_EQ(marker->pivot->localPosition(), Vector3::zero());
    marker->isPressUp = true;
    // Called directly because the middle nib shows only while the pivot is rising. After 0.1 s the
    // lift is over and the nib follows the tilt again, which is the right one for a marker at the
    // centre of the view.
    marker->FixedUpdate();
    EXPECT_EQ(marker->nibSprite->sprite(), marker->nibMid);
    tw.Seconds(0.1f);
    EXPECT_EQ(marker->pivot->localPosition(), Vector3(0.2f, -0.2f, 0));
    EXPECT_EQ(marker->nibSprite->sprite(), marker->nibRight);
}

// Covers both moments at which a nib would normally be swapped: the lift itself, which would show
// the middle one, and the tilt update that follows.
TEST_F(MarkerLook, FixedNibIsNeverChanged) {
    marker->noNibChange = true;
    const SpritePtr authored = Sprite::Create(SolidTexture(2, 2));
    marker->nibSprite->SetSprite(authored);
    marker->isPressUp = true;
    marker->FixedUpdate();
    tw.Seconds(0.2f);
    EXPECT_EQ(marker->nibSprite->sprite(), authored);
}

// The cap and the particles are attached here because the fixture's marker has neither; colouring
// must reach all three kinds of target.
TEST_F(MarkerLook, ColourTintsTheNibThePartsAndTheParticles) {
    auto& cap = GameObject::Create("Cap", &marker->transform()).AddComponent<SpriteRenderer>();
    marker->markerSprites.emplace_back(&cap);
    auto& particles = GameObject::Create("Sparks", &marker->transform()).AddComponent<ParticleSystem>();
    marker->particle = &particles;
    const Color colour{0.2f, 0.4f, 0.6f, 1.0f};
    marker->SetMarkerColor(colour);
    EXPECT_EQ(marker->nibSprite->color(), colour);
    EXPECT_EQ(cap.color(), colour);
    EXPECT_EQ(particles.main.startColor, colour);
}

// ---- pen ----------------------------------------------------------------------------------------

class PenInput : public MarkerInput {};

TEST_F(PenInput, HoldHintShowsUntilTheFirstPressWhileItIsVisible) {
    LevelScene scene(tw);
    GameObject& hint = *scene.ui->holdTextObject;
    EXPECT_TRUE(hint.activeSelf());
    tw.Seconds(1.3f);
    scene.DrawCurrentStroke();
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_EQ(game::Preferences::HoldTutorialWatched(), 1);
    // Enough time for the second marker to take over; its activation must not bring the hint back
    // once the tutorial counts as watched.
    tw.Seconds(0.75f);
    EXPECT_TRUE(scene.MarkerOf(1).gameObject().activeSelf());
    EXPECT_FALSE(hint.activeSelf());
}

// Only a press that hides the hint counts as having watched it.
TEST_F(PenInput, APressWhileTheHintIsHiddenLeavesTheTutorialUnwatched) {
    LevelScene scene(tw);
    scene.ui->holdTextObject->SetActive(false);
    tw.Seconds(1.3f);
    scene.DrawCurrentStroke();
    EXPECT_EQ(game::Preferences::HoldTutorialWatched(), 0);
}

// The first marker is activated again for colouring: while unwatched, its hint shows again.
TEST_F(PenInput, TheHintShowsAgainWhenTheSamePenIsActivatedAgain) {
    LevelScene scene(tw);
    GameObject& hint = *scene.ui->holdTextObject;
    GameObject& marker = scene.MarkerOf(0).gameObject();
    hint.SetActive(false);
    // Switching off and on again repeats the marker's activation, which is when it decides whether
    // to show the hint.
    marker.SetActive(false);
    marker.SetActive(true);
    EXPECT_TRUE(hint.activeSelf());
    game::Preferences::SetHoldTutorialWatched(1);
    hint.SetActive(false);
    marker.SetActive(false);
    marker.SetActive(true);
    EXPECT_FALSE(hint.activeSelf()) << "not once watched";
}

TEST_F(PenInput, HintStaysHiddenOnceWatched) {
    // Has to be stored before the scene is built, since the hint is decided while the scene comes
    // up.
    game::Preferences::SetHoldTutorialWatched(1);
    LevelScene scene(tw);
    EXPECT_FALSE(scene.ui->holdTextObject->activeSelf());
}

// Samples on both sides of the limit: 0.5 s is too early, and 0.5 + 0.15 = 0.65 s is past it.
TEST_F(PenInput, PenDrawsOnlyOnceDrawableAfterSixTenthsOfASecond) {
    LevelScene scene(tw);
    Marker& marker = scene.MarkerOf(0);
    tw.Seconds(0.5f);
    EXPECT_FALSE(marker.pen->isDrawable);
    tw.Seconds(0.15f);
    EXPECT_TRUE(marker.pen->isDrawable);
}

TEST_F(PenInput, OpeningABlockingPanelStopsTheMarker) {
    using Panel = engine::Ref<GameObject> UIManager::*;
    const std::pair<Panel, const char*> panels[] = {
        {&UIManager::settingsPanel, "settings"},    {&UIManager::skinShopPanel, "skin shop"},
        {&UIManager::gallery, "gallery"},           {&UIManager::megalvlUnlockPanel, "mega unlock"},
        {&UIManager::flagPopup, "flag invitation"},
    };
    for (auto [member, name] : panels) {
        // Each panel gets a fresh world and level, so a stroke begun for one case can't affect the
        // next.
        testsupport::TestWorld world;
        LevelScene scene(world);
        GameObject& panel = GameObject::Create(name);
        panel.SetActive(false);
        // The pointer to member selects which UIManager field receives this panel, so one loop
        // body serves all five.
        scene.ui->*member = &panel;
        world.Seconds(1.3f);
        Marker& marker = scene.MarkerOf(0);
        scene.Press();
        world.Seconds(0.2f);
        // Asserted first, because a marker that never started moving would pass the checks below
        // without proving anything.
        ASSERT_TRUE(marker.splineFollower->follow) << name;
        panel.SetActive(true);
        world.Frames(1);
        const float stopped = marker.transform().position().x;
        world.Seconds(0.3f);
        EXPECT_FALSE(marker.splineFollower->follow) << name;
        EXPECT_FLOAT_EQ(marker.transform().position().x, stopped) << name;
        // The press is still held here, as no release was sent. Closing the panel must not resume
        // the stroke by itself.
        panel.SetActive(false);
        world.Seconds(0.3f);
        EXPECT_FLOAT_EQ(marker.transform().position().x, stopped) << name;
        // Lifts the finger before the next level is built, since input is shared between worlds.
        Input::Reset();
    }
}

TEST_F(PenInput, ObjectsToCheckBlockLikePanels) {
    LevelScene scene(tw);
    // New objects are active, so this one already blocks when the press arrives. The marker never
    // leaves x = -2, where its stroke starts.
    GameObject& popup = GameObject::Create("Popup");
    scene.ui->objectsToCheck.emplace_back(&popup);
    tw.Seconds(1.3f);
    scene.Press();
    tw.Seconds(0.3f);
    EXPECT_FALSE(scene.MarkerOf(0).splineFollower->follow);
    EXPECT_NEAR(scene.MarkerOf(0).transform().position().x, -2.0f, 1e-3f);
}

TEST_F(PenInput, RegainingFocusWhileHeldStopsTheMarker) {
    LevelScene scene(tw);
    tw.Seconds(1.3f);
    Marker& marker = scene.MarkerOf(0);
    scene.Press();
    tw.Seconds(0.2f);
    // Losing focus alone changes nothing; the stop comes when focus returns. It takes effect
    // within the call, so no frame runs before the last two checks.
    tw.world.SetApplicationFocus(false);
    tw.Frames(1);
    EXPECT_TRUE(marker.splineFollower->follow);
    tw.world.SetApplicationFocus(true);
    EXPECT_FALSE(marker.splineFollower->follow);
    EXPECT_TRUE(marker.isPressUp);
}

// ---- sounds ------------------------------------------------------------------------------------

class MarkerSounds : public MarkerInput {
  protected:
    // The audio backend is global, so it is installed for the length of one test and taken out
    // again in the destructor. That destructor body runs before the base's world is destroyed.
    MarkerSounds() { AudioBackend::Install(std::make_unique<HeadlessAudioBackend>()); }
    ~MarkerSounds() override { AudioBackend::Install(nullptr); }
    static void GiveClips(GameAudio& audio) {
        audio.sfx_drawingOutline = AudioClip::Create("drawing", 44100, 1, 44100);
        audio.sfx_coloring = AudioClip::Create("colouring", 44100, 1, 44100);
    }
};

TEST_F(MarkerSounds, DrawingSoundLoopsWhileTheTipTravelsAndStopsOnLift) {
    LevelScene scene(tw);
    GiveClips(*scene.audio);
    AudioSource& sound = *scene.audio->soundSource;
    tw.Seconds(1.3f);
    scene.Press();
    tw.Seconds(0.2f);
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_EQ(sound.clip(), scene.audio->sfx_drawingOutline);
    EXPECT_TRUE(sound.loop());
    scene.Release();
    tw.Frames(1);
    EXPECT_FALSE(sound.isPlaying());
}

TEST_F(MarkerSounds, ColouringSoundPlaysWhileDraggingAndStopsOnRelease) {
    // Frames one fixed step long, so no press or release falls between fixed steps.
    constexpr float kFixedStep = 0.02f;
    tw.world.BeginBuild();
    MakeCamera();
    GameObject& audioObject = GameObject::Create("Audio");
    auto& audio = audioObject.AddComponent<GameAudio>();
    audio.soundSource = &GameObject::Create("Sound", &audioObject.transform()).AddComponent<AudioSource>();
    GiveClips(audio);
    GameObject& marker = GameObject::Create("Marker");
    marker.AddComponent<BoundingDragPositionType>();
    tw.world.EndBuild();
    tw.Frames(1, kFixedStep);
    Pointer(PointerAction::Press, {0, 0, 0});
    tw.Frames(2, kFixedStep);
    // Holding the marker still makes no sound; it begins only when the pointer moves.
    EXPECT_FALSE(audio.soundSource->isPlaying());
    Pointer(PointerAction::Move, {1, 0, 0});
    tw.Frames(3, kFixedStep);
    EXPECT_TRUE(audio.soundSource->isPlaying());
    EXPECT_EQ(audio.soundSource->clip(), audio.sfx_coloring);
    Pointer(PointerAction::Release, {1, 0, 0});
    tw.Frames(2, kFixedStep);
    EXPECT_FALSE(audio.soundSource->isPlaying());
}

// ---- generic drag -------------------------------------------------------------------------------

class GenericDrag : public MarkerInput {
  protected:
    // The piece covers -0.5 to 0.5 on both axes, which decides whether a press hits it. Down and
    // up events append to one string, so "down up" proves their order as well as their number,
    // while moves are counted apart.
    void SetUp() override {
        MarkerInput::SetUp();
        MakeCamera();
        GameObject& object = GameObject::Create("Piece");
        object.AddComponent<BoxCollider2D>().SetSize({1, 1});
        drag = &object.AddComponent<PaintDrag>();
        GameObject& cardObject = GameObject::Create("Card");
        // Switched off before the component is added, as the tests need only the card's
        // InputEnabled flag, which the drag turns on and off.
        cardObject.SetActive(false);
        card = &cardObject.AddComponent<ScratchCard>();
        card->InputEnabled = false;
        drag->_scratchCard = card;
        drag->ActionDownEvent.Add([this] { events += "down "; });
        drag->ActionMoveEvent.Add([this] { moves += 1; });
        drag->ActionUpEvent.Add([this] { events += "up"; });
        tw.Frames(1);
    }
    Vector3 At() const { return drag->transform().position(); }

    PaintDrag* drag = nullptr;
    ScratchCard* card = nullptr;
    std::string events;
    int moves = 0;
};

// Pressing at (0.2, 0.1) keeps an offset of (-0.2, -0.1), so moving to (1.2, 0.1) aims the piece
// at (1, 0). A frame covers a tenth of what is left: 0.1 first, then 0.1 + 0.9 * 0.1 = 0.19. The
// move event fires in both frames although a single move was queued.
TEST_F(GenericDrag, PressOnTheObjectDragsItAndReleaseReturnsIt) {
    Pointer(PointerAction::Press, {0.2f, 0.1f, 0});
    tw.Frames(1);
    EXPECT_EQ(events, "down ");
    EXPECT_TRUE(card->InputEnabled);
    Pointer(PointerAction::Move, {1.2f, 0.1f, 0});
    tw.Frames(1);
    EXPECT_NEAR(At().x, 0.1f, 1e-4f);
    EXPECT_NEAR(At().y, 0.0f, 1e-4f);
    tw.Frames(1);
    EXPECT_NEAR(At().x, 0.19f, 1e-4f);
    EXPECT_EQ(moves, 2);
    Pointer(PointerAction::Release, {1.2f, 0.1f, 0});
    tw.Frames(1);
    EXPECT_EQ(events, "down up");
    EXPECT_EQ(At(), Vector3::zero());
    EXPECT_FALSE(card->InputEnabled);
}

TEST_F(GenericDrag, StaysWhereLeftWhenNotAllowedToReturn) {
    drag->is_allowed_to_return = false;
    // Fast enough to cover the whole way in one frame, and the piece must stop at the target
    // without overshooting.
    drag->DragSpeed = 5.0f;
    Pointer(PointerAction::Press, {0, 0, 0});
    tw.Frames(1);
    Pointer(PointerAction::Move, {2, 1, 0});
    tw.Frames(1);
    EXPECT_NEAR(At().x, 2.0f, 1e-4f);
    Pointer(PointerAction::Release, {2, 1, 0});
    tw.Frames(1);
    EXPECT_NEAR(At().x, 2.0f, 1e-4f);
}

TEST_F(GenericDrag, PressElsewhereOrWhileNotDragableDoesNotMoveIt) {
    Pointer(PointerAction::Press, {2, 2, 0});
    tw.Frames(1);
    // Sliding a held pointer onto the piece is not a grab; the press itself has to land on it.
    Pointer(PointerAction::Move, {0, 0, 0});
    tw.Frames(2);
    Pointer(PointerAction::Release, {0, 0, 0});
    tw.Frames(1);
    EXPECT_EQ(events, "");
    drag->is_dragable = false;
    Pointer(PointerAction::Press, {0, 0, 0});
    tw.Frames(1);
    Pointer(PointerAction::Move, {1, 0, 0});
    tw.Frames(2);
    EXPECT_EQ(At(), Vector3::zero());
    EXPECT_EQ(moves, 0);
}

// ---- hint ----------------------------------------------------------------------------------------

class Hint : public MarkerInput {
  protected:
    // The region stays inactive while its fields are filled, because activating it is what creates
    // the hint from the template. Activation must therefore come last, and the hint can be looked
    // up directly after it.
    void Place(bool useOtherColor) {
        GameObject& region = GameObject::Create("Region");
        region.SetActive(false);
        hint = &region.AddComponent<DrawArea>();
        hint->useOtherColor = useOtherColor;
        hint->material = std::make_shared<Material>(Shader::Find(MaskShaders::kSurface));
        hint->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
        hint->spriteObject = Template("Hint", [](Transform* parent) -> GameObject& {
            GameObject& object = GameObject::Create("Hint", parent);
            object.AddComponent<SpriteRenderer>().SetSortingOrder(4);
            return object;
        });
        region.SetActive(true);
        Transform* placed = region.transform().Find("Hint");
        // A failed ASSERT only leaves this function, so sprite would stay null and the calling
        // test would carry on.
        ASSERT_NE(placed, nullptr);
        sprite = placed->gameObject().GetComponent<SpriteRenderer>();
    }

    DrawArea* hint = nullptr;
    SpriteRenderer* sprite = nullptr;
};

TEST_F(Hint, BlinksOnTheRegionUntilColouringStarts) {
    Place(false);
    // The template's order of 4 is raised by one, while mask interaction and material are taken
    // over from the region.
    EXPECT_EQ(sprite->sortingOrder(), 5);
    EXPECT_EQ(sprite->maskInteraction(), SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(sprite->sharedMaterial(), hint->material);
    // The red channel falls to half in 0.6 s and climbs back in the next 0.6 s. The further 0.3 s
    // stops part way through a blink, so the white seen afterwards must come from StartedColoring.
    tw.Seconds(0.6f);
    EXPECT_NEAR(sprite->color().r, 0.5f, 0.03f);
    tw.Seconds(0.6f);
    EXPECT_NEAR(sprite->color().r, 1.0f, 0.03f);
    tw.Seconds(0.3f);
    hint->StartedColoring();
    // Read before the next frame, because the hint object is gone after it. A second call must do
    // nothing, which the unchanged log count shows.
    EXPECT_EQ(sprite->color(), Color::white());
    EXPECT_EQ(log.Count("Stated Coloring"), 1);
    hint->StartedColoring();
    EXPECT_EQ(log.Count("Stated Coloring"), 1);
    tw.Frames(1);
    EXPECT_EQ(hint->transform().Find("Hint"), nullptr);
}

// With useOtherColor set, the hint ends in its own colour instead of the white of the plain case.
TEST_F(Hint, OtherColourIsKeptAsAuthoredOnRemoval) {
    Place(true);
    tw.Seconds(0.3f);
    hint->StartedColoring();
    EXPECT_EQ(sprite->color(), Color(135.0f, 116.0f, 116.0f, 255.0f));
}

}  // namespace

/*
 * Checks how a marker looks, tilts, changes its nib and sounds, using a test world whose frames
 * and seconds are advanced by hand. MarkerLook builds one marker with a pivot, three skins and
 * three nib sprites, and its two parameterized children run tables of skins and screen positions
 * against it. MarkerSounds works on whole pointer gestures instead, with a headless audio backend
 * in place before any sound object is made. Tests either set the marker's fields and let frames
 * pass, or call its methods directly when the state to be seen would be gone after a few frames.
 */
#include <gtest/gtest.h>

#include "MarkerInput.h"
#include "engine/AudioClip.h"
#include "engine/HeadlessAudioBackend.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneManager.h"
#include "game/core/Preferences.h"

namespace {

using namespace leveltest;

class MarkerLook : public MarkerInput {
  protected:
    // Runs once for each test and a second time by hand in the magic scene test, so it has to
    // build a complete marker from nothing and point the member at the new one.
    void SetUp() override {
        MarkerInput::SetUp();
        tw.world.BeginBuild();
        MakeCamera();
        GameObject& object = GameObject::Create("Marker");
        marker = &object.AddComponent<Marker>();
        GameObject& pivot = GameObject::Create("Pivot", &object.transform());
        // The resting offset differs from zero, because a press moves the pivot to zero and a lift
        // brings it back here; with no offset the two states would look the same.
        pivot.transform().SetLocalPosition({0.2f, -0.2f, 0});
        // Body has to be created before the skins: the pivot's first child is not counted as a
        // skin, so the three that follow become markers 0 to 2.
        GameObject::Create("Body", &pivot.transform());
        for (int i = 0; i < 3; ++i)
            GameObject::Create("Skin " + std::to_string(i), &pivot.transform());
        marker->pivot = &pivot.transform();
        marker->nibSprite = &GameObject::Create("Nib", &object.transform()).AddComponent<SpriteRenderer>();
        // Each nib gets a sprite of its own, although all look alike, so that a comparison tells
        // which one is shown.
        marker->nibLeft = Sprite::Create(SolidTexture(2, 2));
        marker->nibRight = Sprite::Create(SolidTexture(2, 2));
        marker->nibMid = Sprite::Create(SolidTexture(2, 2));
        tw.world.EndBuild();
    }
    bool NibShown() const { return marker->nibSprite->gameObject().activeSelf(); }
    // Gives the highest index among the active skins, or -1 when none is active. With skins 0 and
    // 2 both active it would return 2.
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
    // Stored before the first frame, because the marker reads the stored choice when it starts.
    game::Preferences::SetMarkerSelectedIndex(2);
    tw.Frames(1);
    EXPECT_EQ(ShownSkin(), 2);
}

// One row of the skin table: the index given to SetMarker, the result expected from ShownSkin,
// where -1 stands for no skin, and whether the nib object stays active.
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

// The fixture has three skins, so 5, 6 and 9 all show none. 5 and 6 lie on either side of the
// point where the nib disappears.
INSTANTIATE_TEST_SUITE_P(Indices, MarkerSkin,
                         ::testing::Values(SkinCase{0, 0, true}, SkinCase{1, 1, true}, SkinCase{5, -1, true},
                                           SkinCase{6, -1, false}, SkinCase{9, -1, false}));

TEST_F(MarkerLook, PlainSkinInTheMagicSceneHasNoNib) {
    tw.world.scenes().Register(0, "GameMagic", [] {});
    SceneManager::LoadScene("GameMagic");
    tw.world.LoadPendingScene();
    // The set-up is repeated so that the marker under test is built after the scene change. Index
    // 0 shows its nib in the table above, which leaves the scene as the only difference.
    MarkerLook::SetUp();
    marker->SetMarker(0);
    EXPECT_FALSE(NibShown());
    marker->SetMarker(1);
    EXPECT_TRUE(NibShown());
}

// One row of the tilt table: the horizontal place on the screen from 0 at the left to 1 at the
// right, the expected turn about z in degrees, and which nib belongs to it.
struct TiltCase {
    float viewportX;
    float angle;
    bool leftNib;
};

class MarkerTilt : public MarkerLook, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(MarkerTilt, LeansWithItsScreenPosition) {
    const TiltCase& c = GetParam();
    const Camera& camera = *Camera::main();
    marker->transform().SetPosition(camera.ViewportToWorldPoint({c.viewportX, 0.5f, 10}));
    // The turn is gradual, so three seconds are given for it to settle. The check measures the
    // angle between two rotations, which makes -45 and 315 degrees equal, and accepts half a
    // degree of rest.
    tw.Seconds(3.0f);
    EXPECT_LT(Quaternion::Angle(marker->transform().rotation(), Quaternion::Euler(0, 0, c.angle)), 0.5f);
    EXPECT_EQ(marker->nibSprite->sprite(), c.leftNib ? marker->nibLeft : marker->nibRight);
}

// The lean is the same at 0.1 and 0.5, then grows to 45 and 80 degrees. The nib changes sides
// somewhere between 0.5 and 0.7.
INSTANTIATE_TEST_SUITE_P(Positions, MarkerTilt,
                         ::testing::Values(TiltCase{0.1f, -10, false}, TiltCase{0.5f, -10, false},
                                           TiltCase{0.7f, -45, true}, TiltCase{0.95f, -80, true}));

TEST_F(MarkerLook, PressAndLiftMoveThePivotAndLiftingShowsTheMiddleNib) {
    tw.Frames(1);
    // The flag is a request: the test raises it and the marker lowers it once the press has been
    // handled.
    marker->isPressDown = true;
    tw.Seconds(0.1f);
    EXPECT_FALSE(marker->isPressDown);
    EXPECT_EQ(marker->pivot->localPosition(), Vector3::zero());
    marker->isPressUp = true;
    // Called directly because the middle nib is short-lived. After a further tenth of a second the
    // right nib has replaced it, so waiting for frames could miss it.
    marker->FixedUpdate();
    EXPECT_EQ(marker->nibSprite->sprite(), marker->nibMid);
    tw.Seconds(0.1f);
    EXPECT_EQ(marker->pivot->localPosition(), Vector3(0.2f, -0.2f, 0));
    EXPECT_EQ(marker->nibSprite->sprite(), marker->nibRight);
}

TEST_F(MarkerLook, FixedNibIsNeverChanged) {
    marker->noNibChange = true;
    const SpritePtr authored = Sprite::Create(SolidTexture(2, 2));
    marker->nibSprite->SetSprite(authored);
    // A lift would normally bring the middle nib, and the frames after it the nib that fits the
    // tilt, so both ways of changing the sprite are tried.
    marker->isPressUp = true;
    marker->FixedUpdate();
    tw.Seconds(0.2f);
    EXPECT_EQ(marker->nibSprite->sprite(), authored);
}

TEST_F(MarkerLook, ColourTintsTheNibThePartsAndTheParticles) {
    auto& cap = GameObject::Create("Cap", &marker->transform()).AddComponent<SpriteRenderer>();
    marker->markerSprites.emplace_back(&cap);
    auto& particles = GameObject::Create("Sparks", &marker->transform()).AddComponent<ParticleSystem>();
    marker->particle = &particles;
    // The channels all differ, so two of them swapped on the way would be noticed.
    const Color colour{0.2f, 0.4f, 0.6f, 1.0f};
    marker->SetMarkerColor(colour);
    EXPECT_EQ(marker->nibSprite->color(), colour);
    EXPECT_EQ(cap.color(), colour);
    EXPECT_EQ(particles.main.startColor, colour);
}

// ---- sounds ------------------------------------------------------------------------------------

class MarkerSounds : public MarkerInput {
  protected:
    // The constructor runs before SetUp and the destructor after TearDown, so the backend is there
    // for the whole life of the test body.
    MarkerSounds() { AudioBackend::Install(std::make_unique<HeadlessAudioBackend>()); }
    ~MarkerSounds() override { AudioBackend::Install(nullptr); }
    // The two sounds get separate clips, which lets a test tell from the source's clip which of
    // them was started.
    static void GiveClips(GameAudio& audio) {
        audio.sfx_drawingOutline = AudioClip::Create("drawing", 44100, 1, 44100);
        audio.sfx_coloring = AudioClip::Create("colouring", 44100, 1, 44100);
    }
};

TEST_F(MarkerSounds, DrawingSoundLoopsWhileTheTipTravelsAndStopsOnLift) {
    LevelScene scene(tw);
    GiveClips(*scene.audio);
    AudioSource& sound = *scene.audio->soundSource;
    // Waits out the level's opening before the first press.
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
    // Holding still makes no sound: the press alone is not enough, the marker has to be dragged.
    EXPECT_FALSE(audio.soundSource->isPlaying());
    Pointer(PointerAction::Move, {1, 0, 0});
    tw.Frames(3, kFixedStep);
    EXPECT_TRUE(audio.soundSource->isPlaying());
    EXPECT_EQ(audio.soundSource->clip(), audio.sfx_coloring);
    // Released at the place of the last move, so the release adds no travel of its own.
    Pointer(PointerAction::Release, {1, 0, 0});
    tw.Frames(2, kFixedStep);
    EXPECT_FALSE(audio.soundSource->isPlaying());
}

TEST_F(MarkerLook, AStoredSkinOutsideTheShopFallsBackToTheDefaultAndIsLogged) {
    // Valid skins are 0 to 2, so 3 is the first index past the end, -1 lies below the range and 99
    // far above it.
    for (int stored : {3, -1, 99}) {
        game::Preferences::SetMarkerSelectedIndex(stored);
        // A new capture for each stored value keeps the count below from including lines of the
        // previous round.
        LogCapture log;
        // Start is called by hand so that the same marker reads the changed preference again.
        marker->Start();
        EXPECT_EQ(ShownSkin(), 0) << stored;
        const std::string logged = "Stored marker skin " + std::to_string(stored) + " is not in the shop";
        // Only the beginning of the line is compared, so the message may go on after it, but it
        // must appear exactly once.
        EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                                [&](const std::string& line) { return line.starts_with(logged); }),
                  1)
            << stored;
        EXPECT_EQ(game::Preferences::MarkerSelectedIndex(), stored) << "the stored choice is kept";
    }
}

}  // namespace

/*
 * Checks how a marker follows the pointer: it keeps its distance from the finger, stays inside an
 * area, plays tip sounds, and stands still while a panel is open or dragging is disallowed. The
 * fixture wires one camera, area, panel, audio object and marker into a world. Tests queue pointer
 * events given as world points, then step frames so that the drag reads them. Sounds are observed
 * through an audio backend that the fixture installs and takes away again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/AudioBackend.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/HeadlessAudioBackend.h"
#include "engine/Input.h"
#include "game/level/Marker.h"
#include "game/modes/MagicDrag.h"
#include "game/ui/GameAudio.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;

// Frames one fixed step long, so every press and release is seen by a fixed step.
constexpr float kFixedStep = 0.02f;

class MagicDragTest : public ::testing::Test {
  protected:
    MagicDragTest() {
        auto backend = std::make_unique<HeadlessAudioBackend>();
        // Ownership moves to AudioBackend on the next line, so this raw pointer is taken first. It
        // is valid only while that backend stays installed.
        voices = backend.get();
        AudioBackend::Install(std::move(backend));
        Input::Reset();
        tw.world.BeginBuild();
        GameObject& camera = GameObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.transform().SetPosition({0, 0, -10});
        camera.AddComponent<Camera>();
        GameObject& audioObject = GameObject::Create("Audio");
        audio = &audioObject.AddComponent<game::GameAudio>();
        audio->soundSource =
            &GameObject::Create("Sound", &audioObject.transform()).AddComponent<AudioSource>();
        // Each sound gets its own clip, because Sounding() tells them apart by pointer. At 44100
        // samples and 44100 per second, a clip lasts one second, far longer than one step.
        for (auto* clip : {&audio->sfx_tipPlaced, &audio->sfx_tipUp, &audio->sfx_coloring})
            *clip = AudioClip::Create("clip", 44100, 1, 44100);
        GameObject& area = GameObject::Create("Area");
        // The box is 2 by 2 around the origin, so the marker's position is limited to -1 to 1 on
        // both axes.
        area.AddComponent<BoxCollider2D>().SetSize({2, 2});
        panel = &GameObject::Create("Panel");
        panel->SetActive(false);
        GameObject& markerObject = GameObject::Create("Marker");
        marker = &markerObject.AddComponent<game::Marker>();
        drag = &markerObject.AddComponent<game::MagicDrag>();
        drag->boundingCollider = area.GetComponent<BoxCollider2D>();
        drag->objectsToCheck.emplace_back(panel);
        tw.world.EndBuild();
        tw.Frames(1, kFixedStep);
    }
    ~MagicDragTest() override {
        // Input and the audio backend are global, so both are cleared for the tests that follow.
        Input::Reset();
        AudioBackend::Install(nullptr);
    }
    static void Pointer(PointerAction action, Vector3 world) {
        // The event takes screen pixels, so the world point goes through the main camera, which
        // must therefore exist and carry its tag. The event is only queued; a later frame delivers
        // it.
        const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
        Input::QueuePointer({action, {screen.x, screen.y}});
    }
    Vector3 At() const { return marker->transform().position(); }
    bool Sounding(const AudioClipPtr& clip) const {
        for (const auto& [voice, state] : voices->voices())
            if (state.clip == clip)
                return true;
        return false;
    }

    testsupport::TestWorld tw;
    HeadlessAudioBackend* voices = nullptr;
    game::GameAudio* audio = nullptr;
    GameObject* panel = nullptr;
    game::Marker* marker = nullptr;
    game::MagicDrag* drag = nullptr;
};

TEST_F(MagicDragTest, FollowsTheFingerWithItsOffsetInsideTheAreaWithTipSounds) {
    // The press lands 0.5 to the right of the marker at the origin, and that offset is kept.
    // Moving the finger to x 1.0 brings the marker to 0.5, and moving it to 5.0 would bring it to
    // 4.5 if the area's edge did not hold it at 1.0.
    Pointer(PointerAction::Press, {0.5f, 0, 0});
    tw.Frames(1, kFixedStep);
    EXPECT_TRUE(drag->isDragable);
    EXPECT_TRUE(Sounding(audio->sfx_tipPlaced));
    Pointer(PointerAction::Move, {1.0f, 0.3f, 0});
    // A full second of steps gives the marker time to settle at its target before it is compared.
    tw.Seconds(1.0f, kFixedStep);
    EXPECT_NEAR(At().x, 0.5f, 1e-3f) << "the finger's offset to the marker is kept";
    EXPECT_NEAR(At().y, 0.3f, 1e-3f);
    Pointer(PointerAction::Move, {5.0f, 0.3f, 0});
    tw.Seconds(1.0f, kFixedStep);
    EXPECT_NEAR(At().x, 1.0f, 1e-3f) << "held at the area's edge";
    Pointer(PointerAction::Release, {5.0f, 0.3f, 0});
    tw.Frames(1, kFixedStep);
    EXPECT_FALSE(drag->isDragable);
    EXPECT_TRUE(marker->isPressUp);
    EXPECT_TRUE(Sounding(audio->sfx_tipUp));
    EXPECT_FALSE(audio->soundSource->isPlaying()) << "the colouring sound stops";
}

TEST_F(MagicDragTest, AnOpenPanelOrADisallowedDragHoldsTheMarkerAsIfLifted) {
    // Once with the panel open, once with the drag disallowed.
    for (bool panelOpen : {true, false}) {
        // Exactly one obstacle applies in each round: an open panel with dragging allowed, then a
        // closed panel with dragging disallowed.
        panel->SetActive(panelOpen);
        drag->isAllowed = panelOpen;
        const Vector3 before = At();
        Pointer(PointerAction::Press, before);
        tw.Frames(1, kFixedStep);
        Pointer(PointerAction::Move, before + Vector3(0.6f, 0.4f, 0));
        tw.Seconds(0.5f, kFixedStep);
        // Compared exactly, without a tolerance: a held marker must not move at all.
        EXPECT_EQ(At(), before) << panelOpen;
        EXPECT_FALSE(drag->isDragable) << panelOpen;
        EXPECT_FALSE(marker->isPressDown) << panelOpen;
        EXPECT_TRUE(marker->isPressUp) << panelOpen;
        EXPECT_FALSE(Sounding(audio->sfx_tipPlaced)) << panelOpen;
        // Ends this press so that the next round begins with a new one.
        Pointer(PointerAction::Release, before + Vector3(0.6f, 0.4f, 0));
        tw.Frames(1, kFixedStep);
    }
    panel->SetActive(false);
    drag->isAllowed = true;
    // Both obstacles are gone by now, so a new press must start a drag again.
    Pointer(PointerAction::Press, At());
    tw.Frames(1, kFixedStep);
    EXPECT_TRUE(drag->isDragable) << "the drag resumes once nothing holds it";
}

}  // namespace

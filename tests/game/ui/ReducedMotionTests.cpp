/*
 * Runs the same checks with the reduced-motion setting on and off and compares where each effect
 * stands shortly after it starts. The fixture writes the test parameter into the global
 * accessibility setting, and reduced() lets a test pick the expected result for that run. With the
 * setting on, confetti stays hidden, cameras arrive within one frame and the hint keeps its
 * colour.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "game/core/Accessibility.h"
#include "game/level/CameraFocus.h"
#include "game/level/DrawArea.h"
#include "game/modes/CameraSetting.h"
#include "game/ui/ScreenFlow.h"
#include "support/TestWorld.h"

using engine::GameObject;
using game::Accessibility;

namespace {

struct ReducedMotionTest : ::testing::TestWithParam<bool> {
    // The world member is built before this body runs, and the setting is in place before a test
    // creates any object.
    ReducedMotionTest() { Accessibility::SetReducedMotion(GetParam()); }
    bool reduced() const { return GetParam(); }
    testsupport::TestWorld tw;
};

TEST_P(ReducedMotionTest, ConfettiIsLeftOutOnlyWhenMotionIsReduced) {
    GameObject& particles = GameObject::Create("Particles");
    particles.SetActive(false);
    game::ScreenFlow::Celebrate(&particles);
    EXPECT_EQ(particles.activeSelf(), !reduced());
}

TEST_P(ReducedMotionTest, TheCameraCutsToTheFocusedStrokeInsteadOfGliding) {
    GameObject& camera = GameObject::Create("Main Camera");
    camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& focus = camera.AddComponent<game::CameraFocus>();
    GameObject& stroke = GameObject::Create("Stroke");
    stroke.transform().SetPosition({3.0f, 4.0f, 0.0f});
    focus.SetFocusObject(stroke.transform());
    focus.isFocusing = true;
    tw.Frames(1);
    const engine::Vector3 at = camera.transform().position();
    // The expected point lies on the line from the origin to the stroke at (3, 4), at 0.16 of each
    // coordinate: 3 * 0.16 = 0.48 and 4 * 0.16 = 0.64. The camera keeps its own depth of -10.
    const engine::Vector3 target{0.48f, 0.64f, -10.0f};
    if (reduced()) {
        EXPECT_NEAR(at.x, target.x, 1e-4f);
        EXPECT_NEAR(at.y, target.y, 1e-4f);
    } else {
        EXPECT_GT(at.x, 0.0f);
        EXPECT_LT(at.x, target.x * 0.5f) << "a glide moves part of the way each frame";
    }
}

TEST_P(ReducedMotionTest, TheMegaCameraCutsToItsTargetInsteadOfEasing) {
    GameObject& object = GameObject::Create("Main Camera");
    object.transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(5.0f);
    auto& setting = object.AddComponent<game::CameraSetting>();
    setting.SetCameraSetting({9.0f, {2.0f, -1.0f, -10.0f}});
    tw.Frames(1);
    if (reduced()) {
        EXPECT_FLOAT_EQ(camera.orthographicSize(), 9.0f);
        EXPECT_FLOAT_EQ(object.transform().position().x, 2.0f);
        EXPECT_FALSE(setting.setting) << "arrived, the target is let go";
    } else {
        // After one frame the size has covered less than a quarter of the way from 5 to 9, and x
        // less than half of the way from 0 to 2.
        EXPECT_LT(camera.orthographicSize(), 6.0f);
        EXPECT_LT(object.transform().position().x, 1.0f);
    }
}

TEST_P(ReducedMotionTest, TheHintBlinksOnlyWhileMotionIsFull) {
    GameObject& card = GameObject::Create("Card");
    // The card stays inactive until its template is assigned, because activation is what makes the
    // hint appear as child 0.
    card.SetActive(false);
    auto& hint = card.AddComponent<game::DrawArea>();
    hint.spriteObject = engine::Template("Hint", [](engine::Transform* parent) -> GameObject& {
        GameObject& object = GameObject::Create("Hint", parent);
        object.AddComponent<engine::SpriteRenderer>();
        return object;
    });
    card.SetActive(true);
    auto* renderer = card.transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    const engine::Color before = renderer->color();
    tw.Seconds(0.3f);
    // The red channel must match its first value exactly when motion is reduced, and must differ
    // from it after 0.3 s when motion is full.
    EXPECT_EQ(renderer->color().r == before.r, reduced());
}

INSTANTIATE_TEST_SUITE_P(Motion, ReducedMotionTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Reduced" : "Full";
                         });

}  // namespace

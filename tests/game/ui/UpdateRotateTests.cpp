/*
 * Checks that UpdateRotate turns its object by a fixed step per frame, and just between
 * StartRotating and StopRotating.
 */
#include <gtest/gtest.h>

#include "DecorationFixture.h"
#include "game/ui/UpdateRotate.h"

namespace game {
namespace {

using namespace decorationtest;

TEST_F(DecorationTest, UpdateRotateTurnsByItsSpeedEveryFrameWhileRotating) {
    auto& rotate = Make<UpdateRotate>();
    rotate.rotationSpeed = {0, 0, 2};
    rotate.gameObject().SetActive(true);
    test.Frames(5);
    EXPECT_NEAR(rotate.transform().eulerAngles().z, 0.0f, 1e-3f);
    rotate.StartRotating();
    // Ten frames at 2 degrees make 20. A speed scaled by the 1/30 s frame time would give less
    // than one degree.
    test.Frames(10, 1.0f / 30.0f);
    EXPECT_NEAR(rotate.transform().eulerAngles().z, 20.0f, 1e-2f) << "per frame, whatever the frame time";
    rotate.StopRotating();
    test.Frames(5);
    EXPECT_NEAR(rotate.transform().eulerAngles().z, 20.0f, 1e-2f);
}

}  // namespace
}  // namespace game

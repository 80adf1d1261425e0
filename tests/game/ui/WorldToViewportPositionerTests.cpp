/*
 * Checks both directions of the positioner: from viewport point to world position, then from a
 * moved transform back to the viewport point.
 */
#include <gtest/gtest.h>

#include "DecorationFixture.h"
#include "game/ui/WorldToViewportPositioner.h"

namespace game {
namespace {

using namespace decorationtest;

TEST_F(CameraDecorationTest, WorldToViewportPositionerPinsToItsViewportPoint) {
    auto& pin = Make<WorldToViewportPositioner>();
    EXPECT_EQ(pin.viewportPosition, engine::Vector2(0.5f, 0.5f));
    pin.viewportPosition = {1.0f, 1.0f};
    pin.gameObject().SetActive(true);
    Vector3 corner = camera->ViewportToWorldPoint({1, 1, 0});
    ExpectNear(pin.transform().position(), {corner.x, corner.y, 0});
    pin.transform().SetPosition({1, -2, 0});
    pin.UpdatePositions();
    ExpectNear(pin.transform().position(), {1, -2, 0});
    // In a view 10 units high and centred on 0, y = -2 gives 0.5 - 2/10 = 0.3.
    EXPECT_NEAR(pin.viewportPosition.y, 0.3f, 1e-4f);
}

}  // namespace
}  // namespace game

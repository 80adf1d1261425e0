/*
 * Checks a back-and-forth move that flips its horizontal scale at each end. The target is given
 * relative to the start, and activation turns it into a position by adding the start to it.
 */
#include <gtest/gtest.h>

#include "DecorationFixture.h"
#include "game/ui/TweenPathMoveDefault.h"

namespace game {
namespace {

using namespace decorationtest;

TEST_F(DecorationTest, TweenPathMoveDefaultShuttlesMirroringAndAddsItsStartOnEveryActivation) {
    auto& path = Make<TweenPathMoveDefault>();
    path.transform().SetLocalPosition({1, 0, 0});
    path.targetPos = {2, 0, 0};
    path.moveTime = 0.5f;
    path.stayTime = 0.5f;
    path.gameObject().SetActive(true);
    EXPECT_EQ(path.targetPos, Vector3(3, 0, 0));
    test.Seconds(0.6f);
    ExpectNear(path.transform().localPosition(), {3, 0, 0});
    EXPECT_FLOAT_EQ(path.transform().localScale().x, -1.0f) << "turned about at the end";
    // This reaches 1.6 s: out by 0.5, waiting until 1.0 and back by 1.5.
    test.Seconds(1.0f);
    ExpectNear(path.transform().localPosition(), {1, 0, 0});
    EXPECT_FLOAT_EQ(path.transform().localScale().x, 1.0f);
    path.gameObject().SetActive(false);
    path.gameObject().SetActive(true);
    // The field already held 3 from the first activation, and the object stands at 1 again, so the
    // second one makes it 4.
    EXPECT_EQ(path.targetPos, Vector3(4, 0, 0)) << "the start is added again";
}

}  // namespace
}  // namespace game

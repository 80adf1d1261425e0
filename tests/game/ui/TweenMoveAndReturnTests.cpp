/*
 * Checks a move that goes out, waits and returns, and that completion is raised after the return,
 * not on arrival.
 */
#include <gtest/gtest.h>

#include "DecorationFixture.h"
#include "game/ui/TweenMoveAndReturn.h"

namespace game {
namespace {

using namespace decorationtest;

TEST_F(DecorationTest, TweenMoveAndReturnStaysThenComesBackAndCompletes) {
    auto& move = Make<TweenMoveAndReturn>();
    move.transform().SetLocalPosition({1, 0, 0});
    move.targetPos = {5, 0, 0};
    move.moveTime = 0.5f;
    move.stayTime = 1.0f;
    int completed = 0;
    move.CompleteEvent.Add([&] { ++completed; });
    move.gameObject().SetActive(true);
    EXPECT_EQ(move.startPos, Vector3(1, 0, 0));
    // The move out ends at 0.5 s and the stay at 1.5 s, so 1.2 s falls within the stay. The second
    // check, at 2.2 s, comes after the return.
    test.Seconds(1.2f);
    ExpectNear(move.transform().localPosition(), {5, 0, 0});
    EXPECT_EQ(completed, 0);
    test.Seconds(1.0f);
    ExpectNear(move.transform().localPosition(), {1, 0, 0});
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace game

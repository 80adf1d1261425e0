#include <gtest/gtest.h>

#include "game/core/RunState.h"

namespace {

// Every test of a program that holds game code starts from the run state a new process has.
class RunStateReset : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { game::RunState::Reset(); }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new RunStateReset);
    return true;
}();

}  // namespace

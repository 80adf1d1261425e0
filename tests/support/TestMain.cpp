#include <gtest/gtest.h>

#include "engine/Debug.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Expected error lines from tests would drown the report.
    engine::Debug::SetEchoToStderr(false);
    return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>

#include "engine/Debug.h"

// Cairo's text calls keep their fontconfig patterns in process-wide caches that are never freed; they
// are not leaks of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Expected error lines from tests would drown the report.
    engine::Debug::SetEchoToStderr(false);
    return RUN_ALL_TESTS();
}

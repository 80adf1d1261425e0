/*
 * Starts real child processes and checks their output lines, exit status and start failure.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/ChildProcess.h"

namespace {

TEST(ChildProcessTest, TheLinesAProgramWritesAreReadAsTheyComeAndItsStatusOnceItEnds) {
    std::string error;
    auto child = platform::ChildProcess::Start(
        {"/bin/sh", "-c", "echo one; echo two >&2; printf three; exit 3"}, error);
    ASSERT_TRUE(child) << error;
    std::vector<std::string> lines;
    std::optional<int> status;
    // Polls for up to 500 x 10 ms, about five seconds, so a child that hangs fails the test
    // instead of blocking it.
    for (int wait = 0; wait < 500 && !status; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        status = child->Exited();
    }
    // Lines remain readable after the exit, and those from standard error arrive with those from
    // standard output.
    for (const std::string& line : child->ReadLines())
        lines.push_back(line);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two"})) << "an unfinished last line is held back";
}

TEST(ChildProcessTest, AProgramThatIsNotThereIsAnError) {
    std::string error;
    EXPECT_FALSE(platform::ChildProcess::Start({"/no/such/program"}, error));
    // The message has to name the program that could not be started.
    EXPECT_NE(error.find("/no/such/program"), std::string::npos) << error;
}

}  // namespace

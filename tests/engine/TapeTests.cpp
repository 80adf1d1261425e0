/*
 * Checks recorded input from both sides: the byte form of a tape, and recording and playing one in
 * a running world. A tape holds the screen size, the two clocks, stored values and one entry a
 * frame with time step, pointer and button state. While it plays, those entries replace both the
 * step given to the world and the live pointer. Input and InputTape are static, so the fixture
 * resets them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/InputTape.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "support/TestWorld.h"

using engine::Input;
using engine::InputTape;
using engine::Tape;
using engine::TapeFrame;

namespace {

Tape SampleTape() {
    Tape tape;
    tape.screenWidth = 1080;
    tape.screenHeight = 1920;
    tape.clock = 2.0166666666666666;
    tape.fixedClock = 2.0;
    tape.heldAtStart = true;
    // A negative number and a key outside ASCII must survive the round trip too.
    tape.values = {{"Level", 13}, {"LevelNumber", -4}, {"关卡", 7}};
    tape.state = {{"isMarkerAllowed", 0}};
    // The third frame repeats the second exactly, while the last changes time, pointer and button
    // together.
    tape.frames = {{1.0f / 60, {0.0f, 0.0f}, false, false},
                   {1.0f / 60, {540.5f, 1056.25f}, true, false},
                   {1.0f / 60, {540.5f, 1056.25f}, true, false},
                   {0.05f, {600.0f, 1000.0f}, false, true}};
    return tape;
}

TEST(TapeTest, EncodingAndDecodingGivesTheSameTapeAndStillFramesTakeOneByte) {
    const Tape tape = SampleTape();
    const std::vector<std::uint8_t> bytes = tape.Encode();
    std::string error;
    const auto decoded = Tape::Decode(bytes, error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_TRUE(*decoded == tape);

    Tape longer = tape;
    // A copy of the last frame has nothing new to store, so it may add just one byte.
    longer.frames.push_back(longer.frames.back());
    EXPECT_EQ(longer.Encode().size(), bytes.size() + 1);
}

TEST(TapeTest, DamagedRecordsAreRefusedWithWhatIsWrong) {
    const std::vector<std::uint8_t> whole = SampleTape().Encode();
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string says;
    };
    // Cuts into the last of the four frames, which the message counts from 0 as frame 3.
    std::vector<std::uint8_t> cut(whole.begin(), whole.end() - 3);
    std::vector<std::uint8_t> trailing = whole;
    trailing.push_back(0);
    // Long enough to get past the opening mark, but it ends inside the header.
    std::vector<std::uint8_t> header(whole.begin(), whole.begin() + 26);
    const Case cases[] = {{{}, "TTR1"},
                          {{'P', 'N', 'G', '!', 0, 0}, "TTR1"},
                          {header, "header"},
                          {cut, "frame 3"},
                          {trailing, "after its last frame"}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Tape::Decode(c.bytes, error));
        // Each message has to name its own cause, so a refusal for another reason fails here.
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

struct InputTapeTest : ::testing::Test {
    InputTapeTest() {
        // Drops whatever an earlier test left behind, such as a held pointer or a running tape.
        Input::Reset();
        InputTape::Stop();
        engine::Screen::SetResolution(1080, 1920);
    }
    ~InputTapeTest() override {
        Input::Reset();
        InputTape::Stop();
    }
    // Presses, drags and lets go, one event a frame, with uneven frame times.
    void Play() {
        const float steps[] = {0.016f, 0.02f, 0.017f, 0.03f};
        Input::QueuePointer({engine::PointerAction::Press, {100.0f, 200.0f}});
        tw.world.Step(steps[0]);
        Input::QueuePointer({engine::PointerAction::Move, {150.0f, 260.0f}});
        tw.world.Step(steps[1]);
        Input::QueuePointer({engine::PointerAction::Release, {150.0f, 260.0f}});
        tw.world.Step(steps[2]);
        // No event here: the frame after the release shows that the release lasts a single frame.
        tw.world.Step(steps[3]);
    }
    testsupport::TestWorld tw;
};

TEST_F(InputTapeTest, APlayedTapeGivesTheStepsTheRecordedTimesAndPointerAndDropsLiveInput) {
    Tape header;
    header.screenWidth = 1080;
    header.screenHeight = 1920;
    // The tape starts from the clocks of this moment, which playing must bring back.
    header.clock = engine::Time::timeAsDouble();
    header.fixedClock = engine::Time::fixedTimeAsDouble();
    InputTape::StartRecording(header);
    Play();
    const auto tape = InputTape::StopRecording();
    ASSERT_TRUE(tape);
    ASSERT_EQ(tape->frames.size(), 4u);
    EXPECT_TRUE(tape->frames[0].held);
    // The frame of the release already counts as not held.
    EXPECT_FALSE(tape->frames[2].held);
    EXPECT_FLOAT_EQ(tape->frames[1].deltaTime, 0.02f);

    Input::Reset();
    InputTape::StartPlaying(*tape);
    EXPECT_DOUBLE_EQ(engine::Time::timeAsDouble(), tape->clock) << "the clocks go back to the tape's";
    EXPECT_DOUBLE_EQ(engine::Time::fixedTimeAsDouble(), tape->fixedClock);
    std::vector<bool> pressed, held, released;
    std::vector<float> steps;
    for (int i = 0; i < 4; ++i) {
        // What a finger does now is not what was recorded.
        Input::QueuePointer({engine::PointerAction::Press, {900.0f, 900.0f}});
        // The recorded step is used instead of this second, as the list of steps below shows.
        tw.world.Step(1.0f);
        pressed.push_back(Input::GetMouseButtonDown(0));
        held.push_back(Input::GetMouseButton(0));
        released.push_back(Input::GetMouseButtonUp(0));
        steps.push_back(engine::Time::deltaTime());
    }
    // The live press queued in every frame would show up here if it got through.
    EXPECT_EQ(pressed, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(held, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(released, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(steps, (std::vector<float>{0.016f, 0.02f, 0.017f, 0.03f}));
    // Four frames were recorded, so playing has ended by itself after the fourth step.
    EXPECT_FALSE(InputTape::Playing());
}

TEST_F(InputTapeTest, OnAScreenOfAnotherSizeTheRecordedPointerLandsOnTheSamePlace) {
    Tape tape;
    tape.screenWidth = 1080;
    tape.screenHeight = 1920;
    tape.frames = {{0.02f, {540.0f, 480.0f}, true, false}};
    engine::Screen::SetResolution(540, 960);
    InputTape::StartPlaying(tape);
    tw.world.Step(0.02f);
    // Scaled by the ratio of the screens: 540 * 540 / 1080 = 270 and 480 * 960 / 1920 = 240.
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 270.0f);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 240.0f);
}

}  // namespace

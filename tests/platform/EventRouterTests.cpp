/*
 * Feeds made-up SDL events through EventRouter and checks the resulting pointer, key, focus and
 * window outcomes. Helpers push events into SDL's queue, Deliver drains it into the router, and a
 * stepped frame then makes the input visible through Input. Focus changes and the returned Outcome
 * can be read straight after Deliver. Positions go from window points to drawable pixels, lose the
 * letterbox offset and have y flipped.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "platform/EventRouter.h"
#include "support/TestWorld.h"

using engine::Input;

namespace {

struct FocusWatcher : engine::Behaviour {
    int gained = 0;
    int lost = 0;
    // The conditional yields one of the two counters itself, so the increment lands on the
    // matching one.
    void OnApplicationFocus(bool focused) override { ++(focused ? gained : lost); }
};

// Events pushed into SDL's queue with the dummy video driver and polled back, as the window does.
struct EventInput : ::testing::Test {
    EventInput() {
        // Must be set before the video subsystem starts, as SDL picks its driver then.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Input and focus are process-wide, so a state left by an earlier test would change what
        // counts as a press or a focus change.
        Input::Reset();
        engine::Application::SetFocused(true);
        // A 200 x 200 drawable: the game is 112 x 200 with bars of 44 on either side.
        router.SetLayout(platform::Letterbox(200, 200), 1.0f, 1.0f, 200, 200);
    }
    ~EventInput() override {
        Input::Reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    // Empties the queue into a single Outcome, so flags raised by several events add up. A new
    // call starts from a fresh one.
    platform::EventRouter::Outcome Deliver() {
        platform::EventRouter::Outcome outcome;
        SDL_Event event;
        while (SDL_PollEvent(&event))
            router.Handle(event, outcome);
        return outcome;
    }
    static void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        // SDL_Event is a union. Zeroing it gives the fields not set here a defined value.
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = button;
            event.button.x = x;
            event.button.y = y;
        }
        SDL_PushEvent(&event);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not as points.
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
    }
    static void Window(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
    }

    testsupport::TestWorld world;
    // Declared after world because it is constructed from world.world, and members are initialised
    // in order of declaration.
    platform::EventRouter router{world.world};
};

TEST_F(EventInput, LeftMouseButtonIsThePrimaryPointerWithTheOriginBottomLeft) {
    // Window x 54 less the bar of 44 gives 10, and y 190 counted from the bottom of 200 gives 10.
    Mouse(SDL_MOUSEBUTTONDOWN, 44 + 10, 190);
    Deliver();
    world.Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 10.0f);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 10.0f);

    Mouse(SDL_MOUSEMOTION, 44 + 50, 100);
    // The right button at x 60 neither presses the pointer nor moves it, so the position stays at
    // the 50 of the motion before it.
    Mouse(SDL_MOUSEBUTTONDOWN, 44 + 60, 100, SDL_BUTTON_RIGHT);
    Deliver();
    world.Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 50.0f);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 100.0f);

    Mouse(SDL_MOUSEBUTTONUP, 44 + 60, 100, SDL_BUTTON_RIGHT);
    // Here 5 - 44 = -39 lies outside the game and is clamped to 0. The release must still count,
    // or the pointer would stay held.
    Mouse(SDL_MOUSEBUTTONUP, 5, 100);
    Deliver();
    world.Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 0.0f) << "a release on the bar acts at the game's edge";
}

TEST_F(EventInput, HighDensityWindowsScaleWindowPointsToPixels) {
    router.SetLayout(platform::Letterbox(400, 400), 2.0f, 2.0f, 400, 400);  // game 225 x 400 at x 87
    // At scale 2 the point (100, 50) becomes pixel (200, 100). Less the bar that is x = 113, and
    // from the bottom y = 400 - 100 = 300.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    Deliver();
    world.Frames(1);
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 200.0f - 87.0f);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 300.0f);
}

TEST_F(EventInput, TheFirstFingerOwnsThePointerUntilItLifts) {
    // Finger 7 lands at x 0.5 x 200 - 44 = 56 and y 200 - 0.25 x 200 = 150. The second finger and
    // the mouse come later in the same batch and must not replace it.
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    Deliver();
    world.Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 56.0f);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 150.0f);

    Finger(SDL_FINGERUP, 8, 0.9f, 0.9f);
    Mouse(SDL_MOUSEBUTTONUP, 100, 100);
    Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    Deliver();
    world.Frames(1);
    EXPECT_TRUE(Input::GetMouseButton(0)) << "other fingers and the mouse do not lift it";
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 100.0f);

    Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    Deliver();
    world.Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(EventInput, EscapeIsBack) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&event);
    Deliver();
    world.Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));
    // No key-up event is sent; the press is reported for one frame and then ends by itself.
    world.Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::Escape));
}

TEST_F(EventInput, FocusChangesReachComponentsAndLosingFocusLiftsThePointer) {
    auto& watcher = engine::GameObject::Create("watcher").AddComponent<FocusWatcher>();
    world.Frames(1);
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    // The press and the loss of focus arrive in one batch. The press still shows in the first
    // frame and the release follows in the next, so neither is lost although no button-up event
    // was pushed.
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Deliver();
    EXPECT_EQ(watcher.lost, 1);
    EXPECT_FALSE(engine::Application::isFocused());
    world.Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    world.Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0)) << "the release went to the other window";

    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    // A repeated gain is not a change, so the watcher hears of it once.
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Deliver();
    EXPECT_EQ(watcher.gained, 1);
    EXPECT_TRUE(engine::Application::isFocused());
}

TEST_F(EventInput, WindowEventsAskForLayoutAndRedrawAndQuitEnds) {
    Window(SDL_WINDOWEVENT_SIZE_CHANGED);
    const auto resized = Deliver();
    EXPECT_TRUE(resized.layoutChanged);
    EXPECT_FALSE(resized.quit);
    Window(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_TRUE(Deliver().exposed);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_TRUE(Deliver().quit);
}

}  // namespace

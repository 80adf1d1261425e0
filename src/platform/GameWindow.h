#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Texture2D.h"
#include "platform/FontLocator.h"

namespace engine {
class World;
}

namespace platform {

class LastFrameShot;

// The game's window: portrait, resizable, sharp on high-density displays, the game letterboxed to 9:16
// inside it. It runs the world's frames at the paced rate, feeds it input, and shows a frame only when
// its picture differs from the one on screen (or the window needs it again).
class GameWindow {
  public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static constexpr const char* kTitle = "Tracetint";
    // Logged when the first frame is on screen.
    static constexpr const char* kFirstFrameShown = "First frame shown";

    // Null with error set when there is no display to open a window on.
    static std::unique_ptr<GameWindow> Open(engine::World& world, FontFace font, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    void SetIcon(const engine::Texture2D& icon);
    // Runs until the window closes, the game quits, or the seconds of game time have passed; returns the
    // exit status the game asked for, else 0. In a browser the page runs the frames and the call does
    // not return: the frames go on from the page's animation callbacks after it.
    int Run(std::optional<double> seconds, LastFrameShot* shot = nullptr);
    // One frame of dt seconds: input, the world's step, the picture; false once the run is over.
    bool Frame(double dt);

    // Frames shown and frames whose picture was unchanged, since the window opened.
    long long framesPresented() const { return presented_; }
    long long framesSkipped() const { return skipped_; }

  private:
    // The SDL window and renderer and what draws into and routes for them; SDL stays out of this header.
    struct Parts;

    explicit GameWindow(std::unique_ptr<Parts> parts);
    void Begin(std::optional<double> seconds, LastFrameShot* shot);
    // The length of the next frame at the game's frame rate, waiting out what is left of this one.
    double NextPacedFrame();
    void UpdateLayout();
    // The display stays lit while the game asks for it (never sleep) and follows the system otherwise.
    void KeepAwakeAsAsked();
    int DisplayRefreshRate() const;

    std::unique_ptr<Parts> parts_;
    long long presented_ = 0;
    long long skipped_ = 0;
};

}  // namespace platform

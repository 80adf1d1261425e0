/*
 * Runs frames back to back on the calling thread, each after the pacer's wait, until Frame returns
 * false.
 */
#include "engine/Application.h"
#include "platform/GameWindow.h"

namespace platform {

int GameWindow::Run(std::optional<double> seconds, LastFrameShot* shot) {
    Begin(seconds, shot);
    while (Frame(NextPacedFrame())) {
    }
    return engine::Application::quitRequested().value_or(0);
}

}  // namespace platform

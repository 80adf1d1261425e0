#pragma once

#include <string>

#include "app/CommandLine.h"

namespace app {

// Sets up the data folder, log, preference store, settings and world, then runs frames.
class GameApp {
  public:
    explicit GameApp(Options options) : options_(std::move(options)) {}
    int Run();

  private:
    // Returns an error line, or empty when the run can start.
    std::string Prepare();
    // The run only writes pictures or videos out.
    bool Exporting() const;
    // Runs the frames in a window, or headless, and writes the screenshot; returns the exit status.
    int Play();

    Options options_;
    std::string dataDir_;
};

// assets/ next to the binary when installed, else the source tree's.
std::string AssetsDir();

}  // namespace app

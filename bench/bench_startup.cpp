// Start-up as a player meets it. The first level opened by a fresh install, in real time as a window runs
// it (the loader's worker really works in the background, frames are recorded for drawing inside the
// frame, 60 frames a second): the longest frame after the first. And the real binary in a window under
// X (Xvfb on display :57 when there is no display): time from starting the process to its first frame
// on screen.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "platform/GameWindow.h"
#include "platform/OffscreenFrame.h"
#include "scenes/SceneRegistry.h"

// Two benchmarks each leave a figure in the map behind Figures(), and PrintSummary, handed to
// RunWithSummary by main, turns whatever is there into target rows. The first steps a World inside
// this process at a 60-a-second pace and learns from a debug line that the level is open. The
// second starts the real binary as a child and polls the log in its data folder for the
// first-frame line, with Display seeing to it that an X server exists before any child starts.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::microseconds(16667);
// The loop keeps watching for about a second and a half after the level opens, so a late hitch
// still counts.
constexpr int kFramesAfterOpening = 90;
constexpr auto kGiveUp = std::chrono::seconds(20);
constexpr const char* kLevelObject = "Level object ";
constexpr const char* kXvfbDisplay = ":57";

// A key is set only once its benchmark has got a figure, so PrintSummary tests count() before it
// prints a row; the key strings must match in both places.
std::map<std::string, double>& Figures() {
    static std::map<std::string, double> figures;
    return figures;
}

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void BM_FirstLevelOpening(benchmark::State& state) {
    InstallGame();
    for (auto _ : state) {
        engine::PlayerPrefs::OpenInMemory();  // a fresh install: the first mask level
        engine::Application::ClearQuit();
        engine::World world;
        auto frame = ScreenshotFrame(state);
        if (!frame)
            return;
        // Recording runs as a system inside Step, so its cost is part of the measured frame. The
        // lambda holds a reference to frame, which is destroyed before world, hence RemoveSystem
        // at the end.
        const int recording = world.AddSystem(engine::FramePhase::Render, [&frame] { frame->Record(); });
        bool opened = false;
        // The flag latches: once a line starting with the prefix has been seen, later lines cannot
        // clear it.
        const int sink = engine::Debug::AddSink([&opened](engine::LogType, const std::string& line) {
            opened = opened || line.rfind(kLevelObject, 0) == 0;
        });
        scenes::RegisterScenes(world.scenes());
        const Clock::time_point start = Clock::now();
        world.scenes().RequestLoad(0);
        world.LoadPendingScene();
        double first = 0.0, longest = 0.0;
        int frames = 0, longestAt = 0, openedAt = -1;
        Clock::time_point previous = start;
        // If the level opens at frame 40, the loop ends when frames reaches 130, so frames 0 to
        // 129 are measured.
        while (openedAt < 0 || frames < openedAt + kFramesAfterOpening) {
            const Clock::time_point begin = Clock::now();
            // The step gets the real time since the previous frame began, so a slow frame is
            // followed by a larger step, as in a live window.
            world.Step(static_cast<float>(std::chrono::duration<double>(begin - previous).count()));
            previous = begin;
            // Frame 0 is timed from start and so includes the scene load above; later frames are
            // timed from their own beginning. The sleep comes afterwards and is not counted.
            const double took = Milliseconds(Clock::now() - (frames == 0 ? start : begin));
            if (frames == 0)
                first = took;
            else if (took > longest)
                longest = took, longestAt = frames;
            if (opened && openedAt < 0)
                openedAt = frames;
            ++frames;
            if (Clock::now() - start > kGiveUp) {
                state.SkipWithError("the first level did not open");
                break;
            }
            // A 5 ms frame sleeps for about 11.7 ms; one longer than 16.667 ms does not sleep and
            // the next follows at once.
            std::this_thread::sleep_until(begin + kFrame);
        }
        engine::Debug::RemoveSink(sink);
        world.RemoveSystem(recording);
        state.counters["first frame ms"] = first;
        state.counters["longest later ms"] = longest;
        state.counters["at frame"] = longestAt;
        state.counters["level opened at frame"] = openedAt;
        Figures()["longest frame"] = longest;
    }
}
BENCHMARK(BM_FirstLevelOpening)->Unit(benchmark::kMillisecond)->Iterations(1);

// Xvfb for the bench's lifetime when there is no display.
class Display {
  public:
    Display() {
        if (const char* display = std::getenv("DISPLAY"); display && *display)
            return;
        // Adding 1 skips the colon, so ":57" gives /tmp/.X11-unix/X57, the socket the server
        // creates.
        const std::string socket = std::string("/tmp/.X11-unix/X") + (kXvfbDisplay + 1);
        char* argv[] = {const_cast<char*>("Xvfb"),         const_cast<char*>(kXvfbDisplay),
                        const_cast<char*>("-screen"),      const_cast<char*>("0"),
                        const_cast<char*>("1280x1024x24"), const_cast<char*>("-nolisten"),
                        const_cast<char*>("tcp"),          nullptr};
        if (posix_spawnp(&server_, "Xvfb", nullptr, nullptr, argv, environ) != 0) {
            server_ = 0;
            return;
        }
        // Waits at most 300 times 10 ms, about 3 seconds, for the socket to appear.
        for (int wait = 0; wait < 300 && !fs::exists(socket); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        setenv("DISPLAY", kXvfbDisplay, 1);
    }
    // server_ stays 0 when a display was already set or Xvfb could not be started, so only a
    // server started here is stopped and reaped.
    ~Display() {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }
    bool available() const {
        const char* display = std::getenv("DISPLAY");
        return display && *display;
    }

  private:
    pid_t server_ = 0;
};

// Reads the log from the top on each call and wants a whole line to match. A log that does not
// exist yet reads as empty and gives false.
bool LogSays(const fs::path& log, const std::string& line) {
    std::ifstream in(log);
    for (std::string read; std::getline(in, read);)
        if (read == line)
            return true;
    return false;
}

// Milliseconds from starting the game in a window to its first frame on screen; negative when it
// never showed one.
double StartToFirstFrame() {
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char folder[] = "/tmp/tracetint-start-XXXXXX";
    if (!mkdtemp(folder))
        return -1.0;
    const fs::path log = fs::path(folder) / "log.txt";
    std::string binary = TRACETINT_BINARY;
    char* argv[] = {binary.data(),
                    const_cast<char*>("--data-dir"),
                    folder,
                    const_cast<char*>("--seconds"),
                    const_cast<char*>("0.5"),
                    nullptr};
    const Clock::time_point start = Clock::now();
    // The audio libraries talk on the error stream when there is no device.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t game = 0;
    const int spawned = posix_spawn(&game, binary.c_str(), &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return -1.0;
    double shown = -1.0;
    int status = 0;
    // waitpid returns 0 while the game runs, so the loop ends at the first-frame line or when the
    // process exits. The 200 microsecond pause bounds how finely the moment is seen.
    while (waitpid(game, &status, WNOHANG) == 0) {
        if (LogSays(log, platform::GameWindow::kFirstFrameShown)) {
            shown = Milliseconds(Clock::now() - start);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // After the break the game is still running; waiting here keeps its folder in place until it
    // ends and keeps runs from overlapping.
    waitpid(game, &status, 0);
    // The line may have been written between the last poll and the exit, so the log is read once
    // more before the run counts as failed.
    if (shown < 0.0 && LogSays(log, platform::GameWindow::kFirstFrameShown))
        shown = Milliseconds(Clock::now() - start);
    fs::remove_all(folder);
    return shown;
}

void BM_WindowStartToFirstFrame(benchmark::State& state) {
    static Display display;
    if (!display.available()) {
        state.SkipWithError("no display and no Xvfb");
        return;
    }
    StartToFirstFrame();  // files into the page cache, as on every start but the first after boot
    std::vector<double> runs;
    for (auto _ : state) {
        const double ms = StartToFirstFrame();
        if (ms < 0.0) {
            state.SkipWithError("the game showed no frame");
            return;
        }
        runs.push_back(ms);
    }
    std::sort(runs.begin(), runs.end());
    // With five sorted runs this is index 2, the third fastest.
    const double median = runs[runs.size() / 2];
    state.counters["median ms"] = median;
    state.counters["fastest ms"] = runs.front();
    Figures()["start to first frame"] = median;
}
BENCHMARK(BM_WindowStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void PrintSummary() {
    auto& f = Figures();
    std::printf("\n== start-up\n");
    if (f.count("longest frame"))
        PrintTargetRow("the frame that opens the first level: longest frame after the first",
                       f["longest frame"], "ms", 20.0);
    if (f.count("start to first frame"))
        PrintTargetRow("start to first frame in a window (median of 5)", f["start to first frame"], "ms",
                       100.0);
}

}  // namespace

int main(int argc, char** argv) {
    return RunWithSummary(argc, argv, PrintSummary);
}

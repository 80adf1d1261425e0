#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace acceptance {

struct RunResult {
    int status = -1;
    std::string output;  // stdout and stderr together
};

// Runs the real game binary with the given arguments and waits for it.
RunResult RunGame(const std::vector<std::string>& args);
// Runs any program from the folder `workingDir` and waits for it.
RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::filesystem::path& workingDir);

// The real game running in the background, its output discarded; killed at the end if still running.
class RunningGame {
  public:
    explicit RunningGame(const std::vector<std::string>& args);
    ~RunningGame();
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    // Lets the game run in short slices, pausing it (SIGSTOP) after each to ask reached(); returns
    // with the game paused once reached() holds, false when the game ends or time runs out first.
    bool PauseWhen(const std::function<bool()>& reached,
                   std::chrono::seconds timeout = std::chrono::seconds(60));
    // Ends the game with SIGKILL, as a phone or a crash would, and waits for it.
    void Kill();

  private:
    bool Exited();

    pid_t pid_ = -1;
};

// A fresh, empty data folder removed at the end of the test.
class DataDir {
  public:
    DataDir();
    ~DataDir();
    DataDir(const DataDir&) = delete;
    DataDir& operator=(const DataDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::string ReadFile(const std::string& name) const;
    std::vector<std::string> Lines(const std::string& name) const;

  private:
    std::filesystem::path path_;
};

// Runs one statement with the sqlite3 tool on the folder's preference store; its output.
std::string Sqlite(const DataDir& dir, const std::string& sql);

// The stored value of a preference key, or -1 when it is not stored or the store cannot be read.
int StoredPreference(const DataDir& dir, const std::string& key);

// The records of the folder's analytics.jsonl, in order.
std::vector<nlohmann::json> Analytics(const DataDir& dir);

// Progression events as "service status stage", e.g. "progression 1 Level14" or "statistics 0 Level14".
std::vector<std::string> ProgressionEvents(const std::vector<nlohmann::json>& events);

}  // namespace acceptance

#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A program run beside the game, whose output is read line by line without waiting for it.
class ChildProcess {
  public:
    // Null with error set when the program cannot be started. arguments[0] is the program's path.
    static std::unique_ptr<ChildProcess> Start(const std::vector<std::string>& arguments, std::string& error);
    // Stops a program still running and reaps it.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The whole lines it wrote (standard output and error) since the last call.
    std::vector<std::string> ReadLines();
    // Its exit status once it has ended.
    std::optional<int> Exited();

  private:
    ChildProcess(pid_t pid, int output) : pid_(pid), output_(output) {}

    pid_t pid_;
    int output_;
    std::string partial_;
    std::optional<int> status_;
};

// The running game's own executable; empty when it cannot be told.
std::string OwnExecutable();

}  // namespace platform

/*
 * Runs another program with its standard output and error joined in one pipe. Start makes the
 * pipe, spawns the program and hands the process id and the pipe's read end to the object, which
 * owns both from then on. ReadLines and Exited can be polled, as neither waits for the child to
 * end, while the destructor does wait for it.
 */
#include "platform/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

extern char** environ;

namespace platform {

std::unique_ptr<ChildProcess> ChildProcess::Start(const std::vector<std::string>& arguments,
                                                  std::string& error) {
    if (arguments.empty()) {
        error = "no program to run";
        return nullptr;
    }
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // These pointers borrow the strings' storage, so arguments must stay unchanged until the spawn
    // returns; the list has to end in a null pointer.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    // posix_spawn returns its error number instead of setting errno, hence strerror(spawned).
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        error = "cannot run " + arguments[0] + ": " + std::strerror(spawned);
        return nullptr;
    }
    ::fcntl(pipeEnds[0], F_SETFL, ::fcntl(pipeEnds[0], F_GETFL) | O_NONBLOCK);
    return std::unique_ptr<ChildProcess>(new ChildProcess(pid, pipeEnds[0]));
}

ChildProcess::~ChildProcess() {
    if (!Exited()) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    ::close(output_);
}

std::vector<std::string> ChildProcess::ReadLines() {
    char buffer[4096];
    // Ends at 0, when no writer is left, or at -1, which the non-blocking pipe gives once it is
    // drained.
    for (ssize_t got; (got = ::read(output_, buffer, sizeof buffer)) > 0;)
        partial_.append(buffer, static_cast<std::size_t>(got));
    std::vector<std::string> lines;
    // With "ab\ncd" buffered, "ab" is returned and "cd" stays in partial_ until its newline
    // arrives.
    for (std::size_t end; (end = partial_.find('\n')) != std::string::npos;) {
        lines.push_back(partial_.substr(0, end));
        partial_.erase(0, end + 1);
    }
    return lines;
}

std::optional<int> ChildProcess::Exited() {
    if (status_)
        return status_;
    int status = 0;
    // A child can be reaped only once, so the result is kept for later calls. Death by a signal is
    // told as 128 plus its number: SIGTERM, 15, gives 143.
    if (::waitpid(pid_, &status, WNOHANG) == pid_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return status_;
}

std::string OwnExecutable() {
    char path[PATH_MAX];
    // readlink writes no terminating zero, so the string is built from the returned length.
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

}  // namespace platform

/*
 * Sends each log message through Write, which cuts it to length and passes the same line to the
 * log file, stderr and the registered sinks. One shared LogState holds the file, the sinks and the
 * echo switch. LogCapture is itself a sink that stores what it receives.
 */
#include "engine/Debug.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

namespace engine {

namespace {

struct LogState {
    std::ofstream file;
    std::map<int, Debug::Sink> sinks;
    int nextId = 1;
    bool echo = true;
};

// Built on first use, so logging works even during the start-up of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

void Write(LogType type, std::string_view message) {
    LogState& state = State();
    std::string line(message.substr(0, Debug::kMaxLineLength));
    if (message.size() > Debug::kMaxLineLength)
        line += "... (cut, " + std::to_string(message.size()) + " characters in all)";
    if (state.file.is_open()) {
        state.file << line << '\n';
        // Flushed per line so that the last messages before a crash are handed to the system.
        state.file.flush();
    }
    if (state.echo && type == LogType::Error)
        std::cerr << line << '\n';
    // Sinks run in the order they were added, as ids only grow. A sink must not remove itself
    // here, since that would invalidate the loop's iterator.
    for (auto& [id, sink] : state.sinks)
        sink(type, line);
}

}  // namespace

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}

bool Debug::OpenLogFile(const std::string& dataDir) {
    namespace fs = std::filesystem;
    LogState& state = State();
    // Closed before the rename, because some platforms refuse to rename an open file.
    state.file.close();
    fs::path current = fs::path(dataDir) / "log.txt";
    std::error_code ec;
    if (fs::exists(current, ec))
        fs::rename(current, fs::path(dataDir) / "log.prev.txt", ec);
    // A failed rename is not reported: the old log is then truncated here.
    state.file.open(current, std::ios::out | std::ios::trunc);
    return state.file.is_open();
}

void Debug::CloseLogFile() {
    State().file.close();
}

int Debug::AddSink(Sink sink) {
    LogState& state = State();
    int id = state.nextId++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void Debug::RemoveSink(int id) {
    State().sinks.erase(id);
}

void Debug::SetEchoToStderr(bool echo) {
    State().echo = echo;
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so the destructor has to remove it.
    id_ = Debug::AddSink([this](LogType type, const std::string& line) {
        lines_.push_back(line);
        if (type == LogType::Error)
            errors_.push_back(line);
    });
}

LogCapture::~LogCapture() {
    Debug::RemoveSink(id_);
}

bool LogCapture::Contains(std::string_view line) const {
    return Count(line) > 0;
}

// Counts whole-line matches, not substrings; an overlong message is stored in its cut form.
int LogCapture::Count(std::string_view line) const {
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

void LogCapture::Clear() {
    lines_.clear();
    errors_.clear();
}

}  // namespace engine

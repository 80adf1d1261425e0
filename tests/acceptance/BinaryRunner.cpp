#include "BinaryRunner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

namespace acceptance {

static std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

RunResult RunGame(const std::vector<std::string>& args) {
    return RunProgram(TRACETINT_BINARY, args, std::filesystem::current_path());
}

RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::filesystem::path& workingDir) {
    std::string command = "cd " + Quote(workingDir.string()) + " && " + Quote(program);
    for (const std::string& arg : args) command += " " + Quote(arg);
    command += " 2>&1";
    RunResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
    int raw = ::pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

DataDir::DataDir() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("tt-accept-" + std::to_string(::getpid()) + "-" +
                                                      std::to_string(random()));
    std::filesystem::create_directories(path_);
}

DataDir::~DataDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string DataDir::ReadFile(const std::string& name) const {
    std::ifstream in(path_ / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> DataDir::Lines(const std::string& name) const {
    std::vector<std::string> lines;
    std::istringstream in(ReadFile(name));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Sqlite(const DataDir& dir, const std::string& sql) {
    std::string command = "sqlite3 '" + (dir.path() / "prefs.sqlite3").string() + "' \"" + sql + "\" 2>&1";
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[512];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    if (pipe) ::pclose(pipe);
    return out;
}

int StoredPreference(const DataDir& dir, const std::string& key) {
    std::string value = Sqlite(dir, "SELECT value FROM prefs WHERE key = '" + key + "';");
    return value.empty() ? -1 : std::stoi(value);
}

std::vector<nlohmann::json> Analytics(const DataDir& dir) {
    std::vector<nlohmann::json> events;
    for (const std::string& line : dir.Lines("analytics.jsonl"))
        events.push_back(nlohmann::json::parse(line));
    return events;
}

std::vector<std::string> ProgressionEvents(const std::vector<nlohmann::json>& events) {
    std::vector<std::string> found;
    for (const nlohmann::json& event : events) {
        if (event.value("event", "") != "progression")
            continue;
        if (event["service"] == "progression")
            found.push_back("progression " + std::to_string(event["status"].get<int>()) + " " +
                            event["tier2"].get<std::string>());
        else if (event["service"] == "statistics")
            found.push_back("statistics " + std::to_string(event["type"].get<int>()) + " " +
                            event["stage"].get<std::string>());
    }
    return found;
}

}  // namespace acceptance

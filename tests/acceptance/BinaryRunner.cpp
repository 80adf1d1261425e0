/*
 * Starts the game or another program for the tests and reads back the files it leaves. RunProgram
 * goes through a shell and blocks until the end, while RunningGame forks the game itself, so that
 * it holds the process id it needs to stop, resume and kill it. In RunningGame, a positive pid_
 * means a child not yet reaped, and -1 means there is none. The readers turn a missing file or
 * store into an empty result or -1, so a test can poll before the game has written anything.
 */
#include "BinaryRunner.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace acceptance {

// Inside single quotes the shell takes everything literally except the quote itself, which is
// closed, escaped and reopened: it's becomes 'it'\''s'.
static std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

RunResult RunGame(const std::vector<std::string>& args) {
    return RunProgram(TRACETINT_BINARY, args, std::filesystem::current_path());
}

RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::filesystem::path& workingDir) {
    // With && the program is not started when the folder cannot be entered; the shell's failure
    // status is returned instead.
    std::string command = "cd " + Quote(workingDir.string()) + " && " + Quote(program);
    for (const std::string& arg : args)
        command += " " + Quote(arg);
    command += " 2>&1";
    RunResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 4096> buffer{};
    std::size_t n;
    // Reads to end of file before pclose, so the program never blocks on a full pipe.
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.output.append(buffer.data(), n);
    int raw = ::pclose(pipe);
    // pclose gives a wait status, not an exit code: exit code 3 arrives as 768 and is unpacked to
    // 3.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

namespace {
// Long enough for the game to make a little progress (a few frames), short next to most steps a test
// waits for.
constexpr auto kRunSlice = std::chrono::microseconds(200);
}  // namespace

RunningGame::RunningGame(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {TRACETINT_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    pid_ = ::fork();
    // The parent leaves here with the child's id, or with -1 if fork failed, which the other
    // methods treat as a game that has ended.
    if (pid_ != 0)
        return;
    const int devNull = ::open("/dev/null", O_WRONLY);
    ::dup2(devNull, STDOUT_FILENO);
    ::dup2(devNull, STDERR_FILENO);
    // execv wants a null-terminated array of mutable pointers; these point into argv, which must
    // stay unchanged from here on.
    std::vector<char*> raw;
    for (std::string& arg : argv)
        raw.push_back(arg.data());
    raw.push_back(nullptr);
    ::execv(raw[0], raw.data());
    ::_exit(127);
}

RunningGame::~RunningGame() {
    Kill();
}

// Asks without blocking. waitpid gives 0 while nothing has changed, and the game then counts as
// running.
bool RunningGame::Exited() {
    int status = 0;
    if (pid_ <= 0 || ::waitpid(pid_, &status, WNOHANG | WUNTRACED) != pid_)
        return pid_ <= 0;
    if (WIFSTOPPED(status))
        return false;
    // Once reaped, the id may be given to another process, so it must not be signalled again.
    pid_ = -1;
    return true;
}

bool RunningGame::PauseWhen(const std::function<bool()>& reached, std::chrono::seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (Exited())
            return false;
        ::kill(pid_, SIGCONT);
        std::this_thread::sleep_for(kRunSlice);
        ::kill(pid_, SIGSTOP);
        int status = 0;
        // The pause has taken effect once the game reports itself stopped.
        if (::waitpid(pid_, &status, WUNTRACED) != pid_ || !WIFSTOPPED(status)) {
            pid_ = -1;
            return false;
        }
        // The game is stopped here, so its files hold still while the condition reads them. If a
        // read fails on a locked store, the next slice gives it another chance.
        if (reached())
            return true;
    }
    // On a timeout the game stays paused and unreaped; Kill still works, as SIGKILL also ends a
    // stopped process.
    return false;
}

// Can be called again after the game has ended, as the destructor does after an explicit Kill.
void RunningGame::Kill() {
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

DataDir::DataDir() {
    std::random_device random;
    // Process id and random number together keep test processes running side by side out of each
    // other's folders.
    path_ = std::filesystem::temp_directory_path() /
            ("tt-accept-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

DataDir::~DataDir() {
    // The error_code overload reports a failed removal without throwing, which would end the test
    // program from a destructor.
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
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The statement stands in double quotes in the shell command, so it may hold single quotes but no
// double quotes, dollar signs or backticks. Errors come back as text in the result.
std::string Sqlite(const DataDir& dir, const std::string& sql) {
    std::string command = "sqlite3 '" + (dir.path() / "prefs.sqlite3").string() + "' \"" + sql + "\" 2>&1";
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[512];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    if (pipe)
        ::pclose(pipe);
    return out;
}

// Read in this process, since tests poll it between short slices of a running game.
int StoredPreference(const DataDir& dir, const std::string& key) {
    const std::string path = (dir.path() / "prefs.sqlite3").string();
    sqlite3* db = nullptr;
    int number = -1;
    // Opening read-only does not create a missing store, so polling early cannot leave an empty
    // file in the game's way.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* read = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &read, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(read, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            // A store the game holds locked at that moment gives no row, as a missing key does.
            if (sqlite3_step(read) == SQLITE_ROW && sqlite3_column_type(read, 0) == SQLITE_INTEGER)
                number = sqlite3_column_int(read, 0);
        }
        sqlite3_finalize(read);
    }
    // SQLite usually hands out a handle even when opening fails, so it is closed on both paths.
    sqlite3_close(db);
    return number;
}

std::vector<nlohmann::json> Analytics(const DataDir& dir) {
    std::vector<nlohmann::json> events;
    // parse throws on a line that is not complete JSON.
    for (const std::string& line : dir.Lines("analytics.jsonl"))
        events.push_back(nlohmann::json::parse(line));
    return events;
}

std::vector<std::string> ProgressionEvents(const std::vector<nlohmann::json>& events) {
    std::vector<std::string> found;
    for (const nlohmann::json& event : events) {
        if (event.value("event", "") != "progression")
            continue;
        // Both services record progression events but name their fields differently: status and
        // tier2 in one, type and stage in the other.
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

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error };

/// The engine log. Lines go to every sink: the data folder's log file, stderr for errors,
/// and any capture a test installs. Main thread only: nothing here is locked, so code on a worker
/// (an asset load function) reports failure through its result instead of logging.
class Debug {
  public:
    using Sink = std::function<void(LogType, const std::string&)>;
    /// Longer messages are cut (in bytes), so no outside value can flood the log.
    static constexpr std::size_t kMaxLineLength = 2000;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    /// Opens DIR/log.txt for this run; the previous run's file is kept as log.prev.txt.
    /// False when the file cannot be opened; lines then reach the other sinks only.
    [[nodiscard]] static bool OpenLogFile(const std::string& dataDir);
    static void CloseLogFile();

    /// Returns the id RemoveSink takes; remove the sink before anything it captures dies.
    [[nodiscard]] static int AddSink(Sink sink);
    static void RemoveSink(int id);
    static void SetEchoToStderr(bool echo);
};

/// Collects log lines while alive; for tests.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    const std::vector<std::string>& errors() const { return errors_; }
    bool Contains(std::string_view line) const;
    int Count(std::string_view line) const;
    void Clear();

  private:
    int id_ = 0;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
};

}  // namespace engine

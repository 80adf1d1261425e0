#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {

// The local stand-ins' record of every service call: one JSON object per line in
// DATA_DIR/analytics.jsonl (appended), each with at least "service" and "event".
class AnalyticsLog {
  public:
    static bool Open(const std::string& path);
    static void Close();
    static void Append(const nlohmann::ordered_json& record);
    // While paused nothing is recorded (a replay of old play reports nothing anew).
    static void SetPaused(bool paused);
};

// Collects the records written while alive; for tests.
class AnalyticsCapture {
  public:
    AnalyticsCapture();
    ~AnalyticsCapture();
    AnalyticsCapture(const AnalyticsCapture&) = delete;
    AnalyticsCapture& operator=(const AnalyticsCapture&) = delete;

    const std::vector<nlohmann::ordered_json>& records() const { return records_; }
    std::vector<nlohmann::ordered_json> Of(const std::string& service) const;

  private:
    friend class AnalyticsLog;
    std::vector<nlohmann::ordered_json> records_;
};

}  // namespace game

/*
 * Passes each record to an optional file and to every live capture. All of them hang off one
 * shared state, so pausing stops both outputs, while captures also work with no file open.
 */
#include "game/services/AnalyticsLog.h"

#include <algorithm>
#include <fstream>

#include "engine/Debug.h"

namespace game {

namespace {

struct LogState {
    std::ofstream file;
    std::vector<AnalyticsCapture*> captures;
    bool paused = false;
};

// Built on first use, so callers do not depend on the initialisation order of globals.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

bool AnalyticsLog::Open(const std::string& path) {
    LogState& state = State();
    // Opening a stream that is already open fails, so the previous file is closed first.
    state.file.close();
    state.file.open(path, std::ios::out | std::ios::app);
    if (!state.file)
        engine::Debug::LogError("Analytics record " + path + " cannot be opened for writing");
    return state.file.is_open();
}

void AnalyticsLog::Close() {
    State().file.close();
}

void AnalyticsLog::Append(const nlohmann::ordered_json& record) {
    LogState& state = State();
    if (state.paused)
        return;
    if (state.file.is_open()) {
        state.file << record.dump() << '\n';
        // Flushed per record, so lines already written are not left in the stream's buffer if the
        // process dies.
        state.file.flush();
    }
    for (AnalyticsCapture* capture : state.captures)
        capture->records_.push_back(record);
}

void AnalyticsLog::SetPaused(bool paused) {
    State().paused = paused;
}

AnalyticsCapture::AnalyticsCapture() {
    State().captures.push_back(this);
}

AnalyticsCapture::~AnalyticsCapture() {
    // The list holds plain pointers, so a capture must leave it before its memory goes.
    std::erase(State().captures, this);
}

std::vector<nlohmann::ordered_json> AnalyticsCapture::Of(const std::string& service) const {
    std::vector<nlohmann::ordered_json> found;
    std::copy_if(records_.begin(), records_.end(), std::back_inserter(found),
                 [&](const nlohmann::ordered_json& r) { return r.value("service", "") == service; });
    return found;
}

}  // namespace game

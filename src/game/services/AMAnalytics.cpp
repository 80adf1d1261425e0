/*
 * Sends placement events through one service handle shared by the whole process, asking for a
 * flush after each event. The handle is fetched on first use and then kept, so a placement service
 * installed after that is not picked up here.
 */
#include "game/services/AMAnalytics.h"

#include <memory>
#include <mutex>

#include "engine/SingleInstance.h"
#include "engine/World.h"
#include "game/services/Services.h"

namespace game {

PlacementAnalyticsService& AMAnalytics::Handle() {
    static std::once_flag created;
    // Shared, so that installing other services later cannot leave it dangling.
    static std::shared_ptr<PlacementAnalyticsService> handle;
    // If the lambda throws, the flag stays unset and the next call tries again; handle is static,
    // so it needs no capture.
    std::call_once(created, [] { handle = Services::placementShared(); });
    return *handle;
}

void AMAnalytics::Awake() {
    if (!engine::ClaimSingleInstance(inst, *this))
        return;
    engine::DontDestroyOnLoad(gameObject());
}

void AMAnalytics::ReportEvent(const std::string& eventName) {
    Services::Call([&] {
        Handle().ReportEvent(eventName, std::nullopt);
        Handle().Flush();
    });
}

void AMAnalytics::ReportEvent(const std::string& eventName, const std::string& key) {
    ReportEvent(eventName, key, "");
}

void AMAnalytics::ReportEvent(const std::string& eventName, const std::string& key,
                              const std::string& value) {
    Services::Call([&] {
        Handle().ReportEvent(eventName, PlacementAnalyticsService::Parameters{{key, value}});
        Handle().Flush();
    });
}

void AMAnalytics::ResumeSession() {
    Services::Call([] { Handle().ResumeSession(); });
}

}  // namespace game

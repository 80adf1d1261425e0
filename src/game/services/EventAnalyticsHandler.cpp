/*
 * Turns event collection on only after the service reports its dependencies as available; any
 * other status is logged and collection is not touched. Both outcomes are static methods, so they
 * can run without a handler instance.
 */
#include "game/services/EventAnalyticsHandler.h"

#include "engine/Debug.h"
#include "game/core/GameSettings.h"
#include "game/core/LogLines.h"
#include "game/services/Services.h"

namespace game {

using DependencyStatus = EventAnalyticsService::DependencyStatus;

void EventAnalyticsHandler::Start() {
    Services::Call([] {
        // The callback captures nothing, so it stays valid even if this behaviour is gone when the
        // answer arrives.
        Services::events().CheckAndFixDependencies([](DependencyStatus status) {
            if (status == DependencyStatus::Available) {
                EnableCollection();
            } else {
                LogUnavailable(status);
            }
        });
    });
}

void EventAnalyticsHandler::EnableCollection() {
    engine::Debug::Log(LogLines::EnablingDataCollection);
    Services::Call([] { Services::events().SetCollectionEnabled(true); });
    engine::Debug::Log(LogLines::SetUserProperties);
    Services::Call([] {
        Services::events().SetUserProperty(EventAnalyticsService::kUserPropertySignUpMethod,
                                           GameSettings::Text("events.signUpProvider"));
    });
}

void EventAnalyticsHandler::LogUnavailable(DependencyStatus status) {
    // The std::string is needed because two C strings cannot be joined with +.
    engine::Debug::LogError(std::string("Could not resolve all event analytics dependencies: ") +
                            EventAnalyticsService::StatusName(status));
}

}  // namespace game

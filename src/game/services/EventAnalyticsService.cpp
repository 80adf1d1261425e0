/*
 * Turns the service's enum values into text. Status names repeat the enumerators, while the
 * consent names are lower-case keys and values.
 */
#include "game/services/EventAnalyticsService.h"

namespace game {

const char* EventAnalyticsService::StatusName(DependencyStatus status) {
    // There is no default branch, so compilers that check enum switches can warn when a new status
    // has no name here.
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as 8 cast to the type.
    return "Unknown";
}

const char* EventAnalyticsService::ConsentTypeName(ConsentType type) {
    // Whatever is not AdStorage gets the analytics name, so a third consent type would need its
    // own case.
    return type == ConsentType::AdStorage ? "ad_storage" : "analytics_storage";
}

const char* EventAnalyticsService::ConsentStatusName(ConsentStatus status) {
    return status == ConsentStatus::Granted ? "granted" : "denied";
}

}  // namespace game

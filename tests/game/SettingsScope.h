#pragma once

#include <nlohmann/json.hpp>

#include "game/core/GameSettings.h"

namespace gametest {

// Build settings of a test's own, gone again however the test ends.
struct SettingsScope {
    explicit SettingsScope(const nlohmann::json& settings) { game::GameSettings::Set(settings); }
    ~SettingsScope() { game::GameSettings::Set({}); }
    SettingsScope(const SettingsScope&) = delete;
    SettingsScope& operator=(const SettingsScope&) = delete;
};

}  // namespace gametest

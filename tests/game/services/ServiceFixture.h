#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Debug.h"
#include "engine/SystemInfo.h"
#include "engine/World.h"
#include "game/core/GameSettings.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/FallbackAds.h"
#include "game/services/LocalAdvertPanel.h"
#include "game/services/RemoteConfigManager.h"
#include "game/services/RewardedVideoAdCaller.h"
#include "game/services/Services.h"
#include "support/TestWorld.h"

namespace servicetests {

// A headless world with the shipped settings, the local services and a remote configuration
// file of the test's own; every process-wide switch goes back to its start value afterwards.
struct ServiceFixture : ::testing::Test {
    ServiceFixture() {
        EXPECT_EQ(game::GameSettings::Load(std::string(TRACETINT_SOURCE_ASSETS) + "/settings.json"), "");
        ResetStatics();
        Install(game::LocalAdMode::Fill);
    }
    ~ServiceFixture() override {
        game::Services::InstallLocal();
        game::GameSettings::Set({});
        engine::SystemInfo::SetSystemMemorySize(std::nullopt);
        ResetStatics();
        std::filesystem::remove(configFile);
    }

    static void ResetStatics() {
        game::RemoteConfigManager::RemoteLevelOrderText.clear();
        game::RemoteConfigManager::useLoadingOnNext = false;
        game::RemoteConfigManager::usePopup = true;
        game::RemoteConfigManager::useFlagPopup = true;
        game::RemoteConfigManager::allPopups = true;
        game::AdsManager::RewardedAdUnitId.clear();
        game::FallbackAds::rewardedAd.reset();
        game::RewardedVideoAdCaller::codeRewardEvent = nullptr;
    }

    // Local services whose remote configuration serves `served`, adverts answering as `ads` says.
    void Install(game::LocalAdMode ads, const nlohmann::json& served = nlohmann::json::object()) {
        std::ofstream(configFile) << served.dump();
        game::Services::InstallLocal({configFile, ads});
    }
    // The player leaves the advert on screen.
    static void CloseAdvert() {
        for (game::LocalAdvertPanel* panel : engine::FindObjectsOfType<game::LocalAdvertPanel>())
            panel->Close();
    }
    // Changes one build setting, keeping the others.
    static void Setting(const std::string& section, const std::string& key, const nlohmann::json& value) {
        nlohmann::json all = game::GameSettings::All();
        all[section][key] = value;
        game::GameSettings::Set(all);
    }

    // Tests run as separate processes at once: one file per process.
    std::string configFile = (std::filesystem::temp_directory_path() /
                              ("tracetint-remote-" + std::to_string(::getpid()) + ".json"))
                                 .string();
    testsupport::TestWorld tw;
    engine::LogCapture log;
    game::AnalyticsCapture analytics;
};

}  // namespace servicetests

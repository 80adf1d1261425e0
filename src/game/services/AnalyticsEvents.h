#pragma once

namespace game::AnalyticsEvents {

// Fixed: analytics dashboards and funnels are built on these names; renaming one splits its history.

// Progression events: the first tier, the game statistics environments, and the stage prefixes the
// 1-based level number is appended to.
inline constexpr const char* ProgressionTier = "ColorPage";
inline constexpr const char* LevelStarted = "LevelStarted";
inline constexpr const char* LevelCompleted = "LevelCompleted";
inline constexpr const char* LevelStage = "Level";
inline constexpr const char* MegaLevelStage = "MegaLevel";
inline constexpr const char* FlagLevelStage = "FlagLevel";

// Design event sent when the flag selection panel opens.
inline constexpr const char* FlagSectionOpen = "FlagSection_Open";

// Placement event sent after a rewarded advert's reward was granted, with the key naming the reward.
inline constexpr const char* RewardedAdPlacement = "RewardedAdPlacement";
inline constexpr const char* SkipLevel = "SkipLevel";  // value: the new level index
inline constexpr const char* FlyingSkin = "FlyingSkin";
inline constexpr const char* ColorButton = "ColorButton";
inline constexpr const char* ColorReset = "ColorReset";
inline constexpr const char* PenSelection = "PenSelection";
inline constexpr const char* MegaLevels = "MegaLevels";
inline constexpr const char* FlagSelection = "FlagSelection";

// Advert revenue event of the event analytics service and its parameter names.
inline constexpr const char* AdImpression = "ad_impression";
inline constexpr const char* AdPlatform = "ad_platform";
inline constexpr const char* AdSource = "ad_source";
inline constexpr const char* AdUnitName = "ad_unit_name";
inline constexpr const char* AdFormat = "ad_format";
inline constexpr const char* Value = "value";
inline constexpr const char* Currency = "currency";

}  // namespace game::AnalyticsEvents

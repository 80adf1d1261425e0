#pragma once

#include <string>

#include "game/core/RunState.h"

namespace game {

// Process-lifetime flags and indices that carry intent between scenes (held in RunState, not
// persisted), the scene rule and the level progression event operations.
class Static {
  public:
    static inline bool& isMarkerAllowed = RunState::Current().isMarkerAllowed;
    static inline bool& keepGalleryActive = RunState::Current().keepGalleryActive;
    static inline bool& keepMagicGalleryActive = RunState::Current().keepMagicGalleryActive;
    static inline bool& keepMyPicturesActive = RunState::Current().keepMyPicturesActive;
    static inline int& megaLevelIndex = RunState::Current().megaLevelIndex;
    static inline bool& keepFlagSelectionActive = RunState::Current().keepFlagSelectionActive;
    static inline bool& isComingFromFlagPopup = RunState::Current().isComingFromFlagPopup;
    static inline bool& fadeOnce = RunState::Current().fadeOnce;
    static inline int& flagLevelIndex = RunState::Current().flagLevelIndex;
    static inline int& maskLastIndex = RunState::Current().maskLastIndex;
    static inline int& magicLevelIndex = RunState::Current().magicLevelIndex;

    // "Game" past the mask levels, "GameMask" up to maskLastIndex.
    static std::string SceneForCurrentLevel();
    static void LoadScene();
    static bool IsMaskLevel();

    // Level progression events; Level is the 1-based level number.
    static void GA_LevelStartEvent(int Level);
    static void GA_LevelCompleteEvent(int Level);
    static void GA_LevelStartEvent1(int Level);
    static void GA_LevelCompleteEvent1(int Level);
    static void FlagLevelStartEvent(int Level);
    static void FlagLevelCompleteEvent(int Level);

    // Rewarded-advert events of the game statistics service.
    static void GA_RewardedEventMediation(const std::string& placement);
    static void GA_RewardedEventFallback(const std::string& placement);

    // Design event of the progression analytics service.
    static void DesignEvent(const std::string& name);
};

}  // namespace game

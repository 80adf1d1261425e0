#pragma once

#include <string>

namespace game {

// Process-lifetime flags and indices that carry intent between scenes, the scene rule and
// the level progression event operations. Not persisted.
class Static {
public:
    static inline bool isMarkerAllowed = true;
    static inline bool keepGalleryActive = false;
    static inline bool keepMagicGalleryActive = false;
    static inline int megaLevelIndex = 0;
    static inline bool keepFlagSelectionActive = false;
    static inline bool isComingFromFlagPopup = false;
    static inline bool fadeOnce = true;
    static inline int flagLevelIndex = 0;
    static inline int maskLastIndex = 12;
    static inline int magicLevelIndex = 0;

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

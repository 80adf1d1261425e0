/*
 * Changes process-wide flags through three classes and checks that one RunState::Reset() puts them
 * all back. Such state outlives a single test, so a flag that Reset() misses would leak into
 * whatever runs next.
 */
#include <gtest/gtest.h>

#include "game/core/AdCaller.h"
#include "game/core/Static.h"
#include "game/services/RemoteConfigManager.h"

using namespace game;

namespace {

TEST(RunStateTest, ResetPutsEveryGivenNameBackToANewProcess) {
    // Each value set first differs from the one expected after the reset, for example
    // maskLastIndex goes 3 and then 12, so an untouched field fails.
    Static::keepGalleryActive = true;
    Static::isMarkerAllowed = false;
    Static::maskLastIndex = 3;
    Static::flagLevelIndex = 7;
    AdCaller::ispaint = true;
    AdCaller::isMegaLevel = true;
    RemoteConfigManager::usePopup = false;
    RemoteConfigManager::useLoadingOnNext = true;
    RemoteConfigManager::RemoteLevelOrderText = "{\"Levels\":[1,0]}";
    // Reading through Current() shows that the class-level names reach the same state object.
    EXPECT_TRUE(RunState::Current().keepGalleryActive);
    EXPECT_TRUE(RunState::Current().ispaint);

    RunState::Reset();
    EXPECT_FALSE(Static::keepGalleryActive);
    EXPECT_TRUE(Static::isMarkerAllowed);
    EXPECT_EQ(Static::maskLastIndex, 12);
    EXPECT_EQ(Static::flagLevelIndex, 0);
    EXPECT_FALSE(AdCaller::ispaint);
    EXPECT_FALSE(AdCaller::isMegaLevel);
    EXPECT_TRUE(RemoteConfigManager::usePopup);
    EXPECT_FALSE(RemoteConfigManager::useLoadingOnNext);
    EXPECT_TRUE(RemoteConfigManager::RemoteLevelOrderText.empty());
}

}  // namespace

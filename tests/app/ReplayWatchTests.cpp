#include <gtest/gtest.h>

#include <string>

#include "../scenes/SceneSearch.h"
#include "PlayedScene.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "game/ui/ReplayWatch.h"

namespace {

using apptest::kStoredLevel;
using apptest::kStoredLevelNumber;
using ReplayWatchTest = apptest::PlayedScene;

bool Shown(engine::World& world, const std::string& name) {
    for (engine::GameObject* root : world.RootObjects()) {
        if (engine::Transform* found = scenetest::FindNamed(root->transform(), name))
            return found->gameObject().activeInHierarchy();
    }
    return false;
}

TEST_F(ReplayWatchTest, WatchingAKeptPlayReplaysItToTheEndAndLeavesTheStoreAndAnalyticsAsTheyWere) {
    ASSERT_TRUE(engine::PlayerPrefs::Open((dataDir / "prefs.sqlite3").string()));
    game::Preferences::SetLevel(kStoredLevel);
    game::Preferences::SetLevelNumber(kStoredLevelNumber);
    engine::SceneManager::LoadScene("Game");
    tw.world.LoadPendingScene();
    ASSERT_TRUE(PlayOnePicture([] { return game::Preferences::Level() != kStoredLevel; }));
    for (engine::GameObject* player : engine::FindObjectsOfType<engine::GameObject>())
        if (player->name() == "Autoplay")
            engine::Destroy(*player);
    tw.Frames(1);
    const auto stored = engine::PlayerPrefs::All();
    const auto rows = engine::PictureStore::Newest();
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_FALSE(rows[0].replayFile.empty());

    game::AnalyticsCapture analytics;
    std::string error;
    ASSERT_TRUE(game::ReplayWatch::Begin(rows[0], error)) << error;
    for (int frame = 0; frame < apptest::kPlaySeconds * 60 && game::ReplayWatch::instance; ++frame)
        tw.Frames(1);
    ASSERT_FALSE(game::ReplayWatch::instance) << "the watch never ended";
    // What the level screen reports once it is back is the game's own again.
    const auto duringTheWatch = analytics.records();
    tw.Frames(3);

    EXPECT_EQ(log.Count("Level object \"strawberry\""), 2) << "the kept picture is the one shown again";
    EXPECT_EQ(log.Count("Level Completed!!"), 2) << "the replay finished the picture again";
    EXPECT_EQ(engine::PlayerPrefs::All(), stored);
    EXPECT_TRUE(duringTheWatch.empty()) << duringTheWatch.front().dump();
    engine::PictureAlbum::Flush();
    EXPECT_EQ(engine::PictureStore::Newest().size(), 1u) << "a replay keeps nothing";
    EXPECT_TRUE(Shown(tw.world, "My Pictures Panel")) << "the watch returns to My pictures";
}

}  // namespace

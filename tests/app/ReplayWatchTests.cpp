/*
 * Plays a picture to its end with the autoplayer, then has ReplayWatch show that kept play again,
 * and compares the log, the stored values and the picture store around the watch. Both tests run
 * "Game" until the stored level moves on, remove the autoplayer and only then call Begin. Time
 * passes only through tw.Frames, and a null ReplayWatch::instance marks the end of the watch.
 */
#include <gtest/gtest.h>

#include <string>

#include "../scenes/SceneSearch.h"
#include "PlayedScene.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "game/level/LevelProgressStore.h"
#include "game/ui/ReplayWatch.h"

namespace {

using apptest::kStoredLevel;
using apptest::kStoredLevelNumber;
using ReplayWatchTest = apptest::PlayedScene;

// The first object of that name in root order decides, so an inactive object and a missing one
// both give false.
bool Shown(engine::World& world, const std::string& name) {
    for (engine::GameObject* root : world.RootObjects()) {
        if (engine::Transform* found = scenetest::FindNamed(root->transform(), name))
            return found->gameObject().activeInHierarchy();
    }
    return false;
}

// The watch has to run without the autoplayer, so callers do this after a play and then run a
// frame or load a scene before going on.
void StopTheAutoplayer() {
    for (engine::GameObject* player : engine::FindObjectsOfType<engine::GameObject>())
        if (player->name() == "Autoplay")
            engine::Destroy(*player);
}

TEST_F(ReplayWatchTest, WatchingAKeptPlayReplaysItToTheEndAndLeavesTheStoreAndAnalyticsAsTheyWere) {
    ASSERT_TRUE(engine::PlayerPrefs::Open((dataDir / "prefs.sqlite3").string()));
    game::Preferences::SetLevel(kStoredLevel);
    game::Preferences::SetLevelNumber(kStoredLevelNumber);
    engine::SceneManager::LoadScene("Game");
    tw.world.LoadPendingScene();
    ASSERT_TRUE(PlayOnePicture([] { return game::Preferences::Level() != kStoredLevel; }));
    StopTheAutoplayer();
    tw.Frames(1);
    // Taken after the play has settled, so a later difference can only come from the watch.
    const auto stored = engine::PlayerPrefs::All();
    const auto rows = engine::PictureStore::Newest();
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_FALSE(rows[0].replayFile.empty());

    // Capturing starts after the real play, which leaves its own records out of the comparison.
    game::AnalyticsCapture analytics;
    std::string error;
    ASSERT_TRUE(game::ReplayWatch::Begin(rows[0], error)) << error;
    // The frame limit turns a watch that hangs into the failure below instead of an endless loop.
    for (int frame = 0; frame < apptest::kPlaySeconds * 60 && game::ReplayWatch::instance; ++frame)
        tw.Frames(1);
    ASSERT_FALSE(game::ReplayWatch::instance) << "the watch never ended";
    // What the level screen reports once it is back is the game's own again.
    const auto duringTheWatch = analytics.records();
    tw.Frames(3);

    // The log covers the whole test: one line from the play and one from the watch make 2.
    EXPECT_EQ(log.Count("Level object \"strawberry\""), 2) << "the kept picture is the one shown again";
    EXPECT_EQ(log.Count("Level Completed!!"), 2) << "the replay finished the picture again";
    EXPECT_EQ(engine::PlayerPrefs::All(), stored);
    EXPECT_TRUE(duringTheWatch.empty()) << duringTheWatch.front().dump();
    // Pending album work is finished first, so that a picture kept by the watch would show in the
    // count.
    engine::PictureAlbum::Flush();
    EXPECT_EQ(engine::PictureStore::Newest().size(), 1u) << "a replay keeps nothing";
    EXPECT_TRUE(Shown(tw.world, "My Pictures Panel")) << "the watch returns to My pictures";
}

// A play that resumed a level left half done is watched resumed the same way, from the stored values
// it began with.
TEST_F(ReplayWatchTest, APlayThatResumedALevelIsWatchedResumedAsItWas) {
    const game::LevelSlot slot = game::LevelSlot::Sequence(kStoredLevel);
    auto confirmedGroups = [&] {
        const auto kept = game::LevelProgressStore::Load(slot);
        return kept ? kept->groups() : 0;
    };
    engine::SceneManager::LoadScene("Game");
    tw.world.LoadPendingScene();
    app::StartAutoplay(1);
    // Stops as soon as one group is stored, which leaves the level half done.
    for (int frame = 0; frame < apptest::kPlaySeconds * 60 && confirmedGroups() < 1; ++frame)
        tw.Frames(1);
    ASSERT_EQ(confirmedGroups(), 1);
    StopTheAutoplayer();
    engine::SceneManager::LoadScene("Game");
    tw.world.LoadPendingScene();
    ASSERT_TRUE(PlayOnePicture([] { return game::Preferences::Level() != kStoredLevel; }));
    // One confirmed group means that the next load starts at group 2.
    const std::string resumed = "Resumed Level14 at group 2 of 3";
    ASSERT_EQ(log.Count(resumed), 1);
    StopTheAutoplayer();
    tw.Frames(1);

    std::string error;
    ASSERT_TRUE(game::ReplayWatch::Begin(engine::PictureStore::Newest().at(0), error)) << error;
    for (int frame = 0; frame < apptest::kPlaySeconds * 60 && game::ReplayWatch::instance; ++frame)
        tw.Frames(1);
    ASSERT_FALSE(game::ReplayWatch::instance) << "the watch never ended";
    EXPECT_EQ(log.Count(resumed), 2);
    EXPECT_EQ(log.Count("Level Completed!!"), 2);
}

}  // namespace

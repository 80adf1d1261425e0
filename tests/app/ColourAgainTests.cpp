/*
 * Plays the real Game scene to the end of one picture, either as a kept picture coloured again or
 * as the next level of the sequence, and compares stored progress, analytics and kept pictures
 * afterwards. ColourAgain and LoadScene only ask for the scene, so LoadPendingScene has to follow
 * before PlayOnePicture. That helper returns true once a picture is in the store and the test's
 * own condition holds, which shows that the finished picture has been left.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlayedScene.h"
#include "engine/SceneManager.h"
#include "game/level/LevelProgressStore.h"

namespace {

namespace fs = std::filesystem;
using apptest::kStoredLevel;
using apptest::kStoredLevelNumber;
using ColourAgainTest = apptest::PlayedScene;

TEST_F(ColourAgainTest, AKeptPictureColouredAgainLeavesProgressAndAnalyticsAloneAndIsKeptAnew) {
    engine::PictureRecord kept;
    kept.name = "strawberry";
    kept.mode = game::PictureKeeping::kMain;
    game::AnalyticsCapture analytics;
    ASSERT_TRUE(game::PictureKeeping::ColourAgain(kept));
    tw.world.LoadPendingScene();
    ASSERT_TRUE(PlayOnePicture([] { return !game::PictureKeeping::ColouringAgain(); }))
        << "the picture played again was never finished";

    EXPECT_TRUE(log.Contains("Level object \"strawberry\"")) << "the kept picture is the one played again";
    EXPECT_EQ(game::Preferences::Level(), kStoredLevel);
    EXPECT_EQ(game::Preferences::LevelNumber(), kStoredLevelNumber);
    EXPECT_EQ(ProgressionEvents(analytics), 0);
    // The record named kept was never added to the store, so the single row can only come from the
    // picture just finished.
    const auto rows = engine::PictureStore::Newest();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "strawberry");
    EXPECT_EQ(rows[0].mode, game::PictureKeeping::kMain);
    EXPECT_TRUE(fs::exists(dataDir / rows[0].file));
}

// The level left half done stays kept, whatever picture is coloured again meanwhile.
TEST_F(ColourAgainTest, AKeptPictureColouredAgainLeavesTheHalfDoneLevelAlone) {
    game::LevelProgress halfDone;
    // The half-done level is 13, the same strawberry that is coloured again, so the two plays
    // would collide if they shared one slot.
    halfDone.levelIndex = kStoredLevel;
    halfDone.strokes = 1;
    game::LevelProgressStore::Save(game::LevelSlot::Sequence(kStoredLevel), halfDone);
    engine::PictureRecord kept;
    kept.name = "strawberry";
    kept.mode = game::PictureKeeping::kMain;
    ASSERT_TRUE(game::PictureKeeping::ColourAgain(kept));
    tw.world.LoadPendingScene();
    ASSERT_TRUE(PlayOnePicture([] { return !game::PictureKeeping::ColouringAgain(); }));

    const auto stillKept = game::LevelProgressStore::Load(game::LevelSlot::Sequence(kStoredLevel));
    ASSERT_TRUE(stillKept);
    EXPECT_EQ(stillKept->strokes, 1);
}

// The same play from the level sequence moves the progress and reports it, so the test above can fail.
TEST_F(ColourAgainTest, TheSamePlayFromTheLevelSequenceAdvancesAndReports) {
    game::AnalyticsCapture analytics;
    engine::SceneManager::LoadScene("Game");
    tw.world.LoadPendingScene();
    ASSERT_TRUE(PlayOnePicture([] { return game::Preferences::Level() != kStoredLevel; }));

    EXPECT_TRUE(log.Contains("Level object \"strawberry\""));
    // The level goes from 13 to 14 and the level number from 14 to 15, the two values a picture
    // coloured again must leave alone.
    EXPECT_EQ(game::Preferences::Level(), kStoredLevel + 1);
    EXPECT_EQ(game::Preferences::LevelNumber(), kStoredLevelNumber + 1);
    EXPECT_GT(ProgressionEvents(analytics), 0);
    ASSERT_EQ(engine::PictureStore::Newest().size(), 1u);
    EXPECT_EQ(engine::PictureStore::Newest()[0].name, "strawberry");
}

}  // namespace

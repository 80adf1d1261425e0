/*
 * Checks that a mask level picks up kept colouring progress and that leaving through restart or
 * next drops it. Both tests load a MaskScene, write a LevelProgress record through Keep into the
 * slot found on the loaded level, then either run frames so the level starts from that record or
 * call a screen method and look in the slot again. Keep must run after Load, which provides the
 * level and its slot, and before the first frame.
 */
#include <gtest/gtest.h>

#include "MaskFixture.h"
#include "engine/Debug.h"
#include "game/core/Preferences.h"
#include "game/level/LevelProgress.h"
#include "game/level/LevelProgressStore.h"

using namespace game;
using engine::Color;
using engine::Vector3;
using masktest::MaskScene;

namespace {

// Keeps progress for the mask level the loader has just made, before it starts.
void Keep(const MaskScene& scene, int strokes, std::vector<int> groupColors, int color) {
    const MaskLevelManager& level = scene.level();
    LevelProgress progress;
    progress.levelIndex = scene.loader->levelIndex;
    // Computed from the live level's name, stroke count and palettes, so the record fits whatever
    // layout the scene was built with.
    progress.picture = LevelShape::Of(level.gameObject().name(), static_cast<int>(level.strokes.size()),
                                      scene.paint().colorHolders)
                           .picture;
    progress.strokes = strokes;
    progress.groupColors = std::move(groupColors);
    progress.color = color;
    LevelProgressStore::Save(*level.progressSlot, progress);
}

TEST(MaskLevelResumeTest, AKeptGroupResumesColouredWithTheCameraWhereTheConfirmedGroupsMovedIt) {
    MaskScene scene({.groupItems = {1, 2, 1}, .checkCounts = {3, 4, 3}, .colourHolders = 3});
    Preferences::SetLevel(2);
    engine::LogCapture log;
    scene.Load();
    ASSERT_TRUE(scene.level().progressSlot);
    EXPECT_EQ(scene.level().progressSlot->label, "Level3");
    // Two groups are confirmed, with colours 2 and 0, and colour 1 is picked for the next one.
    // Play therefore resumes at index 2, which the log counts from one as group 3.
    Keep(scene, 2, {2, 0}, 1);
    scene.tw.Frames(2);

    EXPECT_TRUE(log.Contains("Resumed Level3 at group 3 of 3"));
    MaskPaintManager& paint = scene.paint();
    EXPECT_EQ(paint.currentIndex, 2);
    // Entry g of groupColors indexes the palette of group g, so {2, 0} means colour 2 of holder 0
    // and colour 0 of holder 1.
    const Color given[] = {paint.colorHolders[0].colors[2], paint.colorHolders[1].colors[0]};
    for (int g = 0; g < 2; ++g) {
        for (const auto& item : paint.cardHolders[static_cast<std::size_t>(g)].items) {
            EXPECT_TRUE(item->final->gameObject().activeSelf());
            EXPECT_FALSE(item->front->gameObject().activeSelf());
            EXPECT_EQ(item->final->color(), given[g]);
        }
    }
    // Anchors at x = 0, 2 and 5: each confirmed group moved the camera one unit to the right.
    scene.tw.Seconds(1.1f);
    EXPECT_EQ(scene.camera->transform().position(), Vector3(2.0f, 0.0f, -10.0f));
    EXPECT_EQ(paint.color, paint.colorHolders[2].colors[1]);
    EXPECT_TRUE(scene.ui->ColorResetbtn->activeSelf());
    EXPECT_EQ(scene.level().markers[0]->dragBound->boundingCollider, paint.cardHolders[2].boundingCollider);
}

TEST(MaskLevelResumeTest, TheMaskScreenForgetsTheKeptProgressOnRestartAndNext) {
    // Member pointers run the same check for both ways off the screen, each with a fresh scene.
    for (void (MaskUIManager::*leave)() : {&MaskUIManager::RestartScene, &MaskUIManager::NextLevel}) {
        MaskScene scene;
        scene.Load();
        Keep(scene, 1, {}, LevelProgress::kNoColor);
        (scene.ui.get()->*leave)();
        EXPECT_FALSE(LevelProgressStore::Load(*scene.level().progressSlot));
    }
}

}  // namespace

/*
 * Checks that art made ahead of time is kept and then used by the level screens. The Keep
 * functions take ready art together with its faults, the first set kept for a table wins, and a
 * mask level's picture is used up by one level. The tests therefore offer empty or faulty art
 * afterwards and look at which one comes out.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/AssetLoader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "game/core/GameSettings.h"
#include "game/modes/MaskLevelManager.h"
#include "game/services/Services.h"
#include "scenes/MegaGalleryArt.h"
#include "scenes/SceneRegistry.h"
#include "scenes/templates/LevelTable.h"
#include "scenes/templates/MaskLevelTemplate.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

TEST(StartupPreparationTest, TheLoadingScreenHasTheLevelScreensArtMadeAndKeptBeforeAnyLevelScreen) {
    const std::string assets = TRACETINT_SOURCE_ASSETS;
    Application::SetStreamingAssetsPath(assets);
    game::GameSettings::Load(assets + "/settings.json");
    game::Services::InstallLocal({assets + "/remote_config.json", game::LocalAdMode::Fill});
    testsupport::TestWorld tw;
    scenes::RegisterScenes(tw.world.scenes());
    // Makes loading repeatable, so a fixed number of frames is enough for the loading screen's
    // work.
    AssetLoader::Current().SetDeterministic(true);
    tw.world.scenes().RequestLoad("Loading");
    tw.world.LoadPendingScene();
    LogCapture log;
    tw.Frames(2);
    // The message is evaluated only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
    // What was made meanwhile stays: nothing later replaces it, and nothing later is logged for it.
    scenes::KeepLevelThumbnails("main", true, {});
    scenes::KeepLevelThumbnails("mask", true, {});
    scenes::KeepLevelThumbnails("flag", false, {});
    // Had the loading screen kept nothing, these empty sets would be the first ones and the sizes
    // below would be 0.
    EXPECT_EQ(scenes::LevelThumbnails("main").size(), 41u);
    EXPECT_EQ(scenes::LevelThumbnails("mask").size(), 13u);
    EXPECT_EQ(scenes::UncolouredThumbnails("flag").size(), 16u);
    scenes::KeepMegaPictures({});
    EXPECT_EQ(scenes::MegaPictures().size(), 4u);
    // An empty picture with a fault: if it were taken, the level below would have no manager and
    // the fault would be logged.
    scenes::KeepMaskLevelArt("balloon", {nullptr, "the stored level's picture was not kept"});
    const std::vector<Template> levels = scenes::MaskLevelTable();
    ASSERT_EQ(levels.front().name(), "balloon");
    GameObject* level = Instantiate(levels.front());
    ASSERT_NE(level, nullptr);
    EXPECT_NE(level->GetComponent<game::MaskLevelManager>(), nullptr);
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

TEST(StartupPreparationTest, TheFirstThumbnailsKeptWinAndOnlyTheirFaultsAreLogged) {
    testsupport::TestWorld tw;
    Application::SetStreamingAssetsPath(TRACETINT_SOURCE_ASSETS);
    LogCapture log;
    // Two thumbnails here against one in the next call, so the size shows which set was kept.
    scenes::KeepLevelThumbnails("drawn elsewhere", true, {{nullptr, nullptr}, {"first fault"}});
    scenes::KeepLevelThumbnails("drawn elsewhere", true, {{nullptr}, {"second fault"}});
    // A table that tables.json does not have: drawing it here would log that.
    EXPECT_EQ(scenes::LevelThumbnails("drawn elsewhere").size(), 2u);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"first fault"});
}

TEST(StartupPreparationTest, AMaskLevelPictureDrawnAheadServesOneLevelAndItsFaultsAreNamedThen) {
    testsupport::TestWorld tw;
    Application::SetStreamingAssetsPath(TRACETINT_SOURCE_ASSETS);
    const scenes::MaskLevelArt made = scenes::RasterizeMaskLevel("nowhere", "/nonexistent/nowhere.json");
    EXPECT_EQ(made.art, nullptr);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the reason open.
    EXPECT_EQ(made.fault.rfind("Mask level \"nowhere\" does not load: ", 0), 0u) << made.fault;
    const std::vector<Template> levels = scenes::MaskLevelTable();
    const Template& last = levels.back();
    LogCapture log;
    scenes::KeepMaskLevelArt(last.name(), made);
    // Keeping a fault is silent; it is logged when a level is made from it.
    EXPECT_TRUE(log.errors().empty());
    GameObject* held = Instantiate(last);
    ASSERT_NE(held, nullptr);
    // A picture that failed still gives an object, only without a level manager.
    EXPECT_EQ(held->GetComponent<game::MaskLevelManager>(), nullptr);
    EXPECT_EQ(log.errors(), std::vector<std::string>{made.fault});
    // Taken once: the next level draws its picture itself, from the assets.
    GameObject* drawn = Instantiate(last);
    ASSERT_NE(drawn, nullptr);
    EXPECT_NE(drawn->GetComponent<game::MaskLevelManager>(), nullptr);
}

}  // namespace

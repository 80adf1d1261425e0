/*
 * Builds mask levels from the shipped pictures and checks them at three depths: the object tree
 * the template makes, the stamp painting of each group, and the whole GameMask scene. The painting
 * tests build a level, hand it to PaintOnly so that just the stamp painter runs, drag the pointer
 * until the group's count is reached and then measure how much of the group's collider is covered.
 * The scene tests go through GameMaskSceneTest, where preferences must be written before Load. The
 * assets path, input and preferences are shared static state, so a test sets what it needs before
 * it builds anything.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "content/PictureParser.h"
#include "content/PictureRasterizer.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Collider2D.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "game/core/Preferences.h"
#include "game/core/Static.h"
#include "game/level/DrawArea.h"
#include "game/level/Marker.h"
#include "game/level/UnloadedPictureNotice.h"
#include "game/modes/MaskLevelManager.h"
#include "game/modes/MaskPaint.h"
#include "game/modes/MaskPaintItem.h"
#include "game/modes/MaskPaintManager.h"
#include "game/modes/MaskSprite.h"
#include "game/modes/MaskUIManager.h"
#include "game/services/RemoteConfigManager.h"
#include "game/ui/RateUsPanel.h"
#include "scenes/SceneRegistry.h"
#include "scenes/StampSweep.h"
#include "scenes/templates/LevelKit.h"
#include "scenes/templates/LevelTable.h"
#include "scenes/templates/MaskLevelTemplate.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

std::shared_ptr<const content::PictureArt> Rasterised(const std::string& name) {
    // The path comes from the compile-time assets folder, so a test can call this without setting
    // the streaming assets path first.
    auto picture =
        content::PictureParser::Load(std::string(TRACETINT_SOURCE_ASSETS) + "/pictures/" + name + ".json");
    EXPECT_TRUE(picture.ok()) << name;
    return std::make_shared<const content::PictureArt>(
        content::PictureRasterizer().Rasterize(*picture.value));
}

TEST(MaskLevelTemplateTest, BuildsStrokesAndAThreeLayerItemPerRegion) {
    testsupport::TestWorld tw;
    auto art = Rasterised("apple");
    // Capture has to begin before Instantiate, because the line counted below is logged while the
    // level is being built.
    LogCapture log;
    GameObject* level = Instantiate(scenes::MaskLevelTemplate(art));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(log.Count("Level object \"apple\""), 1);
    auto* manager = level->GetComponent<game::MaskLevelManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->strokes.size(), art->strokes.size());
    EXPECT_EQ(manager->markers.size(), art->strokes.size());
    EXPECT_EQ(manager->lines.size(), art->strokes.size());
    ASSERT_TRUE(manager->paintController);
    const game::MaskPaintManager& paint = *manager->paintController;
    // The painting object starts inactive while the strokes are drawn, which is why PaintOnly has
    // to activate it by hand.
    EXPECT_FALSE(paint.gameObject().activeSelf());
    ASSERT_EQ(paint.cardHolders.size(), art->groups.size());
    EXPECT_EQ(paint.colorHolders.size(), art->groups.size());
    // The painter follows the first stroke marker's transform, so markers[0] must exist for as
    // long as the painter does.
    EXPECT_EQ(paint.pointer.get(), &manager->markers[0]->transform());
    for (std::size_t g = 0; g < art->groups.size(); ++g) {
        const game::CardHolderMask& group = paint.cardHolders[g];
        ASSERT_EQ(group.items.size(), art->groups[g].regions.size());
        EXPECT_TRUE(group.boundingCollider);
        // The bound is strict: a group is confirmed once its count of laid stamps reaches
        // checkCount, so with a pool of 40 stamps a checkCount of 39 passes and 40 fails.
        EXPECT_LT(group.checkCount, static_cast<int>(paint.maskPaint->maskPool.size()))
            << "every group can be confirmed";
        for (const auto& item : group.items) {
            EXPECT_TRUE(item->front && item->back && item->final);
            // Just the back layer reacts to the stamps and shows where they lie. The front and
            // final layers ignore masks, so a stamp passing over them changes nothing.
            EXPECT_EQ(item->back->maskInteraction(), SpriteMaskInteraction::VisibleInsideMask);
            EXPECT_EQ(item->front->maskInteraction(), SpriteMaskInteraction::None);
            EXPECT_EQ(item->final->maskInteraction(), SpriteMaskInteraction::None);
            auto* hint = item->GetComponent<game::DrawArea>();
            ASSERT_NE(hint, nullptr);
            // The hint is instantiated as a child of the region, so an offset left in its prefab
            // would show up as a difference between the two world positions.
            GameObject* shown = Instantiate(hint->spriteObject, &item->transform());
            EXPECT_EQ(shown->transform().position(), item->transform().position())
                << "the hint lies on its region";
            Destroy(*shown);
        }
    }
    // The whole pool is built in advance and lies inactive until the painter lays a stamp.
    for (const auto& stamp : paint.maskPaint->maskPool) {
        EXPECT_FALSE(stamp->activeSelf());
        auto* grow = stamp->GetComponent<game::MaskSprite>();
        ASSERT_NE(grow, nullptr);
        ASSERT_TRUE(grow->mask);
        EXPECT_NE(grow->mask->gameObject().GetComponent<SpriteMask>(), nullptr);
        EXPECT_LT(grow->start, grow->final) << "a stamp grows";
    }
}

// Only the stamp painter of the level runs: no stroke is drawn and no group is started.
game::MaskPaintManager& PaintOnly(GameObject& level) {
    auto& manager = *level.GetComponent<game::MaskLevelManager>();
    manager.SetEnabled(false);
    // The painter's pointer is the transform of markers[0]. Deactivating the marker object keeps
    // that transform in place, so the pointer stays valid.
    for (const auto& marker : manager.markers)
        marker->gameObject().SetActive(false);
    auto& paint = *manager.paintController;
    // The component is disabled before its object is activated. In the other order the manager
    // would be enabled on an active object for a moment and could start a group.
    paint.SetEnabled(false);
    paint.gameObject().SetActive(true);
    return paint;
}

// Ties checkCount to what the player sees: for each group of each mask picture, sweeping just
// until the count is reached must already cover at least 90 percent of the group's area.
TEST(MaskLevelTemplateTest, ReachingTheCheckCountMeansTheGroupLooksColoured) {
    testsupport::TestWorld tw;
    Application::SetStreamingAssetsPath(TRACETINT_SOURCE_ASSETS);
    game::Static::isMarkerAllowed = true;
    for (const std::string& name : scenes::PictureNames("mask")) {
        GameObject* level = Instantiate(scenes::MaskLevelTemplate(Rasterised(name)));
        auto& paint = PaintOnly(*level);
        for (std::size_t g = 0; g < paint.cardHolders.size(); ++g) {
            const Collider2D& area = *paint.cardHolders[g].boundingCollider;
            testsupport::SweepToCheckCount(tw, *paint.maskPaint, area, paint.cardHolders[g].checkCount);
            // The bounds are a plain rectangle around the collider. The predicate keeps only the
            // points inside the collider itself, so empty corners do not lower the share.
            const float coverage = testsupport::StampCoverage(
                *paint.maskPaint, area.bounds(), [&area](Vector2 p) { return area.OverlapPoint(p); });
            EXPECT_GE(coverage, 0.9f) << name << " group " << g;
            // Coverage alone could pass even if the sweep ended early, so the count is checked as
            // well.
            EXPECT_GE(paint.maskPaint->maskCounter, paint.cardHolders[g].checkCount)
                << name << " group " << g;
        }
        Destroy(*level);
        // A frame after Destroy lets the removal finish before the next picture is built.
        tw.Frames(1);
    }
    // Input is static, so the pointer state left by the sweeps would otherwise carry over into the
    // next test.
    Input::Reset();
}

// Covers the worst way to earn the tick: all the counted stamps pile up on one spot, and the
// stamps still in the pool must be enough to colour the whole group afterwards.
TEST(MaskLevelTemplateTest, AGroupRubbedInOneSpotUntilTheTickCanStillBeColouredWhole) {
    testsupport::TestWorld tw;
    Application::SetStreamingAssetsPath(TRACETINT_SOURCE_ASSETS);
    game::Static::isMarkerAllowed = true;
    for (const std::string& name : scenes::PictureNames("mask")) {
        GameObject* level = Instantiate(scenes::MaskLevelTemplate(Rasterised(name)));
        auto& paint = PaintOnly(*level);
        game::MaskPaint& stamps = *paint.maskPaint;
        for (std::size_t g = 0; g < paint.cardHolders.size(); ++g) {
            const game::CardHolderMask& group = paint.cardHolders[g];
            // One painter serves all groups of the level. Without the reset, the previous group's
            // count could end the rub before it began.
            stamps.ResetPool();
            // Back and forth over one spot, each move just long enough to lay a stamp.
            const Vector2 spot =
                group.boundingCollider->ClosestPoint(Vector2(group.items[0]->transform().position()));
            const Vector2 step{stamps.maskDistance * 1.2f, 0.0f};
            std::vector<Vector2> rub;
            // The list is a budget, not a target. With a checkCount of 5 it holds 20 points,
            // alternating between spot and spot plus step, and the condition passed to StampDrag
            // ends the drag as soon as the count is reached.
            for (int i = 0; i < 4 * group.checkCount; ++i)
                rub.push_back(i % 2 == 0 ? spot : spot + step);
            testsupport::StampDrag(tw, testsupport::StampPointer(stamps), rub,
                                   [&] { return stamps.maskCounter >= group.checkCount; });
            ASSERT_GE(stamps.maskCounter, group.checkCount) << name << " group " << g << ": the tick shows";
            const Collider2D& area = *group.boundingCollider;
            // The limit is now the whole pool, and nothing here resets it after the rub. With 40
            // stamps and 25 spent on the spot, 15 would be left to colour the rest.
            testsupport::SweepUntil(tw, stamps, area, static_cast<int>(stamps.maskPool.size()));
            EXPECT_GE(testsupport::StampCoverage(stamps, area.bounds(),
                                                 [&area](Vector2 p) { return area.OverlapPoint(p); }),
                      0.9f)
                << name << " group " << g;
        }
        Destroy(*level);
        tw.Frames(1);
    }
    Input::Reset();
}

TEST(MaskLevelTemplateTest, TheMaskTableBuildsItsPicturesAndNamesOneThatDoesNotLoad) {
    testsupport::TestWorld tw;
    // The path must be set before the table is asked for, since the pictures are found through it.
    Application::SetStreamingAssetsPath(TRACETINT_SOURCE_ASSETS);
    std::vector<Template> levels = scenes::MaskLevelTable();
    ASSERT_EQ(levels.size(), 13u);
    EXPECT_EQ(levels.front().name(), "balloon");
    LogCapture log;
    // Only the first template is instantiated; the others are covered by the count above.
    GameObject* first = Instantiate(levels.front());
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->GetComponent<game::MaskLevelManager>(), nullptr);
    EXPECT_EQ(log.Count("Level object \"balloon\""), 1);
}

// A long run through the mask levels must not hold every picture's art.
TEST(MaskLevelTemplateTest, ALevelsArtGoesWithTheLevel) {
    testsupport::TestWorld tw;
    Application::SetStreamingAssetsPath(TRACETINT_SOURCE_ASSETS);
    // The table stays alive until the end of the test, so the sprites can expire only if the
    // templates do not hold on to the art either.
    std::vector<Template> levels = scenes::MaskLevelTable();
    GameObject* level = Instantiate(levels.front());
    ASSERT_NE(level, nullptr);
    // The picture's own sprites, not the markers' skins and the kit that every level shares.
    const scenes::LevelKit& kit = scenes::LevelKit::Get();
    // Shared sprites are matched by address. They outlive the level, so counting them as its own
    // would make the test fail.
    std::set<const Sprite*> shared = {kit.nibLeft.get(), kit.nibRight.get(), kit.nibMid.get(),
                                      kit.cross.get(),   kit.dot.get(),      kit.swatch.get()};
    for (const SpritePtr& praise : kit.praise)
        shared.insert(praise.get());
    // Weak pointers are needed here, because a shared pointer would itself keep the sprite alive.
    std::vector<std::weak_ptr<Sprite>> sprites;
    // The argument true includes inactive objects; without it the hidden painting layers would be
    // missed.
    for (SpriteRenderer* renderer : level->GetComponentsInChildren<SpriteRenderer>(true))
        if (renderer->sprite() && !renderer->GetComponentInParent<game::Marker>() &&
            !shared.contains(renderer->sprite().get()))
            sprites.push_back(renderer->sprite());
    // all_of is true for an empty list, so without this check the test could pass having looked at
    // nothing.
    ASSERT_FALSE(sprites.empty());
    Destroy(*level);
    tw.Frames(1);
    EXPECT_TRUE(
        std::all_of(sprites.begin(), sprites.end(), [](const auto& sprite) { return sprite.expired(); }));
}

// Opens the scenes from the shipped assets in a world with empty in-memory preferences. The world
// member is constructed before the constructor body runs, so the scenes can be registered with it
// there.
struct GameMaskSceneTest : ::testing::Test {
    GameMaskSceneTest() {
        Application::SetStreamingAssetsPath(TRACETINT_SOURCE_ASSETS);
        scenes::RegisterScenes(tw.world.scenes());
    }
    // Requests the scene and loads it at once, without stepping a frame, so callers step the world
    // before they look at the screen. A second call loads the scene afresh.
    void Load() {
        tw.world.scenes().RequestLoad("GameMask");
        tw.world.LoadPendingScene();
    }
    testsupport::TestWorld tw;
};

TEST_F(GameMaskSceneTest, TheScreenShowsTheLevelItsNumberAndPicture) {
    // The stored level is a zero-based index, while the level number is the text shown to the
    // player. Index 2 gives the third picture, apple, and the third thumbnail.
    game::Preferences::SetLevel(2);
    game::Preferences::SetLevelNumber(3);
    Load();
    tw.Frames(2);
    ASSERT_TRUE(game::MaskUIManager::instance);
    game::MaskUIManager& ui = *game::MaskUIManager::instance;
    EXPECT_TRUE(game::Static::IsMaskLevel());
    EXPECT_EQ(ui.levelCount, 13);
    ASSERT_TRUE(ui.levelManager);
    EXPECT_EQ(ui.levelManager->gameObject().name(), "Level apple");
    ASSERT_TRUE(ui.levelNumberText);
    EXPECT_EQ(ui.levelNumberText->text(), "关卡 3");
    EXPECT_EQ(ui.levelImage->sprite(), scenes::LevelThumbnails("mask")[2]);
    ASSERT_TRUE(ui.flagPopup);
    EXPECT_FALSE(ui.flagPopup->activeSelf());
    // Each entry points at the reference rather than at its object, so an unset link is reported
    // by name before it is followed.
    const std::pair<const Ref<GameObject>*, const char*> links[] = {{&ui.tickBtn, "Tick"},
                                                                    {&ui.ColorResetbtn, "Colour Reset"},
                                                                    {&ui.completePanel, "Complete Panel"},
                                                                    {&ui.loadingPanel, "Loading Panel"},
                                                                    {&ui.holdTextObject, "Hold To Draw"}};
    for (auto [link, name] : links) {
        ASSERT_TRUE(*link) << name;
        EXPECT_EQ((*link)->name(), name);
    }
    ASSERT_TRUE(ui.rateUsPanel);
    EXPECT_EQ(ui.rateUsPanel.get(), game::RateUsPanel::inst.get());
}

TEST_F(GameMaskSceneTest, TheFlagInvitationOnTheFifthLevelClosesForGood) {
    GameObject::Create("Remote").AddComponent<game::RemoteConfigManager>();
    game::RemoteConfigManager::useFlagPopup = true;
    // Index 4 is the fifth level.
    game::Preferences::SetLevel(4);
    Load();
    tw.Frames(2);
    game::MaskUIManager& ui = *game::MaskUIManager::instance;
    ASSERT_TRUE(ui.flagPopup->activeSelf());
    // The invitation is recorded as soon as it is shown, before the player closes it.
    EXPECT_EQ(game::Preferences::FlagPopup(), 1);
    auto* close = ui.flagPopup->GetComponentInChildren<engine::Button>();
    ASSERT_NE(close, nullptr);
    close->onClick.Invoke();
    EXPECT_FALSE(ui.flagPopup->activeSelf());
    // Loading the same level again shows that the stored mark, not the level index, keeps the
    // popup away. The instance is read anew below because ui refers to the earlier scene.
    Load();
    tw.Frames(2);
    EXPECT_FALSE(game::MaskUIManager::instance->flagPopup->activeSelf());
}

// A mask level whose picture does not load is told on screen, and its button moves on as a skip would.
TEST_F(GameMaskSceneTest, APictureThatDoesNotLoadIsToldAndOffersTheNextLevel) {
    namespace fs = std::filesystem;
    // The test works on its own copy of the assets, since it overwrites the table. The process id
    // keeps parallel runs apart, and the first remove_all clears a leftover folder of the same
    // name.
    const fs::path assets = fs::temp_directory_path() / ("tt-mask-assets-" + std::to_string(::getpid()));
    fs::remove_all(assets);
    fs::copy(TRACETINT_SOURCE_ASSETS, assets, fs::copy_options::recursive);
    // The JSON stops after a key, so parsing fails. Each temporary stream closes at the end of its
    // statement, so both files are complete before the scene loads.
    std::ofstream(assets / "pictures" / "unreadable.json") << "{\"size\": ";
    std::ofstream(assets / "tables.json") << R"({"mask": ["unreadable", "balloon"], "main": ["apple"]})";
    // Replaces the path set by the fixture, and must come before Load.
    Application::SetStreamingAssetsPath(assets.string());
    game::Preferences::SetLevel(0);
    game::Preferences::SetLevelNumber(1);
    Load();
    tw.Frames(2);
    std::vector<Button*> next;
    for (Button* button : FindObjectsOfType<Button>())
        if (button->gameObject().name() == game::UnloadedPictureNotice::kNextButtonName &&
            button->IsInteractable())
            next.push_back(button);
    // Exactly one usable button may be offered; hidden or disabled ones were filtered out above.
    ASSERT_EQ(next.size(), 1u);
    next[0]->onClick.Invoke();
    // Both values move on by one: the index from 0 to 1, which is balloon in the table written
    // above, and the shown number from 1 to 2.
    EXPECT_EQ(game::Preferences::Level(), 1);
    EXPECT_EQ(game::Preferences::LevelNumber(), 2);
    fs::remove_all(assets);
}

}  // namespace

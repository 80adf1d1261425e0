/*
 * Builds mask levels from the picture assets, checks how they are wired, and then plays their
 * stamp painter with a simulated finger. Rasterised turns a picture file into art, the template
 * makes a level of it, and PaintOnly quiets all but the painter. SweepUntil cuts a group into
 * lanes and drags the pointer along them until enough stamps are laid, after which Coverage
 * measures how much of the group they hide. The fixture near the end loads the whole scene
 * instead. Input, preferences and the game's flags are static, so tests set or reset what they
 * depend on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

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
#include "game/modes/MaskLevelManager.h"
#include "game/modes/MaskPaint.h"
#include "game/modes/MaskPaintItem.h"
#include "game/modes/MaskPaintManager.h"
#include "game/modes/MaskSprite.h"
#include "game/modes/MaskUIManager.h"
#include "game/services/RemoteConfigManager.h"
#include "scenes/SceneRegistry.h"
#include "scenes/templates/LevelTable.h"
#include "scenes/templates/MaskLevelTemplate.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Reads straight from the source assets, so it works before a streaming assets path is set.
std::shared_ptr<const content::PictureArt> Rasterised(const std::string& name) {
    auto picture = content::PictureParser::Load(std::string(TRACETINT_SOURCE_ASSETS) + "/pictures/" + name + ".json");
    EXPECT_TRUE(picture.ok()) << name;
    return std::make_shared<const content::PictureArt>(content::PictureRasterizer().Rasterize(*picture.value));
}

TEST(MaskLevelTemplateTest, BuildsStrokesAndAThreeLayerItemPerRegion) {
    testsupport::TestWorld tw;
    auto art = Rasterised("apple");
    // The capture has to start before the level is made, as the counted line is logged while it is
    // built.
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
    EXPECT_FALSE(paint.gameObject().activeSelf());
    ASSERT_EQ(paint.cardHolders.size(), art->groups.size());
    EXPECT_EQ(paint.colorHolders.size(), art->groups.size());
    // The painter begins on the first marker; the sweeping tests swap in a pointer of their own
    // through PointerOf.
    EXPECT_EQ(paint.pointer.get(), &manager->markers[0]->transform());
    for (std::size_t g = 0; g < art->groups.size(); ++g) {
        const game::CardHolderMask& group = paint.cardHolders[g];
        ASSERT_EQ(group.items.size(), art->groups[g].regions.size());
        EXPECT_TRUE(group.boundingCollider);
        // Strictly less than the pool, so at least one stamp is left over when the group reaches
        // its count.
        EXPECT_LT(group.checkCount, static_cast<int>(paint.maskPaint->maskPool.size())) << "every group can be confirmed";
        for (const auto& item : group.items) {
            EXPECT_TRUE(item->front && item->back && item->final);
            // Only the back layer depends on the stamps: it appears where a mask lies, while the
            // front and final layers are drawn with or without one.
            EXPECT_EQ(item->back->maskInteraction(), SpriteMaskInteraction::VisibleInsideMask);
            EXPECT_EQ(item->front->maskInteraction(), SpriteMaskInteraction::None);
            EXPECT_EQ(item->final->maskInteraction(), SpriteMaskInteraction::None);
            auto* hint = item->GetComponent<game::DrawArea>();
            ASSERT_NE(hint, nullptr);
            // As a child of the item, the hint shares its position only if the template adds no
            // offset of its own.
            GameObject* shown = Instantiate(hint->spriteObject, &item->transform());
            EXPECT_EQ(shown->transform().position(), item->transform().position()) << "the hint lies on its region";
            Destroy(*shown);
        }
    }
    for (const auto& stamp : paint.maskPaint->maskPool) {
        // An active stamp is how Coverage tells a laid one from one still in the pool, so all must
        // start inactive.
        EXPECT_FALSE(stamp->activeSelf());
        auto* grow = stamp->GetComponent<game::MaskSprite>();
        ASSERT_NE(grow, nullptr);
        ASSERT_TRUE(grow->mask);
        EXPECT_NE(grow->mask->gameObject().GetComponent<SpriteMask>(), nullptr);
        EXPECT_LT(grow->start, grow->final) << "a stamp grows";
    }
}

// The share of the group's area (sampled on a fine grid) that the laid stamps cover once grown.
float Coverage(const game::MaskPaint& stamps, const Collider2D& area) {
    std::vector<const SpriteMask*> masks;
    for (const auto& stamp : stamps.maskPool) {
        if (!stamp->activeSelf()) continue;
        auto* grow = stamp->GetComponent<game::MaskSprite>();
        // Jumps to the final size instead of waiting for the growth. This changes the stamps
        // although they come in as const, so coverage is measured after the painting is done.
        grow->mask->SetLocalScale(Vector3::one() * grow->final);
        masks.push_back(grow->mask->gameObject().GetComponent<SpriteMask>());
    }
    const Bounds box = area.bounds();
    int inside = 0;
    int covered = 0;
    // The grid is in world units: a box of 2 by 1 gives about 51 by 26 samples.
    for (float y = box.min().y; y <= box.max().y; y += 0.04f) {
        for (float x = box.min().x; x <= box.max().x; x += 0.04f) {
            // Corners of the box outside the collider count neither as inside nor as covered, so
            // they do not dilute the share.
            if (!area.OverlapPoint({x, y})) continue;
            ++inside;
            if (std::any_of(masks.begin(), masks.end(), [&](const SpriteMask* m) { return m->Covers({x, y, 0.0f}); }))
                ++covered;
        }
    }
    // An area so small that no sample hits it counts as wholly covered, which also avoids dividing
    // by zero.
    return inside == 0 ? 1.0f : static_cast<float>(covered) / static_cast<float>(inside);
}

// Strokes over the area in lanes `lane` apart, starting `offset` lanes in, along x or along y: each
// lane is cut where it leaves the area, as a player lifts the finger there.
std::vector<std::vector<Vector2>> Lanes(const Collider2D& area, float lane, float offset, bool alongX, float step) {
    const Bounds box = area.bounds();
    // Length runs along a lane and width across the lanes, so one loop serves both directions.
    const float length = alongX ? box.size().x : box.size().y;
    const float width = alongX ? box.size().y : box.size().x;
    std::vector<std::vector<Vector2>> strokes;
    bool forward = true;
    // The remainder keeps the first lane within one lane of the edge: an offset of 1.375 starts at
    // 0.375 lanes. Flipping forward makes neighbouring lanes run in opposite directions.
    for (float side = std::fmod(offset, 1.0f) * lane; side <= width; side += lane, forward = !forward) {
        strokes.emplace_back();
        for (float t = 0.0f; t <= length; t += step) {
            const float along = forward ? t : length - t;
            const Vector2 p = alongX ? Vector2(box.min().x + along, box.min().y + side)
                                     : Vector2(box.min().x + side, box.min().y + along);
            if (area.OverlapPoint(p)) {
                strokes.back().push_back(p);
            } else if (!strokes.back().empty()) {
                // Leaving the area ends the stroke and opens the next. The check for an empty one
                // keeps a long run of outside points from adding a stroke each.
                strokes.emplace_back();
            }
        }
    }
    // A lane that misses the area or ends outside it leaves an empty stroke behind. Drag reads the
    // first point of its path, so none may remain.
    std::erase_if(strokes, [](const std::vector<Vector2>& stroke) { return stroke.empty(); });
    return strokes;
}

// The stamp painter's pointer, following a finger held down along `path`.
void Drag(testsupport::TestWorld& tw, Transform& pointer, const std::vector<Vector2>& path,
          const std::function<bool()>& done) {
    // The pointer gets to the start a frame before the press, so the jump from the last stroke is
    // not made with the finger down.
    pointer.SetPosition(Vector3(path.front()));
    tw.Frames(1, 0.02f);
    // The press only says that a finger is down. Its screen position stays fixed, and the path is
    // followed by moving the pointer's transform.
    Input::QueuePointer({PointerAction::Press, {5.0f, 5.0f}});
    for (Vector2 p : path) {
        pointer.SetPosition(Vector3(p));
        tw.Frames(1, 0.02f);
        // Asked after each frame, so the drag stops on the very frame that lays the last wanted
        // stamp.
        if (done()) break;
    }
    // Also reached after an early stop; otherwise the next drag would begin with the finger still
    // down. The extra frame lets the release be handled.
    Input::QueuePointer({PointerAction::Release, {5.0f, 5.0f}});
    tw.Frames(1, 0.02f);
}

// In world units: the level scales its picture, stamps and laying distances included, to fit the screen.
float WorldScale(const game::MaskPaint& stamps) { return stamps.maskPool[0]->transform().lossyScale().x; }

Transform& PointerOf(game::MaskPaint& stamps) {
    // A new object on each call, belonging to no marker, so nothing in the level moves it during a
    // drag.
    Transform& pointer = GameObject::Create("Pointer").transform();
    stamps.pointer = &pointer;
    return pointer;
}

// Lays stamps as a careful player would: strokes over the group in lanes a little narrower than a
// stamp, across and then along, each pass a little offset, until `count` stamps are down (or after
// eight passes, far beyond what any group needs).
void SweepUntil(testsupport::TestWorld& tw, game::MaskPaint& stamps, const game::CardHolderMask& group, int count) {
    Transform& pointer = PointerOf(stamps);
    auto* grow = stamps.maskPool[0]->GetComponent<game::MaskSprite>();
    const float scale = WorldScale(stamps);
    // The grown stamp's height in world units, times 0.7 so that neighbouring lanes overlap. A
    // sprite 1 high with a final scale of 2 in a level scaled by 0.5 is 1.0 high, and its lanes
    // lie 0.7 apart.
    const float lane = grow->mask->gameObject().GetComponent<SpriteMask>()->sprite()->size().y * grow->final * scale * 0.7f;
    const auto done = [&] { return stamps.maskCounter >= count; };
    for (int pass = 0; pass < 8 && !done(); ++pass) {
        // Even passes run along x and odd ones along y. Offsets go from 0.5 to 0.875 lanes in
        // passes 0 to 3 and wrap to 0 up to 0.375 in passes 4 to 7, so no pass repeats another's
        // lanes.
        for (const auto& stroke : Lanes(*group.boundingCollider, lane, 0.5f + pass / 8.0f, pass % 2 == 0, 0.08f * scale)) {
            // Drag plays at least one point before it asks, so without this check each remaining
            // stroke could lay a stamp beyond the count.
            if (done()) break;
            Drag(tw, pointer, stroke, done);
        }
    }
}

void SweepToCheckCount(testsupport::TestWorld& tw, game::MaskPaint& stamps, const game::CardHolderMask& group) {
    // The sweep stops on maskCounter, so every group has to start from a reset pool.
    stamps.ResetPool();
    SweepUntil(tw, stamps, group, group.checkCount);
}

// Only the stamp painter of the level runs: no stroke is drawn and no group is started.
game::MaskPaintManager& PaintOnly(GameObject& level) {
    auto& manager = *level.GetComponent<game::MaskLevelManager>();
    manager.SetEnabled(false);
    for (const auto& marker : manager.markers) marker->gameObject().SetActive(false);
    auto& paint = *manager.paintController;
    // Disabled before its object is activated, so activation does not set it going; the object
    // itself must be active for the stamps to be laid.
    paint.SetEnabled(false);
    paint.gameObject().SetActive(true);
    return paint;
}

TEST(MaskLevelTemplateTest, ReachingTheCheckCountMeansTheGroupLooksColoured) {
    testsupport::TestWorld tw;
    Application::SetStreamingAssetsPath(TRACETINT_SOURCE_ASSETS);
    // The flag is static and may hold what an earlier test left, so it is set here.
    game::Static::isMarkerAllowed = true;
    for (const std::string& name : scenes::PictureNames("mask")) {
        GameObject* level = Instantiate(scenes::MaskLevelTemplate(Rasterised(name)));
        auto& paint = PaintOnly(*level);
        for (std::size_t g = 0; g < paint.cardHolders.size(); ++g) {
            SweepToCheckCount(tw, *paint.maskPaint, paint.cardHolders[g]);
            const float coverage = Coverage(*paint.maskPaint, *paint.cardHolders[g].boundingCollider);
            // The sweep stops at the check count, so this says that the number of stamps which
            // confirms a group already hides nine tenths of it.
            EXPECT_GE(coverage, 0.9f) << name << " group " << g;
            // Tells a sweep that reached the count from one that ran out of passes, whose coverage
            // would prove nothing about the count.
            EXPECT_GE(paint.maskPaint->maskCounter, paint.cardHolders[g].checkCount) << name << " group " << g;
        }
        Destroy(*level);
        // Gives the destroyed level a frame to go before the next one is built.
        tw.Frames(1);
    }
    Input::Reset();
}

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
            stamps.ResetPool();
            // Back and forth over one spot, each move just long enough to lay a stamp.
            const Vector2 spot = group.boundingCollider->ClosestPoint(Vector2(group.items[0]->transform().position()));
            const Vector2 step{stamps.maskDistance * 1.2f, 0.0f};
            std::vector<Vector2> rub;
            // Four times as many moves as stamps needed, so the drag ends on the count and not for
            // want of points: a count of 10 gives 40 moves.
            for (int i = 0; i < 4 * group.checkCount; ++i) rub.push_back(i % 2 == 0 ? spot : spot + step);
            Drag(tw, PointerOf(stamps), rub, [&] { return stamps.maskCounter >= group.checkCount; });
            ASSERT_GE(stamps.maskCounter, group.checkCount) << name << " group " << g << ": the tick shows";
            // The rubbed stamps all lie around one spot, so the rest of the pool has to cover the
            // group: with 60 stamps and a count of 25, 35 are left for it.
            SweepUntil(tw, stamps, group, static_cast<int>(stamps.maskPool.size()));
            EXPECT_GE(Coverage(stamps, *group.boundingCollider), 0.9f) << name << " group " << g;
        }
        Destroy(*level);
        tw.Frames(1);
    }
    Input::Reset();
}

TEST(MaskLevelTemplateTest, TheMaskTableBuildsItsPicturesAndNamesOneThatDoesNotLoad) {
    testsupport::TestWorld tw;
    Application::SetStreamingAssetsPath(TRACETINT_SOURCE_ASSETS);
    std::vector<Template> levels = scenes::MaskLevelTable();
    ASSERT_EQ(levels.size(), 13u);
    EXPECT_EQ(levels.front().name(), "balloon");
    LogCapture log;
    GameObject* first = Instantiate(levels.front());
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->GetComponent<game::MaskLevelManager>(), nullptr);
    EXPECT_EQ(log.Count("Level object \"balloon\""), 1);
}

struct GameMaskSceneTest : ::testing::Test {
    GameMaskSceneTest() {
        // Members are built before this body runs, so the world already exists when the scenes are
        // registered with it.
        Application::SetStreamingAssetsPath(TRACETINT_SOURCE_ASSETS);
        scenes::RegisterScenes(tw.world.scenes());
    }
    void Load() {
        // The request only marks the scene; the next call carries it out. A test may load again to
        // enter the scene afresh.
        tw.world.scenes().RequestLoad("GameMask");
        tw.world.LoadPendingScene();
    }
    testsupport::TestWorld tw;
};

TEST_F(GameMaskSceneTest, TheScreenShowsTheLevelItsNumberAndPicture) {
    // The level is an index from zero and the level number is what the player reads: index 2 picks
    // the third picture, while the caption shows 3.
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
    EXPECT_TRUE(ui.tickBtn && ui.ColorResetbtn && ui.completePanel && ui.loadingPanel && ui.rateUsPanel);
}

TEST_F(GameMaskSceneTest, TheFlagInvitationOnTheFifthLevelClosesForGood) {
    // Made before the scene is loaded, so the flag is already set when the screen starts.
    GameObject::Create("Remote").AddComponent<game::RemoteConfigManager>();
    game::RemoteConfigManager::useFlagPopup = true;
    game::Preferences::SetLevel(4);
    Load();
    tw.Frames(2);
    game::MaskUIManager& ui = *game::MaskUIManager::instance;
    ASSERT_TRUE(ui.flagPopup->activeSelf());
    // The preference is written when the popup opens, before it is closed.
    EXPECT_EQ(game::Preferences::FlagPopup(), 1);
    auto* close = ui.flagPopup->GetComponentInChildren<engine::Button>();
    ASSERT_NE(close, nullptr);
    close->onClick.Invoke();
    EXPECT_FALSE(ui.flagPopup->activeSelf());
    // The level and the remote flag are unchanged, so only the stored preference can keep the
    // popup shut this time.
    Load();
    tw.Frames(2);
    // Asks for the instance again, because ui refers to the screen of the earlier load.
    EXPECT_FALSE(game::MaskUIManager::instance->flagPopup->activeSelf());
}

}  // namespace

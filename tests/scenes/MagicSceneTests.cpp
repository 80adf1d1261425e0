/*
 * Runs the magic mode through its real scenes, from opening a picture to revealing, finishing and
 * recording it. The picture is chosen by a static index that the scene reads when it loads. Stamps
 * raise a mask counter, and once it reaches the picture's check count the tick appears, which
 * leads to the completion panel and back to the level screen. Other tests enter through the
 * gallery or the offer of the challenge mode, where a second static flag decides whether the
 * gallery opens again on return.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "StampSweep.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Collider2D.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/core/Preferences.h"
#include "game/core/Static.h"
#include "game/level/Marker.h"
#include "game/modes/ChallengeMode.h"
#include "game/modes/MagicDrag.h"
#include "game/modes/MagicGallery.h"
#include "game/modes/MagicLevel.h"
#include "game/modes/MagicManager.h"
#include "game/modes/MagicPaintItem.h"
#include "game/modes/MaskPaint.h"
#include "game/ui/UIManager.h"
#include "scenes/SceneRegistry.h"
#include "scenes/templates/LevelTable.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

struct GameMagicSceneTest : ::testing::Test {
    GameMagicSceneTest() {
        Application::SetStreamingAssetsPath(TRACETINT_SOURCE_ASSETS);
        scenes::RegisterScenes(tw.world.scenes());
    }
    // The index and the gallery flag are static and would carry over into the next test, as would
    // input that is still queued.
    ~GameMagicSceneTest() override {
        game::Static::magicLevelIndex = 0;
        game::Static::keepMagicGalleryActive = false;
        Input::Reset();
    }
    void Load(const char* scene) {
        tw.world.scenes().RequestLoad(scene);
        tw.world.LoadPendingScene();
    }
    // The index is set before the load because the scene picks its picture from it. The returned
    // manager belongs to that scene, so the reference must not be used after another load.
    game::MagicManager& Magic(int index) {
        game::Static::magicLevelIndex = index;
        Load("GameMagic");
        tw.Frames(2);
        return *game::MagicManager::instance;
    }
    testsupport::TestWorld tw;
};

// Whether the coloured picture shows something at p: its pixel there is mostly opaque.
bool Painted(const SpriteRenderer& layer, Vector2 p) {
    const Sprite& sprite = *layer.sprite();
    // Takes the transform as the middle of the sprite, so this holds for a centred pivot at scale
    // 1 without rotation.
    const Vector2 corner = Vector2(layer.transform().position()) - sprite.size() * 0.5f;
    // With 100 pixels per unit and the corner at -1, x = 0.25 becomes pixel 125. Rounding down
    // matters just outside the left edge: -0.4 becomes -1 and is rejected below, while a plain
    // cast would turn it into pixel 0.
    const int x = static_cast<int>(std::floor((p.x - corner.x) * sprite.pixelsPerUnit()));
    const int y = static_cast<int>(std::floor((p.y - corner.y) * sprite.pixelsPerUnit()));
    const Texture2D& texture = *sprite.texture();
    // Has to come before the lookup, as the pixels lie row by row in one array and a column
    // outside the picture would read from a neighbouring row.
    if (x < 0 || y < 0 || x >= texture.width() || y >= texture.height())
        return false;
    return texture.pixels()[static_cast<std::size_t>(y * texture.width() + x)].a > 127;
}

TEST_F(GameMagicSceneTest, EveryPictureIsPlacedInactiveAndTheChosenOneOpens) {
    game::MagicManager& magic = Magic(2);
    ASSERT_EQ(magic.levels.size(), scenes::PictureNames("magic").size());
    ASSERT_EQ(magic.levels.size(), 6u);
    for (std::size_t i = 0; i < magic.levels.size(); ++i) {
        ASSERT_TRUE(magic.levels[i]);
        EXPECT_EQ(magic.levels[i]->gameObject().activeSelf(), i == 2) << i;
        const game::MagicPaintItem& item = *magic.levels[i]->paintItem;
        // The front layer has its own sprite, while back and final share the coloured one. The
        // back layer shows only where stamps have been placed; the final one is unmasked and stays
        // hidden until the picture is finished.
        EXPECT_EQ(item.front->sprite(), item.frontSprite);
        EXPECT_EQ(item.back->sprite(), item.sprite);
        EXPECT_EQ(item.final->sprite(), item.sprite);
        EXPECT_NE(item.frontSprite, item.sprite);
        EXPECT_EQ(item.back->maskInteraction(), SpriteMaskInteraction::VisibleInsideMask);
        EXPECT_FALSE(item.final->gameObject().activeSelf());
        EXPECT_LE(magic.levels[i]->checkCount, static_cast<int>(magic.paint->maskPool.size()))
            << "every picture can be confirmed";
    }
    EXPECT_EQ(magic.level.get(), magic.levels[2].get());
    EXPECT_EQ(magic.levelIndex, 2);
    auto* drag = magic.marker->GetComponent<game::MagicDrag>();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->boundingCollider.get(), magic.level->boundingCollider.get())
        << "the picture bounds the marker";
    // Stamps are placed at the marker's pivot, not at the origin of the marker object.
    EXPECT_EQ(magic.paint->pointer.get(), magic.marker->pivot.get());
    EXPECT_TRUE(magic.paint->useNewMask)
        << "stamps do not depend on what the level screen left in isMarkerAllowed";
    EXPECT_FALSE(magic.tickBtn->activeSelf());
    EXPECT_FALSE(magic.completedPanel->activeSelf());
}

TEST_F(GameMagicSceneTest, ReachingTheCheckCountLeavesThePictureRevealed) {
    game::MagicManager& magic = Magic(0);
    game::MaskPaint& stamps = *magic.paint;
    // Turning off the manager and the marker keeps their own reactions out of the way while one
    // picture after another is stamped by the sweep.
    magic.SetEnabled(false);
    magic.marker->gameObject().SetActive(false);
    for (std::size_t i = 0; i < magic.levels.size(); ++i) {
        game::MagicLevel& level = *magic.levels[i];
        level.gameObject().SetActive(true);
        const Collider2D& area = *level.boundingCollider;
        testsupport::SweepToCheckCount(tw, stamps, area, level.checkCount);
        const SpriteRenderer& picture = *level.paintItem->back;
        // If Painted were false everywhere, the coverage below would have nothing to measure, so
        // one point known to be coloured is tested first.
        ASSERT_TRUE(Painted(picture, {0.0f, 0.0f})) << "the coverage is measured over the picture";
        // Passing Painted limits the measure to the coloured pixels, so transparent areas inside
        // the collider's bounds do not count. At least nine tenths must be covered by the time the
        // check count is reached.
        const float coverage = testsupport::StampCoverage(
            stamps, area.bounds(), [&picture](Vector2 p) { return Painted(picture, p); });
        EXPECT_GE(coverage, 0.9f) << level.gameObject().name();
        EXPECT_GE(stamps.maskCounter, level.checkCount) << level.gameObject().name();
        // Hidden again before the next round, so that a single picture is active during each
        // sweep.
        level.gameObject().SetActive(false);
    }
}

TEST_F(GameMagicSceneTest, TheTickFinishesThePictureWhichGlidesToItsPlace) {
    game::MagicManager& magic = Magic(1);
    game::MagicLevel& level = *magic.level;
    // Setting the counter directly tests the limit without stamping: one below the check count
    // shows no tick, and the exact count does on the next frame.
    magic.paint->maskCounter = level.checkCount - 1;
    tw.Frames(1);
    EXPECT_FALSE(magic.tickBtn->activeSelf());
    magic.paint->maskCounter = level.checkCount;
    tw.Frames(1);
    ASSERT_TRUE(magic.tickBtn->activeSelf()) << "on the frame the count is reached";
    // Once shown, the tick must no longer follow the stamps: it stays through an emptied pool and
    // two seconds of waiting.
    magic.paint->ResetPool();
    tw.Seconds(2.0f);
    ASSERT_TRUE(magic.tickBtn->activeSelf()) << "until it is pressed";
    magic.tickBtn->GetComponent<Button>()->onClick.Invoke();
    // All these changes are checked without running a frame, so the press itself swaps the layers
    // and panels. Only the move and the scaling take time.
    EXPECT_FALSE(magic.tickBtn->activeSelf());
    EXPECT_FALSE(magic.marker->gameObject().activeSelf());
    EXPECT_FALSE(magic.uiPanel->activeSelf());
    EXPECT_TRUE(magic.completedPanel->activeSelf());
    EXPECT_TRUE(level.paintItem->final->gameObject().activeSelf());
    EXPECT_FALSE(level.paintItem->front->gameObject().activeSelf());
    EXPECT_FALSE(level.paintItem->back->gameObject().activeSelf());
    // The extra tenth of a second lets the glide end before its final position and scale are
    // compared.
    tw.Seconds(game::MagicLevel::kFinalStateSeconds + 0.1f);
    EXPECT_NEAR(Vector3::Distance(level.transform().position(), level.finalPosition), 0.0f, 1e-4f);
    EXPECT_NEAR(level.transform().localScale().x, level.finalScale, 1e-4f);
    EXPECT_LT(level.finalScale, 1.0f) << "the finished picture makes room for the completion panel";
}

TEST_F(GameMagicSceneTest, BackRecordsNothingAndNextRecordsThePicture) {
    game::Preferences::SetLevel(13);
    game::MagicManager& magic = Magic(3);
    magic.BackPressed();
    tw.Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Game");
    EXPECT_EQ(game::Preferences::GetMagicLevelComplete(3), 0);

    // Going back has unloaded the first manager's scene, so the picture is opened again and a new
    // reference is taken.
    game::MagicManager& again = Magic(3);
    again.paint->maskCounter = again.level->checkCount;
    tw.Frames(1);
    again.Completed();
    again.NextPressed();
    tw.Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Game");
    EXPECT_EQ(game::Preferences::GetMagicLevelComplete(3), 1);
    // The neighbouring picture must stay unrecorded, which would reveal an index that is off by
    // one.
    EXPECT_EQ(game::Preferences::GetMagicLevelComplete(2), 0);
}

TEST_F(GameMagicSceneTest, BothLevelScreensOpenTheGalleryAndReopenItOnlyForAPictureStartedThere) {
    for (int level : {2, 13}) {
        game::Preferences::SetLevel(level);
        Load(level == 2 ? "GameMask" : "Game");
        tw.Frames(2);
        // Passing true includes inactive objects, which is needed to find the closed gallery. The
        // search after the return leaves it out, so finding a gallery there proves that it is
        // open.
        auto galleries = FindObjectsOfType<game::MagicGallery>(true);
        ASSERT_EQ(galleries.size(), 1u) << level;
        game::MagicGallery& gallery = *galleries.front();
        EXPECT_FALSE(gallery.gameObject().activeSelf());
        Button* opener = nullptr;
        for (Button* button : FindObjectsOfType<Button>())
            if (button->gameObject().name() == "Magic Gallery")
                opener = button;
        ASSERT_NE(opener, nullptr) << level;
        opener->onClick.Invoke();
        ASSERT_TRUE(gallery.gameObject().activeSelf());
        ASSERT_EQ(gallery.Btns.size(), 6u);
        for (std::size_t i = 0; i < gallery.Btns.size(); ++i) {
            EXPECT_EQ(game::Preferences::GetMagicLevelUnlock(static_cast<int>(i)), 1)
                << "every picture is open";
            EXPECT_FALSE(gallery.RewBtn[i]->activeSelf());
        }
        gallery.Btns[4]->GetComponent<Button>()->onClick.Invoke();
        tw.Frames(2);
        ASSERT_EQ(SceneManager::GetActiveScene().name, "GameMagic");
        EXPECT_EQ(game::MagicManager::instance->levelIndex, 4);
        game::MagicManager::instance->BackPressed();
        tw.Frames(2);
        auto reopened = FindObjectsOfType<game::MagicGallery>();
        EXPECT_EQ(reopened.size(), 1u) << "the gallery the picture was started from is open again";
        // The flag is cleared once it has reopened the gallery, so it works for one return and not
        // for later visits to the level screen.
        EXPECT_FALSE(game::Static::keepMagicGalleryActive);
    }
    // Opened any other way (the mode selection's offer), the picture returns to a closed gallery.
    game::MagicManager& magic = Magic(0);
    // This picture was opened through the index alone, so the gallery flag was never set for it
    // and the gallery has to stay closed.
    magic.BackPressed();
    tw.Frames(2);
    EXPECT_TRUE(FindObjectsOfType<game::MagicGallery>().empty());
}

TEST_F(GameMagicSceneTest, AnIndexWithoutAPictureOpensNoneAndSaysSo) {
    // Capturing must start before the load, since the message is written while the scene opens.
    // With six pictures the valid indices are 0 to 5, so 6 is the first one past the end.
    LogCapture log;
    game::MagicManager& magic = Magic(6);
    EXPECT_EQ(log.Count("Magic picture 6 does not exist"), 1);
    EXPECT_FALSE(magic.level);
    for (const auto& level : magic.levels)
        EXPECT_FALSE(level->gameObject().activeSelf());
    // Further frames have to run without a chosen picture, so the manager's update must cope with
    // an empty level link.
    tw.Frames(2);
    EXPECT_FALSE(magic.tickBtn->activeSelf());
}

TEST_F(GameMagicSceneTest, TheMagicOfferOpensThePictureItShows) {
    game::Preferences::SetLevel(13);
    for (int open = 0; open < 3; ++open)
        game::Preferences::SetMagicLevelUnlock(open);
    // Pictures 0 to 2 are open and mode 1 is stored, so InitMega takes the magic turn. The first
    // closed picture is 3, and the one before it, 2, is expected as the offer.
    game::Preferences::SetMode(1);
    Load("Game");
    tw.Frames(2);
    auto modes = FindObjectsOfType<game::ChallengeMode>();
    ASSERT_EQ(modes.size(), 1u);
    game::ChallengeMode& mode = *modes.front();
    mode.InitMega();
    ASSERT_TRUE(mode.magicLevelPanel->activeSelf()) << "the magic turn offers a picture";
    const std::vector<SpritePtr>& thumbnails = scenes::LevelThumbnails("magic");
    // The shown sprite is looked up by identity among the thumbnails, and its place in that list
    // is the picture's index. The same number must be opened by PlayMagicLevel, so image and
    // picture cannot drift apart.
    const auto shown = std::find(thumbnails.begin(), thumbnails.end(), mode.magicLevelImage->sprite());
    ASSERT_NE(shown, thumbnails.end());
    EXPECT_EQ(shown - thumbnails.begin(), 2) << "the picture before the first closed one";
    mode.PlayMagicLevel();
    tw.Frames(2);
    ASSERT_EQ(SceneManager::GetActiveScene().name, "GameMagic");
    EXPECT_EQ(game::MagicManager::instance->levelIndex, shown - thumbnails.begin());
    EXPECT_TRUE(game::MagicManager::instance->levels[2]->gameObject().activeSelf());
}

}  // namespace

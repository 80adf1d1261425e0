/*
 * Opens the My pictures panel over the real Game scene with thirty kept pictures and counts how
 * many thumbnails it has read. Reading must stay within kReadsPerFrame at first, cover just the
 * rows in view, and reach the rest after a drag. The pictures are stored before the scene loads
 * and frames are stepped by hand, so the counts can be checked at known moments.
 */
#include <gtest/gtest.h>

#include <string>

#include "../scenes/SceneSearch.h"
#include "PlayedScene.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "game/ui/MyPictures.h"

namespace {

namespace fs = std::filesystem;
using MyPicturesTest = apptest::PlayedScene;

constexpr int kKept = 30;

// kKept pictures listed, all showing one small image, and the level screen with My pictures open.
game::MyPictures& OpenWithKeptPictures(testsupport::TestWorld& tw, const fs::path& dataDir) {
    auto image = std::make_shared<engine::Texture2D>(40, 30);
    image->Fill({200, 80, 60, 255});
    fs::create_directories(dataDir / "pictures");
    // One file serves all thirty records, since the test counts reads and not what they show.
    EXPECT_EQ(engine::PictureCapture::backend()->WritePng(*image, (dataDir / "pictures" / "p.png").string()),
              "");
    for (int i = 0; i < kKept; ++i)
        engine::PictureStore::Add({0, "picture " + std::to_string(i), "main", i, "pictures/p.png", ""});
    engine::SceneManager::LoadScene("Game");
    tw.world.LoadPendingScene();
    tw.Frames(3);
    auto* pictures = engine::FindObjectOfType<game::MyPictures>(true);
    EXPECT_NE(pictures, nullptr);
    pictures->gameObject().SetActive(true);
    return *pictures;
}

void Drag(testsupport::TestWorld& tw, engine::Vector2 from, engine::Vector2 to) {
    engine::Input::QueuePointer({engine::PointerAction::Press, from});
    tw.Frames(1);
    for (int step = 1; step <= 10; ++step) {
        // Each point gets a frame of its own. From y 300 to 1700 the steps are 140 apart, so the
        // pointer is seen at 440, 580 and on to 1700 before the release.
        engine::Input::QueuePointer(
            {engine::PointerAction::Move, from + (to - from) * (static_cast<float>(step) / 10)});
        tw.Frames(1);
    }
    engine::Input::QueuePointer({engine::PointerAction::Release, to});
    tw.Frames(1);
}

TEST_F(MyPicturesTest, ThumbnailsAreReadAFewAFrameAndOnlyForTheRowsInView) {
    game::MyPictures& pictures = OpenWithKeptPictures(tw, dataDir);
    ASSERT_EQ(pictures.records().size(), static_cast<std::size_t>(kKept));
    EXPECT_EQ(pictures.records().front().name, "picture 29") << "newest first";
    tw.Frames(1);
    EXPECT_LE(pictures.thumbnailsRead(), game::MyPictures::kReadsPerFrame);
    tw.Frames(60);
    const int inView = pictures.thumbnailsRead();
    EXPECT_GT(inView, 0);
    EXPECT_LT(inView, kKept) << "rows out of view are not read";

    // Dragging up scrolls to the later rows, which are read as they come into view.
    Drag(tw, {540.0f, 300.0f}, {540.0f, 1700.0f});
    tw.Frames(60);
    EXPECT_GT(pictures.scroll(), 0.0f);
    // Exactly kKept: all the rows were read in the end, and none was counted twice.
    EXPECT_EQ(pictures.thumbnailsRead(), kKept);
    EXPECT_FALSE(pictures.viewer->activeSelf()) << "a drag that ends on a picture opens nothing";
}

}  // namespace

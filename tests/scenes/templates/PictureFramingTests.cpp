/*
 * Checks that the pictures of the main and mask tables stay inside the visible area during play
 * and after completion. Each test builds a level from a rasterised picture, collects the camera
 * positions that play can reach and passes both to ExpectFramed. That helper compares the
 * picture's world bounds with the view at each position, then applies the end scale and compares
 * again, so a level is used for one check and then destroyed.
 */
#include <gtest/gtest.h>

#include "content/PictureParser.h"
#include "content/PictureRasterizer.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SplineComputer.h"
#include "game/level/CameraFocus.h"
#include "game/level/LevelManager.h"
#include "game/level/StrokesManager.h"
#include "game/modes/MaskLevelManager.h"
#include "game/modes/MaskPaintItem.h"
#include "game/modes/MaskPaintManager.h"
#include "scenes/templates/LevelTable.h"
#include "scenes/templates/MainLevelTemplate.h"
#include "scenes/templates/MaskLevelTemplate.h"
#include "scenes/templates/PictureFraming.h"
#include "support/TestWorld.h"

using namespace engine;
using scenes::PictureFraming;

namespace {

content::PictureArt Rasterised(const std::string& name) {
    auto picture = content::PictureParser::Load(scenes::PictureFile(name));
    EXPECT_TRUE(picture.ok()) << name;
    return content::PictureRasterizer().Rasterize(*picture.value);
}

// The picture's bounds as the level object places them, through its transform.
Rect WorldBounds(const Transform& picture, const Rect& local) {
    // Two opposite corners are enough while the picture is only moved and scaled, not rotated. A
    // local box from (-1, -2) to (1, 2) at scale 0.5, moved up by 1, runs from (-0.5, 0) to (0.5,
    // 2).
    const Vector3 low = picture.TransformPoint({local.xMin(), local.yMin(), 0.0f});
    const Vector3 high = picture.TransformPoint({local.xMax(), local.yMax(), 0.0f});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The view is given relative to the camera, so it is shifted by the camera position first. A view
// from -2 to 2 with the camera at x 0.5 allows bounds from -1.5 to 2.5.
void ExpectInside(const Rect& bounds, const Rect& view, Vector2 camera, const std::string& where) {
    // Absorbs float rounding for a picture that exactly touches the edge.
    const float slack = 1e-4f;
    EXPECT_GE(bounds.xMin(), view.xMin() + camera.x - slack) << where;
    EXPECT_LE(bounds.xMax(), view.xMax() + camera.x + slack) << where;
    EXPECT_GE(bounds.yMin(), view.yMin() + camera.y - slack) << where;
    EXPECT_LE(bounds.yMax(), view.yMax() + camera.y + slack) << where;
}

// Every camera position the stroke controller reaches, from the level's own stroke objects.
std::vector<Vector2> StrokeCameras(const game::StrokeController& manager) {
    // The home position comes first, so a level is also checked with the camera at rest.
    std::vector<Vector2> cameras{Vector2::zero()};
    for (const auto& stroke : manager.strokes)
        cameras.push_back(game::CameraFocus::FocusTarget(stroke->beforeStroke->transform().position()));
    return cameras;
}

// Checks play (every camera position) and completion (the controller's end scale and camera) of one
// built level object, and that its strokes' paths run over the placed picture.
void ExpectFramed(GameObject& level, const game::StrokeController& manager, const content::PictureArt& art,
                  std::vector<Vector2> cameras, const std::string& name) {
    Transform* picture = level.transform().Find("Picture");
    ASSERT_NE(picture, nullptr) << name;
    // These bounds are in the picture's own space and are used twice, once with the play scale and
    // once with the end scale.
    const Rect local = PictureFraming::Bounds(art);
    const Rect played = WorldBounds(*picture, local);
    for (Vector2 camera : cameras)
        ExpectInside(played, PictureFraming::PlayView(), camera, name + " playing");
    // A picture shrunk to nothing would pass: the outline still fills much of the free width or height.
    const Rect view = PictureFraming::PlayView();
    // Only the tighter direction has to be filled. In a view of 4 by 6, a picture of 3 by 2 gives
    // 0.75 and 0.33, and the larger value passes.
    EXPECT_GT(std::max(played.width / view.width, played.height / view.height), 0.6f) << name;

    for (std::size_t i = 0; i < manager.strokes.size(); ++i) {
        // The stroke's first spline point in the world must match the art's first point sent
        // through the picture's transform. This catches strokes that were placed or scaled apart
        // from the picture.
        const Vector3 start = manager.strokes[i]->spline->GetPointPosition(0);
        const Vector2 drawn = art.strokes[i].splinePoints.front();
        EXPECT_LT(Vector3::Distance(start, picture->TransformPoint(Vector3(drawn))), 1e-4f)
            << name << " stroke " << i;
    }

    // The end scale replaces the play scale on the live object, so the checks of play and of the
    // strokes have to come before this line. The finished camera is moved only vertically, by
    // campos.
    picture->SetLocalScale(Vector3::one() * manager.endsize);
    ExpectInside(WorldBounds(*picture, local), PictureFraming::CompletionView(), {0.0f, manager.campos},
                 name + " finished");
}

TEST(PictureFramingTest, EveryMainPictureStaysInViewAtEveryCameraPosition) {
    testsupport::TestWorld tw;
    Application::SetStreamingAssetsPath(TRACETINT_SOURCE_ASSETS);
    const std::vector<std::string> names = scenes::PictureNames("main");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const content::PictureArt art = Rasterised(name);
        // The level is built directly rather than through the level table, so the art it was made
        // from is at hand to compare with.
        GameObject& level = scenes::BuildMainLevel(art, nullptr);
        const auto& manager = *level.GetComponent<game::LevelManager>();
        ExpectFramed(level, manager, art, StrokeCameras(manager), name);
        Destroy(level);
        tw.Frames(1);
    }
}

TEST(PictureFramingTest, EveryMaskPictureStaysInViewWhileTheCameraWalksFromGroupToGroup) {
    testsupport::TestWorld tw;
    Application::SetStreamingAssetsPath(TRACETINT_SOURCE_ASSETS);
    const std::vector<std::string> names = scenes::PictureNames("mask");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const content::PictureArt art = Rasterised(name);
        GameObject& level = scenes::BuildMaskLevel(art, nullptr);
        const auto& manager = *level.GetComponent<game::MaskLevelManager>();
        // The mask level is first drawn like a main level, so its stroke positions count as well
        // as those of the colouring walk.
        std::vector<Vector2> cameras = StrokeCameras(manager);
        // Colouring starts with the camera home and each confirmed group moves it on.
        const auto& groups = manager.paintController->cardHolders;
        // The shifts add up, each measured between the first items of two neighbouring groups.
        // With shifts of (0.2, 0) and (0, -0.1), three groups give the cameras (0.2, 0) and (0.2,
        // -0.1). A level with one group adds none, since the loop starts at 1.
        Vector2 camera = Vector2::zero();
        for (std::size_t g = 1; g < groups.size(); ++g) {
            camera =
                camera + game::MaskPaintManager::CameraShift(groups[g - 1].items[0]->transform().position(),
                                                             groups[g].items[0]->transform().position());
            cameras.push_back(camera);
        }
        // Drawing and colouring positions are checked together, because the picture keeps its play
        // scale through both.
        ExpectFramed(level, manager, art, cameras, name);
        Destroy(level);
        // The frame lets the destroyed level go before the next one is built in the same world.
        tw.Frames(1);
    }
}

}  // namespace

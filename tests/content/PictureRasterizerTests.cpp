/*
 * Rasterizes small parsed pictures and checks the resulting art by reading pixels, spline points
 * and colliders at points given in picture coordinates. PixelAt turns such a point into a texture
 * pixel, and Inside tests it against a collider outline. The fixture draws the first picture once
 * and shares it among tests that only read it. The remaining tests draw for themselves, since they
 * need another picture, another resolution or several threads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "content/ArtStyle.h"
#include "content/PictureParser.h"
#include "content/PictureRasterizer.h"

namespace content {
namespace {

using engine::Color32;
using engine::Vector2;

// A square "body" with a round "eye" on top of it, an open "smile" line and one decoration.
const char* kPicture = R"({
  "size": [4, 4],
  "shapes": {
    "body": {"kind": "rectangle", "center": [0, 0], "size": [3, 3]},
    "eye": {"kind": "circle", "center": [0.5, 0.5], "radius": 0.5},
    "smile": {"kind": "path", "start": [-1, -0.8], "segments": [[1, -0.8]]},
    "spot": {"kind": "circle", "center": [-1, 1], "radius": 0.2}
  },
  "strokes": [{"shape": "body", "width": 0.1}, {"shape": "smile", "width": 0.1}],
  "regions": [
    {"name": "body", "shape": "body", "color": "#FF0000"},
    {"name": "eye", "shape": "eye", "color": "#0000FF"}
  ],
  "groups": [
    {"regions": ["body", "eye"], "palette": ["#FF0000", "#00FF00", "#FFD700"]}
  ],
  "decorations": [{"shape": "spot", "fill": "#00FF00"}]
})";

// The pixel of a placed sprite that covers a point of the picture.
Color32 PixelAt(const PlacedSprite& placed, Vector2 point) {
    // A sprite's position is its centre, so the offset from it, times pixels per unit, is counted
    // from the middle of the texture. For a sprite at 0.5 that is 104 pixels wide at 100 per unit,
    // 0.95 maps to 45 + 52 = 97.
    const engine::Texture2D& texture = *placed.sprite->texture();
    float ppu = placed.sprite->pixelsPerUnit();
    // floor matters just left of the texture: a plain cast would turn -0.4 into 0 and read an edge
    // pixel.
    int x = static_cast<int>(std::floor((point.x - placed.position.x) * ppu + texture.width() * 0.5f));
    int y = static_cast<int>(std::floor((point.y - placed.position.y) * ppu + texture.height() * 0.5f));
    // Points beyond the texture read as clear, so checks for empty places do not depend on how
    // tightly a sprite is trimmed.
    if (x < 0 || y < 0 || x >= texture.width() || y >= texture.height())
        return {0, 0, 0, 0};
    return texture.GetPixel32(x, y);
}

// Even-odd test: counts the edges crossed by a ray from p towards positive x. From the middle of a
// square only the right side is crossed, one toggle, so the point is inside.
bool Inside(const ColliderPath& path, Vector2 p) {
    bool inside = false;
    // j starts at the last point, so the closing edge is tested too. The first condition also
    // rules out level edges, which keeps the division from having a zero divisor.
    for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++)
        if ((path[i].y > p.y) != (path[j].y > p.y) &&
            p.x < path[j].x + (p.y - path[j].y) * (path[i].x - path[j].x) / (path[i].y - path[j].y))
            inside = !inside;
    return inside;
}

// Suite-wide state: the picture is parsed and drawn once before the first test and freed after the
// last. Tests must not change it, or they would affect each other.
class Rasterized : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        picture_ = new Picture(*PictureParser::Parse(kPicture, "face.json").value);
        art_ = new PictureArt(PictureRasterizer().Rasterize(*picture_));
    }
    static void TearDownTestSuite() {
        delete art_;
        delete picture_;
    }
    static Picture* picture_;
    static PictureArt* art_;
};

Picture* Rasterized::picture_ = nullptr;
PictureArt* Rasterized::art_ = nullptr;

TEST_F(Rasterized, EveryPieceIsPresent) {
    EXPECT_EQ(art_->name, "face");
    EXPECT_EQ(art_->strokes.size(), 2u);
    EXPECT_EQ(art_->regions.size(), 2u);
    ASSERT_EQ(art_->groups.size(), 1u);
    // One collider path for each region in the group.
    EXPECT_EQ(art_->groups[0].collider.size(), 2u);
    EXPECT_EQ(art_->groups[0].palette.size(), 3u);
    EXPECT_TRUE(art_->decorations.has_value());
    EXPECT_EQ(art_->regions[1].trueColor.ToHex(), "#0000FFFF");
}

TEST_F(Rasterized, FillIsOpaqueWhiteInsideAndClearOutsideAndUnderRegionsAbove) {
    const PlacedSprite& body = art_->regions[0].fill;
    // The region's colour is red, yet its fill is white: the true colour is kept apart in
    // trueColor.
    EXPECT_EQ(PixelAt(body, {-1.0f, -1.0f}), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(PixelAt(body, {1.7f, 1.7f}).a, 0);
    // The eye lies on top of the body, so the body's fill leaves it out.
    EXPECT_EQ(PixelAt(body, {0.5f, 0.5f}).a, 0);
    EXPECT_EQ(PixelAt(art_->regions[1].fill, {0.5f, 0.5f}).a, 255);
}

TEST_F(Rasterized, SpritesSitWherePicturesPutThemWithRowZeroAtTheBottom) {
    const PlacedSprite& eye = art_->regions[1].fill;
    EXPECT_NEAR(eye.position.x, 0.5f, 0.03f);
    EXPECT_NEAR(eye.position.y, 0.5f, 0.03f);
    // 1 world unit across plus antialiasing room, at 100 pixels per unit.
    EXPECT_NEAR(eye.sprite->texture()->width(), 104, 2);
    // This point is 0.45 from the centre, within the radius of 0.5; the next one is 0.4 off on
    // both axes, about 0.57 away, and so outside.
    EXPECT_EQ(PixelAt(eye, {0.5f, 0.95f}).a, 255);
    EXPECT_EQ(PixelAt(eye, {0.1f, 0.9f}).a, 0);
}

TEST_F(Rasterized, InkFollowsTheStrokeAndTheGuideIsPaler) {
    const StrokeArt& body = art_->strokes[0];
    Color32 ink = PixelAt(body.ink, {-1.5f, 0.0f});
    EXPECT_EQ(ink, Color32::From(ArtStyle::ink));
    EXPECT_EQ(PixelAt(body.ink, {0.0f, 0.0f}).a, 0);
    Color32 guideLine{};
    // The guide has gaps, so no fixed point is sure to be inked. This walks up the left edge a
    // pixel at a time until it meets a fully opaque one.
    for (float y = -1.5f; y < 1.5f && guideLine.a < 255; y += 0.01f)
        guideLine = PixelAt(body.guide, {-1.5f, y});
    EXPECT_EQ(guideLine.a, 255);
    EXPECT_GT(guideLine.r + guideLine.g + guideLine.b, ink.r + ink.g + ink.b);
    // The guide is dashed: somewhere along the edge it leaves a gap.
    bool gap = false;
    for (float y = -1.4f; y < 1.4f; y += 0.01f)
        gap = gap || PixelAt(body.guide, {-1.5f, y}).a == 0;
    EXPECT_TRUE(gap);
    // Compares texture pointers: the finished stroke shares the ink's texture.
    EXPECT_EQ(body.finished.sprite->texture(), body.ink.sprite->texture());
}

TEST_F(Rasterized, SplineRunsFromTheStrokeStartToItsEnd) {
    const std::vector<Vector2>& open = art_->strokes[1].splinePoints;
    ASSERT_GE(open.size(), 8u);
    EXPECT_EQ(open.front(), Vector2(-1, -0.8f));
    EXPECT_EQ(open.back(), Vector2(1, -0.8f));
    // The line is 2 units long, so steps of at most 0.21 mean at least ten gaps.
    for (std::size_t i = 1; i < open.size(); ++i)
        EXPECT_LE(Vector2::Distance(open[i - 1], open[i]), 0.21f);
    const std::vector<Vector2>& closed = art_->strokes[0].splinePoints;
    EXPECT_EQ(closed.front(), closed.back());
    // Rectangle corners stay on the path, so a spline through the points keeps them sharp.
    EXPECT_NE(std::find(closed.begin(), closed.end(), Vector2(1.5f, -1.5f)), closed.end());
}

TEST_F(Rasterized, CollidersCoverTheirShapes) {
    EXPECT_TRUE(Inside(art_->regions[1].collider, {0.5f, 0.5f}));
    EXPECT_FALSE(Inside(art_->regions[1].collider, {0.5f, 1.1f}));
    // A closed stroke's collider takes in its whole interior, although the ink is clear there.
    EXPECT_TRUE(Inside(art_->strokes[0].collider[0], {0.0f, 0.0f}));
    // An open stroke's collider is a band around the line.
    const ColliderPath& band = art_->strokes[1].collider[0];
    EXPECT_TRUE(Inside(band, {0.0f, -0.8f}));
    EXPECT_TRUE(Inside(band, {0.0f, -0.75f}));
    EXPECT_FALSE(Inside(band, {0.0f, -0.4f}));
}

TEST_F(Rasterized, ThumbnailsShowTrueColoursOrPaper) {
    const engine::Texture2D& coloured = *art_->thumbnail->texture();
    const engine::Texture2D& blank = *art_->uncolouredThumbnail->texture();
    EXPECT_EQ(coloured.width(), 256);
    int lower = coloured.height() / 4;
    // A quarter of the way across and up a 4 by 4 picture is (-1, -1), inside the body and clear
    // of the eye, the smile and the spot.
    EXPECT_EQ(coloured.GetPixel32(coloured.width() / 4, lower), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(blank.GetPixel32(blank.width() / 4, lower), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(coloured.GetPixel32(2, 2).a, 0);
}

// A "post" that ends on the middle of a "bar" (a T-join), over a square region.
const char* kJoin = R"({
  "size": [4, 4],
  "shapes": {
    "square": {"kind": "rectangle", "center": [0, 0], "size": [3, 3]},
    "bar": {"kind": "path", "start": [-1.5, 0], "segments": [[1.5, 0]]},
    "post": {"kind": "path", "start": [0, 1], "segments": [[0, 0]]}
  },
  "strokes": [{"shape": "bar", "width": 0.2}, {"shape": "post", "width": 0.2}],
  "regions": [{"name": "square", "shape": "square", "color": "#FF0000"}],
  "groups": [{"regions": ["square"], "palette": ["#FF0000", "#00FF00"]}]
})";

TEST(PictureRasterizer, AnEndOnAnotherStrokesLineIsCutSquareAndFreeEndsStayRound) {
    Picture picture = *PictureParser::Parse(kJoin, "join.json").value;
    PictureArt art = PictureRasterizer().Rasterize(picture);
    const PlacedSprite& bar = art.strokes[0].ink;
    const PlacedSprite& post = art.strokes[1].ink;
    // A round end would reach down to the bar's lower edge and, drawn apart from it, bulge there.
    EXPECT_EQ(PixelAt(post, {0.0f, -0.06f}).a, 0);
    // The post ends at y = 0 and is 0.2 wide, so a round end would reach -0.1. Ink just above 0
    // but not at -0.06 shows a square cut; at the free end, 1.06 is inked because the round cap
    // reaches 1.1.
    EXPECT_EQ(PixelAt(post, {0.0f, 0.03f}).a, 255);
    EXPECT_EQ(PixelAt(post, {0.0f, 1.06f}).a, 255);
    // The bar's ends touch the square's outline, but the square is only a region and not a stroke,
    // so they stay round.
    EXPECT_EQ(PixelAt(bar, {1.56f, 0.0f}).a, 255);
    EXPECT_EQ(PixelAt(bar, {-1.56f, 0.0f}).a, 255);
}

TEST(PictureRasterizer, PixelsPerUnitScalesEverySprite) {
    Picture picture = *PictureParser::Parse(kPicture, "face.json").value;
    PictureArt half = PictureRasterizer({50.0f}).Rasterize(picture);
    PictureArt full = PictureRasterizer().Rasterize(picture);
    // The tolerance leaves room for rounding to whole pixels and for the antialiasing margin.
    EXPECT_NEAR(half.regions[0].fill.sprite->texture()->width() * 2,
                full.regions[0].fill.sprite->texture()->width(), 4);
    EXPECT_FLOAT_EQ(half.regions[0].fill.sprite->pixelsPerUnit(), 50.0f);
    EXPECT_NEAR(half.regions[0].fill.sprite->size().x, full.regions[0].fill.sprite->size().x, 0.05f);
}

TEST(PictureRasterizer, WorkerThreadsDrawTheSamePixels) {
    Picture picture = *PictureParser::Parse(kPicture, "face.json").value;
    PictureArt reference = PictureRasterizer().Rasterize(picture);
    // Sized before the threads start, so each worker writes to its own element and none of them
    // moves.
    std::vector<PictureArt> results(4);
    std::vector<std::thread> workers;
    for (PictureArt& result : results)
        workers.emplace_back([&picture, &result] { result = PictureRasterizer().Rasterize(picture); });
    for (std::thread& worker : workers)
        worker.join();
    for (const PictureArt& result : results) {
        EXPECT_EQ(result.thumbnail->texture()->pixels(), reference.thumbnail->texture()->pixels());
        EXPECT_EQ(result.strokes[0].ink.sprite->texture()->pixels(),
                  reference.strokes[0].ink.sprite->texture()->pixels());
    }
}

}  // namespace
}  // namespace content

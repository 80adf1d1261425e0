/*
 * Checks plain geometry: fitting the game rectangle into a window, the shown part of a filled
 * image, and cutting polygons into triangles or down to a rectangle. The polygon results are
 * judged by area and sample points rather than by exact vertices, so another valid split still
 * passes. Cross underlies these measures: areas sum it, and its sign tells the winding or the side
 * of an edge.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "platform/ImageFill.h"
#include "platform/Letterbox.h"
#include "platform/PolygonFill.h"
#include "support/TestWorld.h"

using engine::Vector2;
using platform::ImageFill;
using platform::Letterbox;
using platform::PolygonFill;

namespace {

// Twice the signed area of the triangle o, a, b, positive when they run anticlockwise with y up.
// For (0, 0), (1, 0), (0, 1) it is 1 * 1 - 0 * 0 = 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float FanArea(const std::vector<Vector2>& fan) {
    float area = 0.0f;
    // Adding to i instead of subtracting from the unsigned size keeps an empty fan from wrapping
    // round; fewer than three points give area 0.
    for (std::size_t i = 1; i + 1 < fan.size(); ++i)
        area += std::fabs(Cross(fan[0], fan[i], fan[i + 1])) * 0.5f;
    return area;
}

bool FanContains(const std::vector<Vector2>& fan, Vector2 p) {
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        const float a = Cross(fan[0], fan[i], p), b = Cross(fan[i], fan[i + 1], p),
                    c = Cross(fan[i + 1], fan[0], p);
        // Equal signs on all three edges mean inside, whatever the winding; zero is let through,
        // so points on a border count as inside.
        if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0))
            return true;
    }
    return false;
}

TEST(Letterbox, FitsTheLargestNineBySixteenRectangleCentred) {
    struct Case {
        int w, h, x, y, width, height;
    };
    // A height of 1000 allows a width of 1000 * 9 / 16 = 562.5, cut to 562, which leaves (1000 -
    // 562) / 2 = 219 on the left. The last two cases show that neither side drops below 1, even
    // for an empty window.
    for (const Case& c : {Case{540, 960, 0, 0, 540, 960}, Case{1080, 1920, 0, 0, 1080, 1920},
                          Case{1000, 1000, 219, 0, 562, 1000}, Case{900, 2000, 0, 200, 900, 1600},
                          Case{1, 1, 0, 0, 1, 1}, Case{0, 0, 0, 0, 1, 1}}) {
        const Letterbox box(c.w, c.h);
        EXPECT_EQ(box.x(), c.x) << c.w << "x" << c.h;
        EXPECT_EQ(box.y(), c.y) << c.w << "x" << c.h;
        EXPECT_EQ(box.width(), c.width) << c.w << "x" << c.h;
        EXPECT_EQ(box.height(), c.height) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, DrawablePointsBecomeScreenPointsFromTheBottomLeftClampedToTheGame) {
    const Letterbox box(1000, 1000);  // game at x 219..781
    struct Case {
        float x, y, screenX, screenY;
    };
    // x loses the left bar and y is turned over: (500, 250) becomes (500 - 219, 1000 - 250) =
    // (281, 750). The last two points lie outside the game and land on its border.
    for (const Case& c : {Case{219, 1000, 0, 0}, Case{781, 0, 562, 1000}, Case{500, 250, 281, 750},
                          Case{10, 500, 0, 500}, Case{990, -5, 562, 1000}}) {
        const Vector2 screen = box.ToScreen(c.x, c.y);
        EXPECT_FLOAT_EQ(screen.x, c.screenX) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(screen.y, c.screenY) << c.x << "," << c.y;
    }
}

TEST(ImageFill, FilledPartsHaveTheirShareOfTheRectangleOnTheRightSide) {
    testsupport::TestWorld world;
    auto& image = engine::GameObject::Create("image").AddComponent<engine::Image>();
    image.SetType(engine::Image::Type::Filled);
    using Method = engine::Image::FillMethod;
    struct Case {
        Method method;
        int origin;
        bool clockwise;
        float amount;
        Vector2 inside, outside;
    };
    // Points are fractions of the rectangle with y up. The radial amounts cut the square along its
    // lines of symmetry, where share of angle equals share of area; a 36 degree wedge from the
    // centre would cover about 0.09, not 0.1.
    for (const Case& c : {
             Case{Method::Horizontal, 0, true, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
             Case{Method::Vertical, 1, true, 0.25f, {0.5f, 0.9f}, {0.5f, 0.6f}},
             Case{Method::Radial360, 0, true, 0.25f, {0.25f, 0.25f}, {0.75f, 0.25f}},
             Case{Method::Radial360, 0, false, 0.25f, {0.75f, 0.25f}, {0.25f, 0.25f}},
             Case{Method::Radial360, 2, true, 0.75f, {0.25f, 0.25f}, {0.25f, 0.75f}},
             Case{Method::Radial180, 0, true, 0.5f, {0.25f, 0.25f}, {0.75f, 0.25f}},
             Case{Method::Radial90, 0, false, 0.5f, {0.9f, 0.1f}, {0.1f, 0.9f}},
             Case{Method::Radial90, 2, true, 0.5f, {0.9f, 0.1f}, {0.1f, 0.9f}},
         }) {
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        image.SetFillAmount(c.amount);
        const std::vector<Vector2> fan = ImageFill::Shown(image);
        const auto label = std::to_string(static_cast<int>(c.method)) + "/" + std::to_string(c.origin);
        EXPECT_NEAR(FanArea(fan), c.amount, 1e-4f) << label;
        EXPECT_TRUE(FanContains(fan, c.inside)) << label;
        EXPECT_FALSE(FanContains(fan, c.outside)) << label;
    }
    image.SetFillAmount(0.0f);
    EXPECT_TRUE(ImageFill::Shown(image).empty());
    // The amount is still 0 here, so a full area shows that a simple image ignores it.
    image.SetType(engine::Image::Type::Simple);
    EXPECT_NEAR(FanArea(ImageFill::Shown(image)), 1.0f, 1e-6f);
}

TEST(PolygonFill, TrianglesCoverTheOutlineExactlyInEitherWinding) {
    struct Case {
        std::vector<Vector2> outline;
        float area;
    };
    const std::vector<Vector2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const std::vector<Vector2> ellClockwise(ell.rbegin(), ell.rend());
    for (const Case& c :
         {Case{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0f}, Case{ell, 3.0f}, Case{ellClockwise, 3.0f}}) {
        const std::vector<int> triangles = PolygonFill::Triangulate(c.outline);
        // An outline of n corners splits into n - 2 triangles: the ell's 6 give 4, so 12 indices.
        // The loop below reads them in threes and relies on this.
        ASSERT_EQ(triangles.size(), (c.outline.size() - 2) * 3);
        float area = 0.0f;
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            const float piece =
                Cross(c.outline[triangles[i]], c.outline[triangles[i + 1]], c.outline[triangles[i + 2]]);
            // This holds for the clockwise outline too, so triangles come out anticlockwise
            // whichever way the input runs.
            EXPECT_GT(piece, 0.0f) << "no folded triangles";
            area += piece * 0.5f;
        }
        EXPECT_NEAR(area, c.area, 1e-5f);
    }
    EXPECT_TRUE(PolygonFill::Triangulate({{0, 0}, {1, 1}, {2, 2}}).empty());
}

TEST(PolygonFill, ClippingToARectangleKeepsTheConvexPartInside) {
    const engine::Rect box{0, 0, 1, 1};
    struct Case {
        std::vector<Vector2> polygon;
        float area;
    };
    // In the third case the slanted sides pass above the box, so only the edge at y = 0.5 cuts it
    // and half of the box remains.
    for (const Case& c :
         {Case{{{0.25f, 0.25f}, {0.75f, 0.25f}, {0.5f, 0.75f}}, 0.125f},
          Case{{{-1, -1}, {2, -1}, {2, 2}, {-1, 2}}, 1.0f}, Case{{{-1, 0.5f}, {2, 0.5f}, {0.5f, 2}}, 0.5f},
          Case{{{2, 2}, {3, 2}, {3, 3}}, 0.0f}}) {
        const std::vector<Vector2> piece = PolygonFill::ClipToRect(c.polygon, box);
        float area = 0.0f;
        for (std::size_t i = 1; i + 1 < piece.size(); ++i)
            area += std::fabs(Cross(piece[0], piece[i], piece[i + 1])) * 0.5f;
        EXPECT_NEAR(area, c.area, 1e-5f);
        // Clipped corners such as (1, 1) lie on the border, so Contains has to accept the box's
        // edges here.
        for (const Vector2& p : piece)
            EXPECT_TRUE(box.Contains(p)) << p.x << "," << p.y;
    }
}

}  // namespace

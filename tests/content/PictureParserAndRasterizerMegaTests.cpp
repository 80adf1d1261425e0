/*
 * Parses and rasterises one small picture that is coloured in parts instead of groups. The same
 * JSON builder serves the sound picture and the broken variants, which change its region list, its
 * parts or an extra field. The last test passes the parsed picture to the rasteriser and checks
 * the bounds and the visible pixels of each part against the shapes' known positions.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/PictureParser.h"
#include "content/PictureRasterizer.h"

namespace content {
namespace {

using engine::Color32;

// A mega picture: a sky with a sun on it and a hill in front, coloured in three parts; the hill and
// the sun overlap the sky.
std::string Mega(const std::string& regions, const std::string& parts, const std::string& extra = "") {
    // The shapes and strokes are fixed, and callers supply the list contents without their
    // brackets. The extra text goes in after the parts list, so it has to begin with a comma.
    return R"({"size": [4, 6], "shapes": {
        "sky": {"kind": "rectangle", "center": [0, 1], "size": [4, 4]},
        "sun": {"kind": "circle", "center": [1, 2], "radius": 0.5},
        "hill": {"kind": "rectangle", "center": [0, -1.5], "size": [4, 2]}},
      "strokes": [{"shape": "sky"}, {"shape": "sun"}, {"shape": "hill"}],
      "regions": [)" +
           regions + R"(], "parts": [)" + parts + "]" + extra + "}";
}

// The order matters: parts refer to regions by index, with sky 0, sun 1 and hill 2.
const std::string kRegions =
    R"({"name": "sky", "shape": "sky", "color": "#0000FF"}, {"name": "sun", "shape": "sun", "color": "#FFFF00"},
       {"name": "hill", "shape": "hill", "color": "#00FF00"})";
const std::string kParts =
    R"({"regions": ["sky"], "color": "#0000FF"}, {"regions": ["sun"], "color": "#FFFF00"},
       {"regions": ["hill"], "color": "#00FF00"})";

TEST(MegaPicture, PartsAreReadInOrderWithTheirColours) {
    LoadResult<Picture> result = PictureParser::Parse(Mega(kRegions, kParts), "scene.json");
    ASSERT_TRUE(result.ok()) << result.errors.front();
    const Picture& picture = *result.value;
    EXPECT_TRUE(picture.IsMega());
    ASSERT_EQ(picture.parts.size(), 3u);
    // The name "sun" has been resolved to its place in the region list.
    EXPECT_EQ(picture.parts[1].regions, std::vector<int>{1});
    EXPECT_EQ(picture.parts[2].color, (engine::Color{0, 1, 0, 1}));
    EXPECT_TRUE(picture.groups.empty());
}

TEST(MegaPicture, BrokenPartsAreRefusedWithTheirNamedError) {
    // The first text names the case in failure messages, and the last is the error line that must
    // turn up.
    struct Case {
        const char* what;
        std::string json;
        const char* expected;
    };
    // Each variant departs from the sound picture in one way. An empty "groups" list is already
    // enough to clash with "parts", and a region has to belong to exactly one part.
    const Case cases[] = {
        {"groups and parts", Mega(kRegions, kParts, R"(, "groups": [])"),
         "bad.json: parts: a picture has either \"groups\" or \"parts\", not both"},
        {"no parts", Mega(kRegions, ""), "bad.json: parts: must not be empty"},
        {"a part coloured unlike its region",
         Mega(
             kRegions,
             R"({"regions": ["sky", "sun"], "color": "#0000FF"}, {"regions": ["hill"], "color": "#00FF00"})"),
         "bad.json: parts[0].color: region \"sun\" has another colour than its part"},
        {"a region in two parts", Mega(kRegions, kParts + R"(, {"regions": ["sun"], "color": "#FFFF00"})"),
         "bad.json: parts[3].regions[0]: region \"sun\" is already in a group"},
        {"a region in no part",
         Mega(kRegions,
              R"({"regions": ["sky"], "color": "#0000FF"}, {"regions": ["hill"], "color": "#00FF00"})"),
         "bad.json: regions: region \"sun\" is in no colour group"},
        {"a part without a colour", Mega(kRegions, R"({"regions": ["sky", "sun", "hill"]})"),
         "bad.json: parts[0].color: missing"},
    };
    for (const Case& c : cases) {
        LoadResult<Picture> result = PictureParser::Parse(c.json, "bad.json");
        EXPECT_FALSE(result.ok()) << c.what;
        bool found = false;
        // One mistake can bring several errors, so the expected one may stand anywhere in the
        // list.
        for (const std::string& line : result.errors)
            found = found || line.find(c.expected) != std::string::npos;
        // The list is checked first, because front() must not be called on an empty one.
        EXPECT_TRUE(found) << c.what << ": got "
                           << (result.errors.empty() ? "no error" : result.errors.front());
    }
}

TEST(MegaPicture, EachPartKnowsItsBoundsAndAreaAndItsThumbnailShowsOnlyWhatShowsOfIt) {
    const Picture picture = *PictureParser::Parse(Mega(kRegions, kParts), "scene.json").value;
    const PictureArt art = PictureRasterizer().Rasterize(picture);
    ASSERT_EQ(art.parts.size(), 3u);
    // A mega picture gets its art by part and none by stroke.
    EXPECT_TRUE(art.strokes.empty());
    ASSERT_TRUE(art.outlines.has_value());
    // The sky is 4 by 4 around (0, 1), so it spans x from -2 to 2 and y from -1 to 3.
    const engine::Rect sky = art.parts[0].bounds;
    EXPECT_NEAR(sky.xMin(), -2.0f, 1e-3f);
    EXPECT_NEAR(sky.yMax(), 3.0f, 1e-3f);
    EXPECT_NEAR(art.parts[1].bounds.center().x, 1.0f, 1e-3f);
    EXPECT_EQ(art.parts[1].collider.size(), 1u);

    // A part's picture is cut to the part and sits where the part is, at thumbnail resolution.
    const PlacedSprite& skyPart = art.parts[0].thumbnail;
    // The picture's longer side, 6, sets the scale: 256 / (6 * 1.04) is about 41 pixels per unit,
    // the same for a part as for the whole.
    EXPECT_NEAR(skyPart.sprite->pixelsPerUnit(), 256.0f / (6.0f * 1.04f), 1e-3f);
    EXPECT_NEAR(skyPart.position.y, 1.0f, 0.05f);
    // The sky is 4 units high in a picture 6 high, so a sprite under 4.4 shows that it was cut
    // down to the part.
    EXPECT_LT(skyPart.sprite->size().y, 4.4f);
    // Turns a world point into a texture pixel by measuring from the sprite's position, which is
    // the texture's middle. With the sky placed near (0, 1), the point (-1, 1) lies about 41
    // pixels left of the middle. The point must fall inside the texture.
    auto pixel = [](const PlacedSprite& placed, float x, float y) {
        const engine::Texture2D& texture = *placed.sprite->texture();
        const float ppu = placed.sprite->pixelsPerUnit();
        return texture.GetPixel32(static_cast<int>((x - placed.position.x) * ppu + texture.width() * 0.5f),
                                  static_cast<int>((y - placed.position.y) * ppu + texture.height() * 0.5f));
    };
    EXPECT_EQ(pixel(skyPart, -1.0f, 1.0f), (Color32{0, 0, 255, 255}));  // open sky
    EXPECT_EQ(pixel(skyPart, 1.0f, 2.0f).a, 0);                         // under the sun
    // The hill reaches up to y = -0.5 and the sky down to -1, so at -0.9 they overlap and the
    // hill, listed later, hides the sky.
    EXPECT_EQ(pixel(skyPart, 0.0f, -0.9f).a, 0);                        // the hill above the sky's edge
    // The same point that is clear in the sky's thumbnail is solid yellow in the sun's.
    EXPECT_EQ(pixel(art.parts[1].thumbnail, 1.0f, 2.0f), (Color32{255, 255, 0, 255}));
}

}  // namespace
}  // namespace content

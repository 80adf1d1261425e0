/*
 * Feeds JSON documents to PictureParser and checks the Picture or the error lines that come back.
 * The constant fragments form a valid document when Picture() or MagicPicture() joins them, so a
 * case swaps or extends one and leaves the others valid. Broken documents sit in one table that a
 * single test walks. The file name given to Parse matters too: its stem becomes the picture's
 * name, and the full name leads the expected error lines.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/PictureParser.h"

namespace content {
namespace {

// A small picture touching every part of the format; cases below break one field of it at a time.
std::string Picture(const std::string& shapes, const std::string& strokes, const std::string& regions,
                    const std::string& groups, const std::string& extra = "") {
    // Fragments go in verbatim, so a caller that extends one supplies the comma between entries.
    // extra lands after the closing bracket of groups and must begin with its own comma.
    return R"({"size": [5, 5], "shapes": {)" + shapes + R"(}, "strokes": [)" + strokes +
           R"(], "regions": [)" + regions + R"(], "groups": [)" + groups + "]" + extra + "}";
}

// One shape of each accepted kind. smile is the only open one, a curved segment followed by a
// straight one; the cases about open shapes depend on that.
const std::string kShapes =
    R"("head": {"kind": "circle", "center": [0, 0.5], "radius": 1.2},
       "body": {"kind": "ellipse", "center": [0, -1], "radii": [1.5, 0.8], "rotation": 10},
       "box": {"kind": "rectangle", "center": [1, 1], "size": [1, 0.5]},
       "card": {"kind": "rounded-rectangle", "center": [-1, 1], "size": [1, 1], "radius": 0.2},
       "roof": {"kind": "polygon", "points": [[-1, 1.5], [1, 1.5], [0, 2.3]]},
       "smile": {"kind": "path", "start": [-0.5, 0], "segments": [[[-0.2, -0.3], [0.2, -0.3], [0.5, 0]], [0.6, 0.1]]})";
// The second stroke gives no width, which shows that the field may be left out. Tests rely on the
// order: closed first, open second.
const std::string kStrokes = R"({"shape": "head", "width": 0.1}, {"shape": "smile"})";
const std::string kRegions =
    R"({"name": "body", "shape": "body", "color": "#FF8800"}, {"name": "head", "shape": "head", "color": "#3366CC"})";
// Each region is in exactly one group, as the parser demands here. A case that appends a third
// group finds its errors under groups[2].
const std::string kGroups =
    R"({"regions": ["head"], "palette": ["#3366CC", "#FFFFFF", "#FFD700"]},
       {"regions": ["body"], "palette": ["#FF8800", "#FFD700"]})";
// Starts with a comma because Picture() places it straight after the groups array.
const std::string kDecorations =
    R"(, "decorations": [{"shape": "box", "fill": "#222222"}, {"shape": "smile", "line": "#000000"}])";

TEST(PictureParser, ReadsEveryShapeKindStrokeRegionGroupAndDecoration) {
    LoadResult<content::Picture> result =
        PictureParser::Parse(Picture(kShapes, kStrokes, kRegions, kGroups, kDecorations), "cat.json");
    // Stops here on failure, since value is dereferenced next. front() on an empty vector is
    // undefined, hence the check inside the message.
    ASSERT_TRUE(result.ok()) << (result.errors.empty() ? "" : result.errors.front());
    const content::Picture& p = *result.value;
    EXPECT_EQ(p.name, "cat");
    EXPECT_EQ(p.size, engine::Vector2(5, 5));
    EXPECT_EQ(p.shapes.size(), 6u);
    ASSERT_EQ(p.strokes.size(), 2u);
    EXPECT_FLOAT_EQ(p.strokes[0].width, 0.1f);
    EXPECT_TRUE(p.strokes[0].path.closed);
    EXPECT_FALSE(p.strokes[1].path.closed);
    // The start plus one end point for each of the two segments; the control points of the curve
    // are not counted.
    EXPECT_EQ(p.strokes[1].path.PointCount(), 3u);
    EXPECT_EQ(p.strokes[1].path.EndPoint(), engine::Vector2(0.6f, 0.1f));
    ASSERT_EQ(p.regions.size(), 2u);
    EXPECT_EQ(p.regions[1].name, "head");
    EXPECT_EQ(p.regions[1].trueColor.ToHex(), "#3366CCFF");
    ASSERT_EQ(p.groups.size(), 2u);
    // Names are resolved to positions in the regions list: head is the second region, so the group
    // stores 1.
    EXPECT_EQ(p.groups[0].regions, std::vector<int>{1});
    EXPECT_EQ(p.groups[0].palette.size(), 3u);
    EXPECT_EQ(p.groups[0].palette.back().ToHex(), "#FFD700FF");
    ASSERT_EQ(p.decorations.size(), 2u);
    EXPECT_TRUE(p.decorations[0].fill.has_value());
    // The document gives this line no width, so the positive value has to come from a default.
    EXPECT_GT(p.decorations[1].lineWidth, 0.0f);
}

// A magic picture: the same format with a magic setup and no colour groups.
std::string MagicPicture(const std::string& magic) {
    // Here magic is a complete JSON value with its own braces. The added frame is a closed shape
    // for the area to name, and there is no groups key at all.
    return R"({"size": [5, 5], "shapes": {)" + kShapes +
           R"(, "frame": {"kind": "rounded-rectangle", "center": [0, 0], "size": [4.8, 4.8], "radius": 0.5}},
              "strokes": [)" +
           kStrokes + R"(], "regions": [)" + kRegions + R"(], "magic": )" + magic + "}";
}

// Both regions are in no group here, which is an error in an ordinary picture, so the magic setup
// has to lift that rule.
TEST(PictureParser, AMagicPictureNeedsNoGroupsAndCarriesItsSetup) {
    LoadResult<content::Picture> result = PictureParser::Parse(
        MagicPicture(R"({"area": "frame", "checkCount": 90, "finalPosition": [0, -0.2], "finalScale": 0.8})"),
        "magic.json");
    ASSERT_TRUE(result.ok()) << (result.errors.empty() ? "" : result.errors.front());
    const content::Picture& p = *result.value;
    EXPECT_TRUE(p.groups.empty());
    ASSERT_TRUE(p.magic.has_value());
    EXPECT_EQ(p.magic->area, "frame");
    EXPECT_TRUE(p.magic->areaPath.closed);
    EXPECT_EQ(p.magic->checkCount, 90);
    EXPECT_EQ(p.magic->finalPosition, engine::Vector2(0.0f, -0.2f));
    EXPECT_FLOAT_EQ(p.magic->finalScale, 0.8f);
    EXPECT_FALSE(
        PictureParser::Parse(Picture(kShapes, kStrokes, kRegions, kGroups), "cat.json").value->magic);
}

TEST(PictureParser, CircleStartsAtTheTopAndClosesOnItself) {
    LoadResult<content::Picture> result =
        PictureParser::Parse(Picture(kShapes, kStrokes, kRegions, kGroups), "a.json");
    ASSERT_TRUE(result.ok());
    const ShapePath& head = result.value->shapes.at("head");
    // Centre (0, 0.5) plus radius 1.2 straight up gives (0, 1.7).
    EXPECT_EQ(head.start, engine::Vector2(0, 1.7f));
    EXPECT_EQ(head.EndPoint(), head.start);
}

// One row of the table. expected is searched for as a substring, so it may stop before the end of
// the real line.
struct BrokenCase {
    const char* what;
    std::string json;
    const char* expected;  // part of the one error line it must produce
};

// A path of `count` line segments named `name`, or a polygon of as many points.
std::string LongShape(const std::string& name, std::size_t count, bool polygon = false) {
    // Entries alternate between (0, 0) and (0.5, 0.5), so neighbours differ and all coordinates
    // are in range; only the count can be at fault.
    std::string list;
    for (std::size_t i = 0; i < count; ++i)
        list += std::string(i ? "," : "") + (i % 2 ? "[0.5, 0.5]" : "[0, 0]");
    return "\"" + name + "\": " +
           (polygon ? R"({"kind": "polygon", "points": [)"
                    : R"({"kind": "path", "start": [0, 0], "segments": [)") +
           list + "]}";
}

std::vector<BrokenCase> BrokenPictures() {
    // Adds one shape to the valid set. No stroke, region or group refers to it, so an error can
    // only come from the shape itself.
    auto withShapes = [](const std::string& extraShape) {
        return Picture(kShapes + "," + extraShape, kStrokes, kRegions, kGroups);
    };
    // Eleven shapes of 1000 segments each stay within the limit for one shape but add up to 11000,
    // over the 10000 allowed for a picture. Distinct names keep them as separate keys.
    std::string elevenLongShapes = LongShape("long0", 1000);
    for (int i = 1; i < 11; ++i)
        elevenLongShapes += "," + LongShape("long" + std::to_string(i), 1000);
    return {
        {"unknown shape kind", withShapes(R"("star": {"kind": "star", "center": [0, 0]})"),
         "bad.json: shapes.star.kind: unknown shape kind \"star\""},
        {"group names a missing region",
         Picture(kShapes, kStrokes, kRegions,
                 kGroups + R"(, {"regions": ["tail"], "palette": ["#000000", "#FFFFFF"]})"),
         "bad.json: groups[2].regions[0]: region \"tail\" does not exist"},
        {"empty palette",
         Picture(kShapes, kStrokes, kRegions, R"({"regions": ["head", "body"], "palette": []})"),
         "bad.json: groups[0].palette: the palette is empty"},
        {"more colours than buttons",
         Picture(
             kShapes, kStrokes, kRegions,
             R"({"regions": ["head", "body"], "palette": ["#000000", "#111111", "#222222", "#333333", "#444444", "#555555"]})"),
         "bad.json: groups[0].palette: 6 colours are more than the 5 palette buttons"},
        {"palette of one colour",
         Picture(kShapes, kStrokes, kRegions, R"({"regions": ["head", "body"], "palette": ["#000000"]})"),
         "bad.json: groups[0].palette: a palette needs at least 2 colours"},
        {"stroke path with one point",
         Picture(kShapes + R"(, "dot": {"kind": "path", "start": [0, 0], "segments": []})",
                 R"({"shape": "dot"})", kRegions, kGroups),
         "bad.json: strokes[0].shape: the stroke path of \"dot\" has fewer than 2 points"},
        {"negative radius", withShapes(R"("eye": {"kind": "circle", "center": [0, 0], "radius": -1})"),
         "bad.json: shapes.eye.radius: -1 is out of range"},
        {"point off the picture", withShapes(R"("eye": {"kind": "circle", "center": [9, 0], "radius": 0.2})"),
         "bad.json: shapes.eye.center[0]: 9 is out of range"},
        {"size out of range", R"({"size": [0, 5], "shapes": {}, "strokes": [], "regions": [], "groups": []})",
         "bad.json: size[0]: 0 is out of range"},
        {"stroke too wide", Picture(kShapes, R"({"shape": "head", "width": 3})", kRegions, kGroups),
         "bad.json: strokes[0].width: 3 is out of range"},
        {"polygon of two points", withShapes(R"("line": {"kind": "polygon", "points": [[0, 0], [1, 1]]})"),
         "bad.json: shapes.line.points: a polygon needs at least 3 points, found 2"},
        {"stroke names a missing shape", Picture(kShapes, R"({"shape": "tail"})", kRegions, kGroups),
         "bad.json: strokes[0].shape: shape \"tail\" does not exist"},
        {"open region",
         Picture(kShapes, kStrokes, kRegions + R"(, {"name": "grin", "shape": "smile", "color": "#000000"})",
                 kGroups),
         "bad.json: regions[2].shape: shape \"smile\" is open"},
        {"bad colour",
         Picture(
             kShapes, kStrokes,
             R"({"name": "head", "shape": "head", "color": "blue"}, {"name": "body", "shape": "body", "color": "#FF8800"})",
             kGroups),
         "bad.json: regions[0].color: expected a colour"},
        {"region in no group",
         Picture(kShapes, kStrokes, kRegions, R"({"regions": ["head"], "palette": ["#000000", "#FFFFFF"]})"),
         "bad.json: regions: region \"body\" is in no colour group"},
        {"region in two groups",
         Picture(kShapes, kStrokes, kRegions,
                 kGroups + R"(, {"regions": ["head"], "palette": ["#000000", "#FFFFFF"]})"),
         "bad.json: groups[2].regions[0]: region \"head\" is already in a group"},
        {"misspelt field", Picture(kShapes, R"({"shape": "head", "widht": 0.1})", kRegions, kGroups),
         "bad.json: strokes[0].widht: unknown field"},
        {"text where a number belongs",
         withShapes(R"("eye": {"kind": "circle", "center": [0, 0], "radius": "big"})"),
         "bad.json: shapes.eye.radius: expected a number"},
        {"missing size", R"({"shapes": {}, "strokes": [], "regions": [], "groups": []})",
         "bad.json: size: missing"},
        {"magic area that is open",
         MagicPicture(R"({"area": "smile", "checkCount": 90, "finalPosition": [0, 0], "finalScale": 0.8})"),
         "bad.json: magic.area: shape \"smile\" is open; it must enclose an area"},
        {"magic area that does not exist",
         MagicPicture(R"({"area": "sky", "checkCount": 90, "finalPosition": [0, 0], "finalScale": 0.8})"),
         "bad.json: magic.area: shape \"sky\" does not exist"},
        {"part of a stamp",
         MagicPicture(R"({"area": "frame", "checkCount": 90.5, "finalPosition": [0, 0], "finalScale": 0.8})"),
         "bad.json: magic.checkCount: expected a whole number of stamps"},
        {"no stamps at all",
         MagicPicture(R"({"area": "frame", "checkCount": 0, "finalPosition": [0, 0], "finalScale": 0.8})"),
         "bad.json: magic.checkCount: 0 is out of range"},
        {"final scale of nothing",
         MagicPicture(R"({"area": "frame", "checkCount": 90, "finalPosition": [0, 0], "finalScale": 0})"),
         "bad.json: magic.finalScale: 0 is out of range"},
        {"final place off the picture",
         MagicPicture(R"({"area": "frame", "checkCount": 90, "finalPosition": [0, 7], "finalScale": 0.8})"),
         "bad.json: magic.finalPosition[1]: 7 is out of range"},
        {"magic setup without its count",
         MagicPicture(R"({"area": "frame", "finalPosition": [0, 0], "finalScale": 0.8})"),
         "bad.json: magic.checkCount: missing"},
        {"misspelt magic field",
         MagicPicture(
             R"({"area": "frame", "checkCount": 90, "finalPosition": [0, 0], "finalScale": 0.8, "speed": 1})"),
         "bad.json: magic.speed: unknown field"},
        {"syntax error", "{\"size\": [5, 5],\n \"shapes\": {,}}", "bad.json: JSON: parse error at line 2"},
        {"not an object", "[1, 2]", "bad.json: (document): expected an object"},
        {"path of too many segments", withShapes(LongShape("long", 1001)),
         "bad.json: shapes.long.segments: 1001 segments are more than the 1000 a shape may have"},
        {"polygon of too many points", withShapes(LongShape("long", 200000, true)),
         "bad.json: shapes.long.points: 200000 points are more than the 1000 a shape may have"},
        {"picture of too many segments", withShapes(elevenLongShapes),
         "bad.json: shapes: more than the 10000 segments a picture may have"},
        {"nested a hundred thousand deep",
         withShapes("\"eye\": " + std::string(100000, '[') + std::string(100000, ']')),
         "bad.json: JSON: nested deeper than 64 levels"},
    };
}

// Uses EXPECT rather than ASSERT so that one failing row does not hide the rows after it.
TEST(PictureParser, EveryBrokenPictureIsRefusedWithItsNamedError) {
    for (const BrokenCase& broken : BrokenPictures()) {
        LoadResult<content::Picture> result = PictureParser::Parse(broken.json, "bad.json");
        EXPECT_FALSE(result.value.has_value()) << broken.what;
        bool found = false;
        // The whole list is searched, because a fault may bring further error lines and their
        // order is not part of this check.
        for (const std::string& line : result.errors)
            found = found || line.find(broken.expected) != std::string::npos;
        EXPECT_TRUE(found) << broken.what << ": expected \"" << broken.expected << "\", got "
                           << (result.errors.empty() ? std::string("no error") : result.errors.front());
    }
}

TEST(PictureParser, ReportsEveryFaultNotJustTheFirst) {
    // Three independent faults: a stroke of a missing shape, a width of 9 and an empty palette.
    // Both regions are in the group, so no grouping error joins them.
    std::string json = Picture(kShapes, R"({"shape": "tail"}, {"shape": "head", "width": 9})", kRegions,
                               R"({"regions": ["head", "body"], "palette": []})");
    LoadResult<content::Picture> result = PictureParser::Parse(json, "bad.json");
    EXPECT_EQ(result.errors.size(), 3u);
}

TEST(PictureParser, UnreadableFileNamesTheFile) {
    LoadResult<content::Picture> result = PictureParser::Load("/nonexistent/folder/ghost.json");
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0], "ghost.json: (file): cannot be read");
    // The process id keeps test runs going on at the same time from sharing a folder.
    const std::string name = "tt-picture-" + std::to_string(::getpid()) + ".json";
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(folder);
    result = PictureParser::Load(folder);
    // Removed before the assertions, since a failing ASSERT returns from the test and would leave
    // the folder behind.
    std::filesystem::remove(folder);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0], name + ": (file): is a folder, not a file");
}

}  // namespace
}  // namespace content

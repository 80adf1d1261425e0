/*
 * Checks that ValidateAssets accepts the real assets and names each fault in damaged ones by file,
 * entry and reason. The damaged cases share a fixture that makes a scratch folder with two sound
 * pictures; each test adds its own pictures and tables.json, validates the folder and looks for
 * parts of the reported lines. The contact sheet and the table parser are tested on their own.
 * Most checks look for one line among many, since a small scratch folder breaks several rules at
 * once.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <fstream>

#include "content/AssetValidator.h"
#include "content/ContactSheet.h"
#include "content/LevelTables.h"

namespace content {
namespace {

namespace fs = std::filesystem;

// Matches any part of a line, so a test can leave out the start or the end of a message. An empty
// list gives false.
bool HasLine(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}

TEST(ShippedAssets, ValidateWithoutFaults) {
    ValidationReport report = ValidateAssets(TRACETINT_SOURCE_ASSETS);
    // Every fault becomes a failure of its own, so one run lists them all.
    for (const std::string& fault : report.faults)
        ADD_FAILURE() << fault;
    EXPECT_GE(report.pictures, 41);
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the summary begins with the text.
    EXPECT_EQ(report.Summary().rfind("assets OK: ", 0), 0u);
}

TEST(ShippedAssets, ContactSheetShowsEveryPicture) {
    fs::path png = fs::temp_directory_path() / "tracetint-contact-sheet-test.png";
    ContactSheetResult result = WriteContactSheet(TRACETINT_SOURCE_ASSETS, png);
    EXPECT_TRUE(result.ok());
    EXPECT_GE(result.pictures, 41);
    cairo_surface_t* image = cairo_image_surface_create_from_png(png.string().c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    // Eight columns; every picture has a cell.
    int rows = (result.pictures + 7) / 8;
    // The row count is rounded up: 41 pictures give (41 + 7) / 8 = 6 rows, so the sheet must be at
    // least 1200 pixels high.
    EXPECT_GE(cairo_image_surface_get_height(image), rows * 200);
    cairo_surface_destroy(image);
    fs::remove(png);
}

// A scratch assets folder with two pictures and a tables file written per test.
class BrokenAssets : public ::testing::Test {
  protected:
    // The folder name carries the test's name, so tests of this fixture do not share files. No
    // tables.json is written here; a test that needs one writes it before it validates.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("tracetint-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_ / "pictures");
        WritePicture("simple", 2);
        WritePicture("busy", 6);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Writes a picture whose stroke count is the only thing that varies, since the tables set
    // limits on it. Each stroke draws shape "a" again, and the two regions each have a group whose
    // palette holds the region's colour and one other.
    void WritePicture(const std::string& name, int strokes) {
        std::string strokeList;
        for (int i = 0; i < strokes; ++i)
            strokeList += std::string(i ? ", " : "") + R"({"shape": "a"})";
        Write("pictures/" + name + ".json",
              R"({"size": [5, 5], "shapes": {"a": {"kind": "circle", "center": [0, 0], "radius": 1},
                   "b": {"kind": "circle", "center": [1, 1], "radius": 0.5}},
                  "strokes": [)" +
                  strokeList + R"(],
                  "regions": [{"name": "a", "shape": "a", "color": "#FF0000"}, {"name": "b", "shape": "b", "color": "#00FF00"}],
                  "groups": [{"regions": ["a"], "palette": ["#FF0000", "#FFD700"]}, {"regions": ["b"], "palette": ["#00FF00", "#FFD700"]}]})");
    }
    void Write(const std::string& relative, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before validation reads it. Writing the same name again replaces the old text.
        std::ofstream(dir_ / relative) << text;
    }

    fs::path dir_;
};

TEST_F(BrokenAssets, TableFaultsNameTheTableAndEntry) {
    // Twelve times "simple" and one "busy" make the 13 entries the mask table needs, so its length
    // is right and only entry 12 is at fault.
    std::string mask =
        R"(["simple", "simple", "simple", "simple", "simple", "simple", "simple", "simple", "simple",
                           "simple", "simple", "simple", "busy"])";
    Write("tables.json", R"({"mask": )" + mask + R"(, "main": ["simple", "ghost"]})");
    ValidationReport report = ValidateAssets(dir_);
    EXPECT_FALSE(report.ok());
    EXPECT_TRUE(HasLine(report.faults, "tables.json: main[1]: picture \"ghost\" does not exist"));
    EXPECT_TRUE(HasLine(report.faults, "tables.json: mask[12]: \"busy\" has 6 strokes (expected 2 to 5)"));
    EXPECT_TRUE(HasLine(report.faults, "tables.json: main: has 2 entries (expected at least 41)"));
    EXPECT_TRUE(HasLine(report.faults, "tables.json: main: main-mode entries show 0 distinct pictures"));
    // The count of 2 is the pictures on disk; "ghost" is only named in a table and does not add to
    // it.
    EXPECT_EQ(
        report.Summary().rfind(std::to_string(report.faults.size()) + " faults in assets: 2 pictures", 0),
        0u);
}

TEST_F(BrokenAssets, TheFlagTableNeedsAFlagForEveryButtonOfTheSelection) {
    // One stroke over the limit of 10 for flags.
    WritePicture("crowded", 11);
    Write("tables.json",
          R"({"mask": ["simple"], "main": ["simple"], "flag": ["simple", "crowded", "nowhere"]})");
    ValidationReport report = ValidateAssets(dir_);
    EXPECT_TRUE(HasLine(report.faults, "tables.json: flag: has 3 entries (expected 16)"));
    EXPECT_TRUE(
        HasLine(report.faults, "tables.json: flag[1]: \"crowded\" has 11 strokes (expected 2 to 10)"));
    EXPECT_TRUE(HasLine(report.faults, "tables.json: flag[2]: picture \"nowhere\" does not exist"));
    // "simple" has 2 strokes, the lowest number allowed, so the limit itself passes.
    EXPECT_FALSE(HasLine(report.faults, "tables.json: flag[0]"));
}

TEST_F(BrokenAssets, TheMegaTableNeedsPicturesOfEightToFourteenParts) {
    Write("tables.json", R"({"mask": ["simple"], "main": ["simple"], "mega": ["simple", "ghost"]})");
    ValidationReport report = ValidateAssets(dir_);
    // "simple" is coloured by groups and has no "parts" list, so it counts as 0 parts whatever its
    // strokes.
    EXPECT_TRUE(HasLine(report.faults, "tables.json: mega[0]: \"simple\" has 0 parts (expected 8 to 14)"));
    EXPECT_TRUE(HasLine(report.faults, "tables.json: mega[1]: picture \"ghost\" does not exist"));
    Write("tables.json", R"({"mask": ["simple"], "main": ["simple"]})");
    // A table left out altogether is reported like one without entries.
    EXPECT_TRUE(
        HasLine(ValidateAssets(dir_).faults, "tables.json: mega: has 0 entries (expected at least 1)"));
}

TEST_F(BrokenAssets, ShortMaskTableAndBrokenPictureAreFaults) {
    Write("pictures/broken.json", R"({"size": [5, 5]})");
    Write("tables.json", R"({"mask": ["simple"], "main": ["simple"]})");
    ValidationReport report = ValidateAssets(dir_);
    EXPECT_TRUE(HasLine(report.faults, "broken.json: shapes: missing"));
    EXPECT_TRUE(HasLine(report.faults, "tables.json: mask: has 1 entries (expected 13)"));
    // Only "simple" and "busy" count; a picture that fails to parse is reported but not counted.
    EXPECT_EQ(report.pictures, 2);
}

// What once passed and then held the rasteriser for minutes, and a folder where a picture belongs.
TEST_F(BrokenAssets, OversizedPictureAndPictureFolderAreFaults) {
    // One valid curve repeated 200000 times, so that the number of segments is what is wrong with
    // the path.
    std::string curves;
    for (int i = 0; i < 200000; ++i)
        curves += std::string(i ? ", " : "") + "[[0, 1], [1, 1], [1, 0]]";
    Write("pictures/huge.json",
          R"({"size": [5, 5], "shapes": {"a": {"kind": "path", "start": [0, 0], "segments": [)" + curves +
              "]}}}");
    // The folder's name ends in .json, so it looks like a picture to a search by name.
    fs::create_directories(dir_ / "pictures" / "folder.json");
    ValidationReport report = ValidateAssets(dir_);
    EXPECT_TRUE(HasLine(report.faults,
                        "huge.json: shapes.a.segments: 200000 segments are more than the 1000 a "
                        "shape may have"));
    EXPECT_TRUE(HasLine(report.faults, "folder.json: (file): is a folder, not a file"));
}

TEST_F(BrokenAssets, MagicTableHoldsSixMagicPicturesEachInsideItsArea) {
    // AREA is a placeholder that the lambda below swaps for a shape's name.
    const std::string setup =
        R"(, "magic": {"area": "AREA", "checkCount": 40, "finalPosition": [0, 0], "finalScale": 0.8})";
    // The region is a circle of radius 1 around the origin. "wide" has radius 2 and holds all of
    // it; "small" reaches only from x = -0.1 to 1.1, so the region's left side, down to x = -1,
    // lies outside.
    auto magic = [&](const std::string& name, const std::string& area) {
        std::string text =
            R"({"size": [5, 5], "shapes": {"a": {"kind": "circle", "center": [0, 0], "radius": 1},
                             "wide": {"kind": "circle", "center": [0, 0], "radius": 2},
                             "small": {"kind": "circle", "center": [0.5, 0], "radius": 0.6}},
                             "strokes": [{"shape": "a"}], "regions": [{"name": "a", "shape": "a", "color": "#FF0000"}])" +
            setup + "}";
        // The search is case-sensitive, so it passes over the "area" key and finds the
        // placeholder.
        text.replace(text.find("AREA"), 4, area);
        Write("pictures/" + name + ".json", text);
    };
    magic("fits", "wide");
    magic("spills", "small");
    // Five entries, one too few. Each of the first three is a separate case: a good one, one that
    // spills over and one that is no magic picture.
    Write("tables.json",
          R"({"mask": ["fits"], "main": ["simple"], "magic": ["fits", "spills", "simple", "fits", "fits"]})");
    ValidationReport report = ValidateAssets(dir_);
    EXPECT_TRUE(HasLine(report.faults, "tables.json: magic: has 5 entries (expected 6)"));
    EXPECT_TRUE(HasLine(report.faults,
                        "tables.json: magic[1]: \"spills\" has regions outside its magic area \"small\""));
    EXPECT_TRUE(HasLine(report.faults, "tables.json: magic[2]: \"simple\" is not a magic picture"));
    EXPECT_TRUE(HasLine(report.faults, "tables.json: mask[0]: \"fits\" is a magic picture"));
    // Shorter than the other texts on purpose: no line about the first entry is accepted, whatever
    // its wording.
    EXPECT_FALSE(HasLine(report.faults, "magic[0]"));
}

TEST_F(BrokenAssets, MissingTablesFileIsAFault) {
    ValidationReport report = ValidateAssets(dir_);
    EXPECT_TRUE(HasLine(report.faults, "tables.json: (file): cannot be read"));
}

// Needs no scratch folder, so it stands outside the fixture.
TEST(AssetValidator, MissingPicturesFolderIsAFault) {
    ValidationReport report = ValidateAssets("/nonexistent/assets");
    EXPECT_TRUE(HasLine(report.faults, "pictures: (folder): cannot be read"));
}

TEST(LevelTables, ReadsTablesAndRefusesEntriesThatAreNotNames) {
    // The text is parsed directly, and the second argument is only the name that errors start
    // with.
    LoadResult<LevelTables> good =
        LevelTables::Parse(R"({"mask": ["a", "b"], "main": ["c"]})", "tables.json");
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(good.value->Table("mask"), (std::vector<std::string>{"a", "b"}));
    // A table that is not in the file reads as empty without an error, whereas a table written as
    // an empty list is refused further down.
    EXPECT_TRUE(good.value->Table("flag").empty());
    LoadResult<LevelTables> bad =
        LevelTables::Parse(R"({"mask": ["a", 3], "main": "c", "flag": []})", "tables.json");
    EXPECT_FALSE(bad.ok());
    // All three faults come from one call, so parsing goes on after the first.
    EXPECT_TRUE(HasLine(bad.errors, "tables.json: mask[1]: expected a non-empty text"));
    EXPECT_TRUE(HasLine(bad.errors, "tables.json: main: expected a list"));
    EXPECT_TRUE(HasLine(bad.errors, "tables.json: flag: the table is empty"));
}

}  // namespace
}  // namespace content

/*
 * Tests the stored list of finished pictures and the album that sizes, shrinks and saves them. The
 * fixture gives each test an empty folder and closes the store before deleting it. Store, save
 * folder and data path are process-wide, so tests close or reset what they set.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/PictureAlbum.h"
#include "engine/PictureStore.h"

using engine::PictureAlbum;
using engine::PictureRecord;
using engine::PictureStore;
namespace fs = std::filesystem;

namespace {

struct PictureStoreTest : ::testing::Test {
    PictureStoreTest() {
        // The process id keeps parallel runs apart, and anything left by an earlier run is removed
        // first.
        dir = fs::temp_directory_path() / ("tt-picture-store-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~PictureStoreTest() override {
        // Closed first, so the store does not have its file deleted from under it.
        PictureStore::Close();
        fs::remove_all(dir);
    }
    static PictureRecord Record(const std::string& name, long long at) {
        // The id is left at 0 because the store assigns one, which Add returns.
        return {0, name, "main", at, "pictures/" + name + ".png", ""};
    }
    fs::path dir;
};

TEST_F(PictureStoreTest, RowsAreKeptAcrossReopeningNewestFirstAndTheSameNameTwiceIsTwoRows) {
    const std::string path = (dir / "prefs.sqlite3").string();
    ASSERT_TRUE(PictureStore::Open(path));
    const auto first = PictureStore::Add(Record("pig", 100));
    PictureStore::Add(Record("cat", 50));
    PictureStore::Add(Record("pig", 300));
    PictureStore::Close();
    ASSERT_TRUE(PictureStore::Open(path));
    const auto rows = PictureStore::Newest();
    ASSERT_EQ(rows.size(), 3u);
    // Newest means last added, not latest finishedAtMs: the times come back as 300, 50, 100.
    EXPECT_EQ(rows[0].name, "pig");
    EXPECT_EQ(rows[0].finishedAtMs, 300);
    EXPECT_EQ(rows[1].name, "cat");
    EXPECT_EQ(rows[2].finishedAtMs, 100);
    ASSERT_TRUE(first);
    const auto found = PictureStore::Find(*first);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->file, "pictures/pig.png");
    EXPECT_FALSE(PictureStore::Find(*first + 100));
}

TEST_F(PictureStoreTest, AFileThatCannotHoldTheListIsLoggedAndAListInMemoryServes) {
    // A folder at the database path makes the open fail without needing special permissions.
    fs::create_directories(dir / "a-folder");
    engine::LogCapture log;
    EXPECT_FALSE(PictureStore::Open((dir / "a-folder").string()));
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("a-folder"), std::string::npos) << log.errors()[0];
    // After the failed open, adding and listing still work, from memory.
    EXPECT_TRUE(PictureStore::Add(Record("sun", 1)));
    EXPECT_EQ(PictureStore::Newest().size(), 1u);
}

TEST(PictureAlbumTest, PicturesAreSizedToTheirLongestSideAndShrunkKeepingTheirShape) {
    struct Case {
        engine::Vector3 size;
        std::pair<int, int> pixels;
    };
    // The longer side becomes 1080 and the other follows the ratio: 3 / 4 * 1080 = 810. A zero
    // side gives 0 x 0.
    const Case cases[] = {{{4.0f, 3.0f, 0.0f}, {1080, 810}},
                          {{3.0f, 6.0f, 0.0f}, {540, 1080}},
                          {{2.0f, 2.0f, 0.0f}, {1080, 1080}},
                          {{0.0f, 2.0f, 0.0f}, {0, 0}}};
    for (const Case& c : cases)
        EXPECT_EQ(PictureAlbum::SizeFor(engine::Bounds({}, c.size)), c.pixels) << c.size.x << 'x' << c.size.y;

    auto image = std::make_shared<engine::Texture2D>(4, 2);
    image->Fill({0, 0, 0, 255});
    image->SetPixel32(0, 0, {255, 255, 255, 255});
    image->SetPixel32(1, 1, {255, 255, 255, 255});
    // Fitting 4 x 2 into 2 x 2 keeps the ratio and gives 2 x 1, so each result pixel averages a 2
    // x 2 block. The first holds two white and two black pixels: 510 / 4 = 127.5, cut to 127.
    const auto half = PictureAlbum::Shrink(image, 2, 2);
    ASSERT_EQ(half->width(), 2);
    ASSERT_EQ(half->height(), 1);
    EXPECT_EQ(half->GetPixel32(0, 0), (engine::Color32{127, 127, 127, 255}))
        << "the mean of the four it covers";
    EXPECT_EQ(half->GetPixel32(1, 0), (engine::Color32{0, 0, 0, 255}));
    // An image that already fits is returned as the same object, without a copy.
    EXPECT_EQ(PictureAlbum::Shrink(image, 8, 8), image);
}

TEST_F(PictureStoreTest, SavingAPictureTwiceMakesTwoCopiesAndOverwritesNothing) {
    // The record's file is a relative path, looked up under this folder.
    engine::Application::SetPersistentDataPath(dir.string());
    fs::create_directories(dir / "pictures");
    std::ofstream(dir / "pictures" / "1-0.png") << "png";
    PictureAlbum::SetSaveFolder((dir / "saved").string());
    // The name tries to climb out of the save folder; the parent path check below shows that it
    // stays inside.
    PictureRecord record = Record("../up", 1);
    record.file = "pictures/1-0.png";
    std::string error;
    const auto first = PictureAlbum::Save(record, error);
    const auto second = PictureAlbum::Save(record, error);
    ASSERT_TRUE(first && second) << error;
    EXPECT_NE(*first, *second);
    EXPECT_EQ(fs::path(*first).parent_path(), dir / "saved") << "the name cannot lead elsewhere";
    EXPECT_TRUE(fs::exists(*first) && fs::exists(*second));
    PictureAlbum::SetSaveFolder({});
    EXPECT_FALSE(PictureAlbum::Save(record, error));
    EXPECT_NE(error.find("no pictures folder"), std::string::npos);
    engine::Application::SetPersistentDataPath({});
}

}  // namespace

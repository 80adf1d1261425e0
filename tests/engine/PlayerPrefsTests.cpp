#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string SlotKey(int i) {
    std::string key = "k";
    key += std::to_string(i % 500);
    return key;
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tt-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "prefs.sqlite3").string();
    }
    void TearDown() override {
        PlayerPrefs::Close();
        fs::remove_all(dir);
    }
    void Sqlite(const std::string& sql) {
        std::string command = "sqlite3 '" + path + "' \"" + sql + "\"";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    // A child process makes write(0), write(1), ... on the store as fast as it can and reports each
    // one once it returns; it is killed mid-storm after `reports` reports. The last write reported.
    int KillWriterAfter(int reports, void (*write)(int)) const {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return -1;
        pid_t child = ::fork();
        if (child < 0) return -1;
        if (child == 0) {
            ::close(pipeFds[0]);
            PlayerPrefs::Open(path);
            for (int i = 0;; ++i) {
                write(i);
                if (::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(1);
            }
        }
        ::close(pipeFds[1]);
        int last = -1, value = 0;
        while (last < reports && ::read(pipeFds[0], &value, sizeof value) == sizeof value) last = value;
        ::kill(child, SIGKILL);
        while (::read(pipeFds[0], &value, sizeof value) == sizeof value) last = value;
        ::waitpid(child, nullptr, 0);
        ::close(pipeFds[0]);
        return last;
    }

    fs::path dir;
    std::string path;
};

TEST_F(PlayerPrefsTest, ValuesPersistAcrossReopenAndDefaultsApply) {
    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 0), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelNumber", 1), 1);
    PlayerPrefs::SetInt("Level", 14);
    PlayerPrefs::SetInt("Level", 15);
    PlayerPrefs::SetInt("Neg", -2147483647 - 1);
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 0), 15);
    EXPECT_EQ(PlayerPrefs::GetInt("Neg", 0), -2147483647 - 1);
    EXPECT_TRUE(PlayerPrefs::HasKey("Level"));
    PlayerPrefs::DeleteKey("Level");
    EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
}

TEST_F(PlayerPrefsTest, StoreMadeWithSqliteIsReadAsItStands) {
    Sqlite("CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL); "
           "INSERT INTO prefs VALUES('Level', 13), ('it''s', 5);");
    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 0), 13);
    EXPECT_EQ(PlayerPrefs::GetInt("it's", 0), 5);  // keys are bound, never spliced into SQL
}

TEST_F(PlayerPrefsTest, CorruptFileIsKeptAsideAndAFreshStoreUsed) {
    const std::string garbage = "this is not a database, just words written over it";
    {
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < 200; ++i) out << garbage;
    }
    LogCapture log;
    EXPECT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(log.errors().size(), 1u);
    ASSERT_TRUE(fs::exists(path + ".corrupt-1"));
    EXPECT_EQ(fs::file_size(path + ".corrupt-1"), garbage.size() * 200);
    PlayerPrefs::SetInt("Level", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 0), 3);
    PlayerPrefs::Close();
    // A second fault never overwrites the first copy.
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (int i = 0; i < 200; ++i) out << garbage;
    }
    EXPECT_TRUE(PlayerPrefs::Open(path));
    EXPECT_TRUE(fs::exists(path + ".corrupt-2"));
}

TEST_F(PlayerPrefsTest, WrongTableShapeCountsAsNotAStore) {
    Sqlite("CREATE TABLE prefs(key TEXT, value TEXT); INSERT INTO prefs VALUES('Level', 'x');");
    LogCapture log;
    EXPECT_TRUE(PlayerPrefs::Open(path));
    EXPECT_TRUE(fs::exists(path + ".corrupt-1"));
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 7), 7);
}

TEST_F(PlayerPrefsTest, ValueOutsideThirtyTwoBitsReadsDefault) {
    Sqlite("CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL); INSERT INTO prefs VALUES('Big', 4294967296);");
    ASSERT_TRUE(PlayerPrefs::Open(path));
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("Big", 9), 9);
    EXPECT_EQ(log.errors().size(), 1u);
}

// A child process writes as fast as it can and reports each committed write; killing it
// mid-storm must leave a store that opens with every reported value.
TEST_F(PlayerPrefsTest, CommittedWritesSurviveAKilledWriter) {
    const int last = KillWriterAfter(800, [](int i) { PlayerPrefs::SetInt(SlotKey(i), i); });
    ASSERT_GE(last, 800);

    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_TRUE(log.errors().empty());
    // The writer may have committed one more write than it reported before it was killed, over the
    // oldest reported slot.
    for (int i = std::max(0, last - 499); i <= last; ++i) {
        const int stored = PlayerPrefs::GetInt(SlotKey(i), -1);
        const bool unreported = i == last - 499 && stored == last + 1;
        EXPECT_TRUE(stored == i || unreported) << "write " << i << " reads " << stored;
    }
}

// A writer killed while it stores values together leaves them together: all three from one commit.
TEST_F(PlayerPrefsTest, WritesMadeTogetherSurviveAKilledWriterTogether) {
    const int last =
        KillWriterAfter(300, [](int i) { PlayerPrefs::SetInts({{"first", i}, {"middle", i}, {"last", i}}); });
    ASSERT_GE(last, 300);

    ASSERT_TRUE(PlayerPrefs::Open(path));
    const int first = PlayerPrefs::GetInt("first", -1);
    EXPECT_GE(first, last);
    EXPECT_EQ(PlayerPrefs::GetInt("middle", -1), first);
    EXPECT_EQ(PlayerPrefs::GetInt("last", -1), first);
}

TEST_F(PlayerPrefsTest, DeletingByPrefixMatchesThePrefixLiterally) {
    ASSERT_TRUE(PlayerPrefs::Open(path));
    for (const char* key : {"Saved_1", "Saved_2_x", "SavedX", "Saved%", "Other_Saved_1", "it's"})
        PlayerPrefs::SetInt(key, 1);
    PlayerPrefs::DeleteKeysWithPrefix("Saved_");
    EXPECT_FALSE(PlayerPrefs::HasKey("Saved_1"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Saved_2_x"));
    // Neither "_" nor "%" is a wildcard, and a quote is bound like any character.
    EXPECT_TRUE(PlayerPrefs::HasKey("SavedX"));
    EXPECT_TRUE(PlayerPrefs::HasKey("Saved%"));
    EXPECT_TRUE(PlayerPrefs::HasKey("Other_Saved_1"));
    PlayerPrefs::DeleteKeysWithPrefix("Saved%");
    EXPECT_FALSE(PlayerPrefs::HasKey("Saved%"));
    EXPECT_TRUE(PlayerPrefs::HasKey("SavedX"));
    PlayerPrefs::DeleteKeysWithPrefix("it'");
    EXPECT_FALSE(PlayerPrefs::HasKey("it's"));
}

}  // namespace

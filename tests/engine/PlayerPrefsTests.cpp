/*
 * Tests the SQLite-backed integer preferences, mostly under failure: corrupt files, a busy or
 * unwritable store, and a writer killed while storing. Tests prepare the file with the sqlite3
 * command-line tool or by editing its bytes, then open it through PlayerPrefs and compare values,
 * the log and the files left behind. PlayerPrefs is process-wide state, so a test closes it before
 * reopening, and work that must be killed or lose its privileges runs in a forked child. Two
 * outcomes are kept apart throughout: a damaged store is set aside and replaced, while one that is
 * merely out of reach is left untouched.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Cycles through 500 keys, so writes 0 and 500 share "k0" and the latest 500 writes are the ones
// still readable.
std::string SlotKey(int i) {
    std::string key = "k";
    key += std::to_string(i % 500);
    return key;
}

class PlayerPrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name together keep parallel runs and neighbouring tests out of each
        // other's folder.
        dir = fs::temp_directory_path() / ("tt-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "prefs.sqlite3").string();
    }
    void TearDown() override {
        // The store is closed before its folder is deleted.
        PlayerPrefs::Close();
        fs::remove_all(dir);
    }
    void Sqlite(const std::string& sql) {
        // Runs through the shell and needs the sqlite3 tool installed. The SQL stands in double
        // quotes, so it may contain single quotes but no double quotes, dollar signs or backticks.
        std::string command = "sqlite3 '" + path + "' \"" + sql + "\"";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    // A child process makes write(0), write(1), ... on the store as fast as it can and reports each
    // one once it returns; it is killed mid-storm after `reports` reports. The last write reported.
    int KillWriterAfter(int reports, void (*write)(int)) const {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0)
            return -1;
        pid_t child = ::fork();
        if (child < 0)
            return -1;
        if (child == 0) {
            ::close(pipeFds[0]);
            // The store is opened after the fork because an SQLite connection must not be carried
            // from parent to child.
            if (!PlayerPrefs::Open(path))
                ::_exit(1);
            for (int i = 0;; ++i) {
                write(i);
                // The report is sent after the write has returned, so any number the parent reads
                // stands for a finished write.
                if (::write(pipeFds[1], &i, sizeof i) != sizeof i)
                    ::_exit(1);
            }
        }
        ::close(pipeFds[1]);
        // The parent's copy of the write end is closed by now; otherwise the reads below would
        // wait forever after the child's death instead of seeing the end of the pipe.
        int last = -1, value = 0;
        // Numbers start at 0, so with a target of 800 the loop ends once write 800 is reported.
        while (last < reports && ::read(pipeFds[0], &value, sizeof value) == sizeof value)
            last = value;
        ::kill(child, SIGKILL);
        // Reports still in the pipe when the child dies are drained too. Without this, the result
        // could lag many writes behind the store, and callers allow for just one unreported write.
        while (::read(pipeFds[0], &value, sizeof value) == sizeof value)
            last = value;
        ::waitpid(child, nullptr, 0);
        ::close(pipeFds[0]);
        // Stays at -1 if the child could not open the store; callers check the result before
        // looking at the file.
        return last;
    }

    std::string Bytes(const std::string& file) const {
        // Read in binary so that copies can be compared byte for byte; a file that cannot be
        // opened gives an empty string.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path dir;
    std::string path;
};

constexpr const char* kThreeRows =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL); "
    "INSERT INTO prefs VALUES('Audio', 1), ('Level', 42), ('Music', 0);";

// Runs a check in a child process that cannot write where root could; returns the child's report.
std::string RunWithoutWriteAccess(const std::function<std::string()>& check) {
    // Root ignores permission bits, so it has to be given up first. The group goes before the
    // user, because after setuid the process may no longer change its group. The change cannot be
    // undone, hence the child process.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
        return "cannot drop to nobody";
    return check();
}

TEST_F(PlayerPrefsTest, ValuesPersistAcrossReopenAndDefaultsApply) {
    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 0), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelNumber", 1), 1);
    PlayerPrefs::SetInt("Level", 14);
    PlayerPrefs::SetInt("Level", 15);
    // The smallest 32-bit integer, written as a subtraction because 2147483648 does not fit an int
    // literal.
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
    // The doubled quote is SQL's way of writing one, so the stored key is it's.
    Sqlite(
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL); "
        "INSERT INTO prefs VALUES('Level', 13), ('it''s', 5);");
    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 0), 13);
    EXPECT_EQ(PlayerPrefs::GetInt("it's", 0), 5);  // keys are bound, never spliced into SQL
}

TEST_F(PlayerPrefsTest, CorruptFileIsKeptAsideAndAFreshStoreUsed) {
    const std::string garbage = "this is not a database, just words written over it";
    {
        // The block closes the stream, so the garbage is on disk before the store is opened.
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < 200; ++i)
            out << garbage;
    }
    LogCapture log;
    EXPECT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(log.errors().size(), 1u);
    ASSERT_TRUE(fs::exists(path + ".corrupt-1"));
    // The full size shows that the file was set aside whole.
    EXPECT_EQ(fs::file_size(path + ".corrupt-1"), garbage.size() * 200);
    PlayerPrefs::SetInt("Level", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 0), 3);
    PlayerPrefs::Close();
    // A second fault never overwrites the first copy.
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (int i = 0; i < 200; ++i)
            out << garbage;
    }
    EXPECT_TRUE(PlayerPrefs::Open(path));
    // The first copy already holds number 1, so the second gets the next number.
    EXPECT_TRUE(fs::exists(path + ".corrupt-2"));
}

TEST_F(PlayerPrefsTest, WrongTableShapeCountsAsNotAStore) {
    // A valid database whose value column is text and whose key is not a primary key. It is set
    // aside like a corrupt file, and Level then reads the default 7.
    Sqlite("CREATE TABLE prefs(key TEXT, value TEXT); INSERT INTO prefs VALUES('Level', 'x');");
    LogCapture log;
    EXPECT_TRUE(PlayerPrefs::Open(path));
    EXPECT_TRUE(fs::exists(path + ".corrupt-1"));
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 7), 7);
}

TEST_F(PlayerPrefsTest, ValueOutsideThirtyTwoBitsReadsDefault) {
    // 4294967296 is 2 to the 32nd; cut to 32 bits it would read as 0, which the default of 9 tells
    // apart from a proper refusal.
    Sqlite(
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL); INSERT INTO prefs VALUES('Big', "
        "4294967296);");
    ASSERT_TRUE(PlayerPrefs::Open(path));
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("Big", 9), 9);
    EXPECT_EQ(log.errors().size(), 1u);
}

// A child process writes as fast as it can and reports each committed write; killing it
// mid-storm must leave a store that opens with every reported value.
TEST_F(PlayerPrefsTest, CommittedWritesSurviveAKilledWriter) {
    // More than 500 writes means slots are overwritten, so the kill lands among updates and not
    // just first inserts.
    const int last = KillWriterAfter(800, [](int i) { PlayerPrefs::SetInt(SlotKey(i), i); });
    ASSERT_GE(last, 800);

    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_TRUE(log.errors().empty());
    // The writer may have committed one more write than it reported before it was killed, over the
    // oldest reported slot.
    for (int i = std::max(0, last - 499); i <= last; ++i) {
        const int stored = PlayerPrefs::GetInt(SlotKey(i), -1);
        // With last = 800 the loop covers writes 301 to 800, one per slot. An unreported write 801
        // would land in the slot of 301, so that slot alone may hold last + 1.
        const bool unreported = i == last - 499 && stored == last + 1;
        EXPECT_TRUE(stored == i || unreported) << "write " << i << " reads " << stored;
    }
}

// A writer killed while it stores values together leaves them together: all three from one commit.
TEST_F(PlayerPrefsTest, WritesMadeTogetherSurviveAKilledWriterTogether) {
    const int last = KillWriterAfter(300, [](int i) {
        PlayerPrefs::SetInts({{"first", i}, {"middle", i}, {"last", i}});
    });
    ASSERT_GE(last, 300);

    ASSERT_TRUE(PlayerPrefs::Open(path));
    const int first = PlayerPrefs::GetInt("first", -1);
    // May be above last, since one more commit can finish without being reported. The other two
    // are therefore compared with this value and not with last.
    EXPECT_GE(first, last);
    EXPECT_EQ(PlayerPrefs::GetInt("middle", -1), first);
    EXPECT_EQ(PlayerPrefs::GetInt("last", -1), first);
}

TEST_F(PlayerPrefsTest, DeletingByPrefixMatchesThePrefixLiterally) {
    ASSERT_TRUE(PlayerPrefs::Open(path));
    // "SavedX" would match "Saved_" if the underscore were a wildcard, and "Other_Saved_1" would
    // match if the text were found anywhere in the key.
    for (const char* key : {"Saved_1", "Saved_2_x", "SavedX", "Saved%", "Other_Saved_1", "it's"})
        PlayerPrefs::SetInt(key, 1);
    PlayerPrefs::DeleteKeysWithPrefix("Saved_");
    EXPECT_FALSE(PlayerPrefs::HasKey("Saved_1"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Saved_2_x"));
    // Neither "_" nor "%" is a wildcard, and a quote is bound like any character.
    EXPECT_TRUE(PlayerPrefs::HasKey("SavedX"));
    EXPECT_TRUE(PlayerPrefs::HasKey("Saved%"));
    EXPECT_TRUE(PlayerPrefs::HasKey("Other_Saved_1"));
    // As a wildcard, the percent sign would also take "SavedX", which must survive.
    PlayerPrefs::DeleteKeysWithPrefix("Saved%");
    EXPECT_FALSE(PlayerPrefs::HasKey("Saved%"));
    EXPECT_TRUE(PlayerPrefs::HasKey("SavedX"));
    PlayerPrefs::DeleteKeysWithPrefix("it'");
    EXPECT_FALSE(PlayerPrefs::HasKey("it's"));
}

TEST_F(PlayerPrefsTest, BusyStoreIsLeftAloneAndPlayGoesOnInMemory) {
    Sqlite(kThreeRows);
    const std::string before = Bytes(path);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    // A second connection holds the exclusive lock, so PlayerPrefs can neither read nor write the
    // file while it lasts.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        EXPECT_FALSE(PlayerPrefs::Open(path));
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].find("busy"), std::string::npos) << log.errors()[0];
        EXPECT_FALSE(PlayerPrefs::persistent());
        // Kept in memory only: the file's bytes are unchanged afterwards and the next successful
        // open reads 42 again.
        PlayerPrefs::SetInt("Level", 43);
        EXPECT_EQ(PlayerPrefs::GetInt("Level", 0), 43);
    }
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    // A lock held by someone else is no sign of damage, so nothing may be set aside.
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
    EXPECT_EQ(Bytes(path), before);
    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 0), 42);
    EXPECT_TRUE(PlayerPrefs::persistent());
}

// Five changed bytes in the key index leave quick_check content while the key reads as missing.
TEST_F(PlayerPrefsTest, IndexDamageIsSeenAndEveryReadableRowSaved) {
    Sqlite(kThreeRows);
    std::string damaged = Bytes(path);
    // SQLite numbers pages from 1, so with 4096-byte pages the third starts at 2 * 4096 = 8192.
    // Searching from there skips the copy of the key in the table itself.
    const std::size_t indexPage = 2 * 4096;  // page 3 holds the key index of a fresh three-row store
    const std::size_t key = damaged.find("Level", indexPage);
    ASSERT_NE(key, std::string::npos);
    // The replacement has the same length, so no offset moves, and just the second letter differs.
    // The index stays in order between Audio and Music, but a lookup of Level through it finds
    // nothing.
    damaged.replace(key, 5, "Lfvel");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;

    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(path));
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("kept as " + path + ".corrupt-1"), std::string::npos) << log.errors()[0];
    EXPECT_EQ(Bytes(path + ".corrupt-1"), damaged);
    // The row is still whole in the table, so its value is recovered even though the index has
    // lost the key.
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 0), 42);
    // Music is stored as 0; the default of 1 shows that the row was found and not made up.
    EXPECT_EQ(PlayerPrefs::GetInt("Music", 1), 0);
    PlayerPrefs::Close();
    // Reopening proves that the recovered rows were written to the new file and not just held in
    // memory.
    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 0), 42);
    EXPECT_EQ(PlayerPrefs::GetInt("Audio", 0), 1);
}

// A store that cannot be written is read, told once, and play moves on with values held in memory.
TEST_F(PlayerPrefsTest, UnwritableStoreIsReadAndPlayGoesOnInMemory) {
    struct Case {
        const char* name;
        fs::perms file;
        fs::perms folder;
        bool damaged;
    };
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms readWrite =
        readOnly | fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // Others may enter and read the folder but not write, so a child that has dropped root can
    // reach the file; closedFolder takes the owner's write permission as well.
    const fs::perms openFolder = fs::perms::all & ~(fs::perms::group_write | fs::perms::others_write);
    const fs::perms closedFolder = openFolder & ~fs::perms::owner_write;
    const Case cases[] = {
        {"read-only file", readOnly, openFolder, false},
        {"read-only folder", readWrite, closedFolder, false},
        {"damaged store in a read-only folder", readWrite, closedFolder, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Write access to the folder is needed to delete the previous case's file, and that file
        // must go because the SQL creates its table anew.
        fs::permissions(dir, fs::perms::all);
        fs::remove_all(dir / "prefs.sqlite3");
        Sqlite(kThreeRows);
        if (c.damaged) {
            std::string bytes = Bytes(path);
            // The same index damage as in the test above, this time where no copy can be set
            // aside.
            bytes.replace(bytes.find("Level", 2 * 4096), 5, "Lfvel");
            std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        }
        // Taken after any damage is done, so the final comparison covers exactly what the child
        // was given.
        const std::string before = Bytes(path);
        fs::permissions(path, c.file);
        fs::permissions(dir, c.folder);
        // The statement runs in a child process, so dropped privileges and the open store do not
        // reach the parent. The child prints what went wrong; success needs exit code 0 and an
        // empty stderr, which "^$" matches.
        EXPECT_EXIT(
            {
                std::string report = RunWithoutWriteAccess([&] {
                    LogCapture log;
                    if (PlayerPrefs::Open(path))
                        return std::string("opened for writing");
                    if (log.errors().size() != 1)
                        return "logged " + std::to_string(log.errors().size()) + " errors";
                    // The log must not claim a copy was kept, even for the damaged store.
                    if (log.errors()[0].find("kept as") != std::string::npos)
                        return log.errors()[0];
                    // A store that cannot be written has to report itself as not persistent,
                    // although its values were read.
                    if (PlayerPrefs::persistent())
                        return std::string("the player is not told");
                    if (PlayerPrefs::GetInt("Level", 0) != 42)
                        return std::string("stored level lost");
                    PlayerPrefs::SetInt("Level", 43);
                    if (PlayerPrefs::GetInt("Level", 0) != 43)
                        return std::string("level did not move on");
                    return std::string();
                });
                std::fputs(report.c_str(), stderr);
                std::_Exit(report.empty() ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "^$");
        // Opens the folder again so that the file can be checked and TearDown can delete it.
        fs::permissions(dir, fs::perms::all);
        EXPECT_EQ(Bytes(path), before);
        EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
    }
}

}  // namespace

/*
 * Keeps integer preferences in a map in memory and mirrors them to SQLite through one process-wide
 * Store. Opening passes through OpenAt, which runs Check and then Prepare; the Outcome decides
 * whether the file is used, left alone, only read, or set aside by Replace. A null db is the one
 * sign that the run is in memory only, so setters and deletes change the map first and touch the
 * file only when db is set. Reads are answered from the map and never reach SQLite. The revision
 * counter moves only when the map's contents change through a setter or a delete.
 */
#include "engine/PlayerPrefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <unordered_map>

#include "engine/Debug.h"

namespace engine {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
// A lock held by another process: each attempt waits this long, and the store is tried this often.
constexpr int kBusyTimeoutMs = 2000;
constexpr int kBusyAttempts = 2;

// Owns one prepared statement for a scope. It is null when the SQL cannot be prepared, and
// finalizing null does nothing. It must go out of scope before Store::Close, because sqlite3_close
// refuses a connection that still has unfinalized statements.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return stmt != nullptr; }
};

// One stored row; values outside 32 bits are kept as found and read as the default.
struct Value {
    sqlite3_int64 stored = 0;
    bool Fits() const { return stored >= INT_MIN && stored <= INT_MAX; }
};
using Values = std::unordered_map<std::string, Value>;

// The values outlive the connection: Close drops only db, so everything loaded or set stays
// readable afterwards.
struct Store {
    sqlite3* db = nullptr;
    std::string path;
    Values values;
    long revision = 0;

    ~Store() { Close(); }
    void Close() {
        if (db)
            sqlite3_close(db);
        db = nullptr;
    }
    int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    std::string Error() const { return db ? sqlite3_errmsg(db) : "no database"; }
};

Store& TheStore() {
    static Store store;
    return store;
}

enum class Outcome { Opened, Busy, ReadOnly, Damaged, Unopenable };

// The low byte of an extended SQLite code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and
// 517 & 0xff gives 5, SQLITE_BUSY.
bool IsBusy(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}
// CANTOPEN counts as read-only because, in a folder that takes no new files, SQLite cannot create
// the WAL files beside the database.
bool IsReadOnly(int code) {
    return (code & 0xff) == SQLITE_READONLY || (code & 0xff) == SQLITE_CANTOPEN;
}

// The table must exist with exactly the two columns the game writes.
bool HasValidPrefsTable(sqlite3* db) {
    Statement info(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs') ORDER BY cid");
    if (!info)
        return false;
    int columns = 0;
    bool keyOk = false, valueOk = false;
    while (sqlite3_step(info.stmt) == SQLITE_ROW) {
        std::string name = reinterpret_cast<const char*>(sqlite3_column_text(info.stmt, 0));
        std::string type = reinterpret_cast<const char*>(sqlite3_column_text(info.stmt, 1));
        int pk = sqlite3_column_int(info.stmt, 3);
        if (name == "key" && type == "TEXT" && pk == 1)
            keyOk = true;
        if (name == "value" && type == "INTEGER")
            valueOk = true;
        ++columns;
    }
    // No columns means there is no prefs table yet, as in a new file; Prepare creates it
    // afterwards. A third column makes the table invalid even when key and value are right.
    return columns == 0 || (columns == 2 && keyOk && valueOk);
}

// integrity_check, unlike quick_check, compares every index with its table.
Outcome Check(sqlite3* db) {
    Statement check(db, "PRAGMA integrity_check(1)");
    const int code = check ? sqlite3_step(check.stmt) : sqlite3_errcode(db);
    if (IsBusy(code))
        return Outcome::Busy;
    if (IsReadOnly(code))
        return Outcome::ReadOnly;
    if (code != SQLITE_ROW)
        return Outcome::Damaged;
    const unsigned char* verdict = sqlite3_column_text(check.stmt, 0);
    const bool ok = verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok";
    // Opened here means only that the contents passed; OpenAt goes on to Prepare before the store
    // counts as open.
    return ok && HasValidPrefsTable(db) ? Outcome::Opened : Outcome::Damaged;
}

// Probes with a write lock, since a store in a read-only file or folder opens without complaint.
Outcome Prepare(Store& store) {
    if (sqlite3_db_readonly(store.db, "main") == 1)
        return Outcome::ReadOnly;
    // WAL with full sync: a returned write survives a crash of the process or the machine.
    for (const char* sql :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", kCreateTable, "BEGIN IMMEDIATE"}) {
        const int code = store.Exec(sql);
        if (code == SQLITE_OK)
            continue;
        if (IsBusy(code))
            return Outcome::Busy;
        return IsReadOnly(code) ? Outcome::ReadOnly : Outcome::Unopenable;
    }
    // Gives the probe's lock back. The table stays, since its CREATE was committed by itself
    // before the transaction began.
    store.Exec("ROLLBACK");
    return Outcome::Opened;
}

// On failure store.db may still hold a handle, which SQLite hands out so that the error text can
// be read. The caller must close it before opening again.
Outcome OpenAt(Store& store, const std::string& path) {
    const int code =
        sqlite3_open_v2(path.c_str(), &store.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK)
        return IsBusy(code) ? Outcome::Busy : Outcome::Unopenable;
    sqlite3_busy_timeout(store.db, kBusyTimeoutMs);
    const Outcome health = Check(store.db);
    return health == Outcome::Opened ? Prepare(store) : health;
}

// Every row that can still be read; a damaged page ends the scan, not the rescue.
Values ReadableRows(sqlite3* db) {
    Values rows;
    Statement read(db, "SELECT key, value FROM prefs");
    if (!read)
        return rows;
    while (sqlite3_step(read.stmt) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(read.stmt, 0);
        // A row with a NULL key or a value that is not an integer is skipped; the remaining rows
        // still load.
        if (!key || sqlite3_column_type(read.stmt, 1) != SQLITE_INTEGER)
            continue;
        rows[reinterpret_cast<const char*>(key)] = {sqlite3_column_int64(read.stmt, 1)};
    }
    return rows;
}

// Inserts the row or overwrites the one with the same key. Outside a transaction the statement
// commits by itself; inside WriteTogether it waits for the COMMIT.
bool Write(sqlite3* db, const std::string& key, sqlite3_int64 value) {
    Statement write(db, kUpsert);
    if (!write)
        return false;
    sqlite3_bind_text(write.stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(write.stmt, 2, value);
    return sqlite3_step(write.stmt) == SQLITE_DONE;
}

// The two overloads let WriteTogether take both the map of Value and the caller's list of int
// pairs.
sqlite3_int64 StoredOf(const Value& value) {
    return value.stored;
}
sqlite3_int64 StoredOf(int value) {
    return value;
}

// Writes every (key, value) row in one transaction: all of them land, or none does.
template <typename Rows>
bool WriteTogether(Store& store, const Rows& rows) {
    if (store.Exec("BEGIN") != SQLITE_OK)
        return false;
    for (const auto& [key, value] : rows) {
        if (!Write(store.db, key, StoredOf(value))) {
            store.Exec("ROLLBACK");
            return false;
        }
    }
    if (store.Exec("COMMIT") == SQLITE_OK)
        return true;
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail as
    // nested.
    store.Exec("ROLLBACK");
    return false;
}

bool WriteAll(Store& store) {
    return WriteTogether(store, store.values);
}

// Runs a DELETE whose one parameter is text on the file, when there is one.
void EraseStored(Store& store, const char* sql, const std::string& text) {
    if (!store.db)
        return;
    Statement erase(store.db, sql);
    if (!erase)
        return;
    sqlite3_bind_text(erase.stmt, 1, text.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(erase.stmt);
}

// The copy in memory takes the value; the revision moves when it changed.
void Remember(Store& store, const std::string& key, int value) {
    // try_emplace leaves an existing entry alone, so the old value is still there to compare.
    // Setting 5 over 5 keeps the revision, 7 over 5 moves it by one, and a new key moves it even
    // when its value is 0.
    auto [entry, added] = store.values.try_emplace(key, Value{value});
    if (added || entry->second.stored != value)
        ++store.revision;
    entry->second.stored = value;
}

// Takes the lowest free number, so earlier copies are never overwritten: with .corrupt-1 present
// the answer ends in .corrupt-2.
std::string AsideName(const std::string& path) {
    for (int n = 1;; ++n) {
        std::string candidate = path + ".corrupt-" + std::to_string(n);
        if (!std::filesystem::exists(candidate))
            return candidate;
    }
}

// Returns the name the store is kept under, or empty when it could not be moved.
std::string MoveAside(const std::string& path, std::string& error) {
    std::error_code ec;
    std::string aside = AsideName(path);
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    // The WAL may hold commits not yet in the main file, so it belongs with the old store. Left
    // behind, it would lie beside the fresh database under that database's name.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (std::filesystem::exists(path + suffix))
            std::filesystem::rename(path + suffix, aside + suffix, ec);
    }
    return aside;
}

// Callers build the reason, including any Error() text, before this closes the connection that the
// text comes from. The values are kept.
void RunInMemory(Store& store, const std::string& why) {
    store.Close();
    Debug::LogError("Preference store " + store.path + " " + why);
}

// Expects the connection closed and the rescued rows already in store.values, because the old file
// is renamed before the fresh one is written from them. True means the fresh store is open and
// holds those rows.
bool Replace(Store& store) {
    std::string error;
    const std::string aside = MoveAside(store.path, error);
    const std::string saved = std::to_string(store.values.size()) + " readable values";
    if (aside.empty()) {
        RunInMemory(store, "is not a valid store and cannot be set aside (" + error + "); " + saved +
                               " kept in memory only");
        return false;
    }
    if (OpenAt(store, store.path) != Outcome::Opened || !WriteAll(store)) {
        RunInMemory(store, "is not a valid store; kept as " + aside + ", and a fresh one cannot be made (" +
                               store.Error() + "); " + saved + " kept in memory only");
        return false;
    }
    Debug::LogError("Preference store " + store.path + " is not a valid store; kept as " + aside +
                    ", starting a fresh one with its " + saved);
    return true;
}

Outcome OpenWaitingOutLocks(Store& store) {
    Outcome outcome = Outcome::Busy;
    for (int attempt = 0; attempt < kBusyAttempts && outcome == Outcome::Busy; ++attempt) {
        // OpenAt overwrites db, so the handle of the previous attempt must be released first. A
        // lock held throughout costs about two waits of 2000 ms, during which the calling thread
        // is blocked.
        store.Close();
        outcome = OpenAt(store, store.path);
    }
    return outcome;
}

}  // namespace

bool PlayerPrefs::Open(const std::string& path) {
    Store& store = TheStore();
    store.Close();
    store.path = path;
    store.values.clear();
    switch (OpenWaitingOutLocks(store)) {
        case Outcome::Opened:
            store.values = ReadableRows(store.db);
            return true;
        case Outcome::Busy:
            RunInMemory(store,
                        "is busy (another process holds it); left as it is, and this run's progress is "
                        "kept in memory only");
            return false;
        case Outcome::ReadOnly:
            store.values = ReadableRows(store.db);
            RunInMemory(store, "cannot be written (" + store.Error() +
                                   "); its values are read and this run's "
                                   "progress is kept in memory only");
            return false;
        case Outcome::Damaged:
            // The rows have to be read now, while the damaged file is still open under its own
            // name; Replace has no other source for them.
            if (store.db)
                store.values = ReadableRows(store.db);
            store.Close();
            return Replace(store);
        case Outcome::Unopenable:
            break;
    }
    std::error_code ec;
    // Only an existing regular file is set aside and replaced. A path that names a folder, or lies
    // in a folder that does not exist, ends in memory only. With ec passed, a failing lookup gives
    // false instead of throwing.
    if (std::filesystem::is_regular_file(path, ec)) {
        store.Close();
        return Replace(store);
    }
    RunInMemory(store, "cannot be opened (" + store.Error() + "); using memory only");
    return false;
}

// No SQLite connection is made: db stays null and the path is only a label.
void PlayerPrefs::OpenInMemory() {
    Store& store = TheStore();
    store.Close();
    store.path = ":memory:";
    store.values.clear();
}

void PlayerPrefs::Close() {
    TheStore().Close();
}

const std::string& PlayerPrefs::path() {
    return TheStore().path;
}

bool PlayerPrefs::persistent() {
    return TheStore().db != nullptr;
}

long PlayerPrefs::revision() {
    return TheStore().revision;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const Values& values = TheStore().values;
    auto found = values.find(key);
    if (found == values.end())
        return defaultValue;
    // For example, 3000000000 lies above INT_MAX (2147483647). The caller gets the default, while
    // the stored number stays as it is until the key is set or deleted.
    if (!found->second.Fits()) {
        Debug::LogError("Preference " + key + " does not hold a 32-bit integer; reading the default");
        return defaultValue;
    }
    return static_cast<int>(found->second.stored);
}

std::vector<std::pair<std::string, int>> PlayerPrefs::All() {
    std::vector<std::pair<std::string, int>> all;
    for (const auto& [key, value] : TheStore().values) {
        if (value.Fits())
            all.emplace_back(key, static_cast<int>(value.stored));
    }
    // The map has no order of its own; keys are unique, so sorting the pairs sorts by key.
    std::sort(all.begin(), all.end());
    return all;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Store& store = TheStore();
    // Memory takes the value even if the file write then fails, so this run reads it back although
    // the file does not have it.
    Remember(store, key, value);
    if (store.db && !Write(store.db, key, value)) {
        Debug::LogError("Preference write of " + key + " failed: " + store.Error());
    }
}

void PlayerPrefs::SetInts(const std::vector<std::pair<std::string, int>>& values) {
    Store& store = TheStore();
    for (const auto& [key, value] : values)
        Remember(store, key, value);
    if (store.db && !WriteTogether(store, values)) {
        Debug::LogError("Preference write of " + std::to_string(values.size()) +
                        " values together failed: " + store.Error());
    }
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return TheStore().values.contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& store = TheStore();
    if (store.values.erase(key))
        ++store.revision;
    // Runs even when the map had no such key, which also removes a row that loading skipped for
    // its type.
    EraseStored(store, "DELETE FROM prefs WHERE key = ?1", key);
}

void PlayerPrefs::DeleteKeysWithPrefix(const std::string& prefix) {
    Store& store = TheStore();
    if (std::erase_if(store.values, [&](const auto& row) { return row.first.starts_with(prefix); }) > 0)
        ++store.revision;
    // LIKE would treat _ and % as wildcards; comparing the leading characters does not, so
    // "level_" matches "level_1" but not "levelX1". An empty prefix matches every key here and in
    // the map. However many keys go, the revision moves once.
    EraseStored(store, "DELETE FROM prefs WHERE substr(key, 1, length(?1)) = ?1", prefix);
}

void PlayerPrefs::DeleteAll() {
    Store& store = TheStore();
    if (!store.values.empty())
        ++store.revision;
    store.values.clear();
    if (store.db)
        store.Exec("DELETE FROM prefs");
}

}  // namespace engine

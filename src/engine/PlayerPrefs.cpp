#include "engine/PlayerPrefs.h"

#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <memory>

#include "engine/Debug.h"

namespace engine {

namespace {

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)";

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return stmt != nullptr; }
};

struct Store {
    sqlite3* db = nullptr;
    std::string path;

    ~Store() { Close(); }
    void Close() {
        if (db) sqlite3_close(db);
        db = nullptr;
    }
    bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    std::string Error() const { return db ? sqlite3_errmsg(db) : "no database"; }
};

Store& TheStore() {
    static Store store;
    return store;
}

// The table must exist with exactly the two columns the game writes.
bool HasValidPrefsTable(sqlite3* db) {
    Statement info(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs') ORDER BY cid");
    if (!info) return false;
    int columns = 0;
    bool keyOk = false, valueOk = false;
    while (sqlite3_step(info.stmt) == SQLITE_ROW) {
        std::string name = reinterpret_cast<const char*>(sqlite3_column_text(info.stmt, 0));
        std::string type = reinterpret_cast<const char*>(sqlite3_column_text(info.stmt, 1));
        int pk = sqlite3_column_int(info.stmt, 3);
        if (name == "key" && type == "TEXT" && pk == 1) keyOk = true;
        if (name == "value" && type == "INTEGER") valueOk = true;
        ++columns;
    }
    return columns == 0 || (columns == 2 && keyOk && valueOk);
}

bool Healthy(sqlite3* db) {
    Statement check(db, "PRAGMA quick_check");
    if (!check || sqlite3_step(check.stmt) != SQLITE_ROW) return false;
    const unsigned char* verdict = sqlite3_column_text(check.stmt, 0);
    return verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok" && HasValidPrefsTable(db);
}

bool OpenAt(Store& store, const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &store.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        store.Close();
        return false;
    }
    sqlite3_busy_timeout(store.db, 2000);
    if (!Healthy(store.db)) return false;
    // WAL with full sync: a returned write survives a crash of the process or the machine.
    return store.Exec("PRAGMA journal_mode=WAL") && store.Exec("PRAGMA synchronous=FULL") && store.Exec(kCreateTable);
}

std::string AsideName(const std::string& path) {
    for (int n = 1;; ++n) {
        std::string candidate = path + ".corrupt-" + std::to_string(n);
        if (!std::filesystem::exists(candidate)) return candidate;
    }
}

void MoveAside(const std::string& path) {
    std::error_code ec;
    std::string aside = AsideName(path);
    std::filesystem::rename(path, aside, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
        if (std::filesystem::exists(path + suffix)) std::filesystem::rename(path + suffix, aside + suffix, ec);
    }
    Debug::LogError("Preference store " + path + " is not a valid store; kept as " + aside + ", starting a fresh one");
}

}  // namespace

bool PlayerPrefs::Open(const std::string& path) {
    Store& store = TheStore();
    store.Close();
    store.path = path;
    if (OpenAt(store, path)) return true;
    store.Close();
    if (std::filesystem::exists(path)) MoveAside(path);
    if (OpenAt(store, path)) return true;
    Debug::LogError("Preference store " + path + " cannot be opened (" + store.Error() + "); using memory only");
    OpenInMemory();
    return false;
}

void PlayerPrefs::OpenInMemory() {
    Store& store = TheStore();
    store.Close();
    store.path = ":memory:";
    sqlite3_open(":memory:", &store.db);
    store.Exec(kCreateTable);
}

void PlayerPrefs::Close() { TheStore().Close(); }

const std::string& PlayerPrefs::path() { return TheStore().path; }

static sqlite3* Db() {
    Store& store = TheStore();
    if (!store.db) PlayerPrefs::OpenInMemory();
    return store.db;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    Statement read(Db(), "SELECT value FROM prefs WHERE key = ?1");
    if (!read) {
        Debug::LogError("Preference read of " + key + " failed: " + TheStore().Error());
        return defaultValue;
    }
    sqlite3_bind_text(read.stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(read.stmt) != SQLITE_ROW) return defaultValue;
    sqlite3_int64 value = sqlite3_column_int64(read.stmt, 0);
    if (sqlite3_column_type(read.stmt, 0) != SQLITE_INTEGER || value < INT_MIN || value > INT_MAX) {
        Debug::LogError("Preference " + key + " does not hold a 32-bit integer; reading the default");
        return defaultValue;
    }
    return static_cast<int>(value);
}

static bool Write(const std::string& key, int value) {
    Statement write(Db(), "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                          "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    if (write) {
        sqlite3_bind_text(write.stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(write.stmt, 2, value);
    }
    if (!write || sqlite3_step(write.stmt) != SQLITE_DONE) {
        Debug::LogError("Preference write of " + key + " failed: " + TheStore().Error());
        return false;
    }
    return true;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Write(key, value); }

void PlayerPrefs::SetInts(const std::vector<std::pair<std::string, int>>& values) {
    Db();  // an in-memory store serves until one is opened
    Store& store = TheStore();
    if (!store.Exec("BEGIN IMMEDIATE")) {
        Debug::LogError("Preference transaction could not start: " + store.Error());
        return;
    }
    for (const auto& [key, value] : values) {
        if (!Write(key, value)) {
            store.Exec("ROLLBACK");
            return;
        }
    }
    if (!store.Exec("COMMIT")) {
        Debug::LogError("Preference transaction could not be committed: " + store.Error());
        store.Exec("ROLLBACK");
    }
}

bool PlayerPrefs::HasKey(const std::string& key) {
    Statement read(Db(), "SELECT 1 FROM prefs WHERE key = ?1");
    if (!read) return false;
    sqlite3_bind_text(read.stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    return sqlite3_step(read.stmt) == SQLITE_ROW;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Statement erase(Db(), "DELETE FROM prefs WHERE key = ?1");
    if (!erase) return;
    sqlite3_bind_text(erase.stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(erase.stmt);
}

void PlayerPrefs::DeleteKeysWithPrefix(const std::string& prefix) {
    Statement erase(Db(), "DELETE FROM prefs WHERE substr(key, 1, length(?1)) = ?1");
    if (!erase) return;
    sqlite3_bind_text(erase.stmt, 1, prefix.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(erase.stmt);
}

void PlayerPrefs::DeleteAll() {
    Statement erase(Db(), "DELETE FROM prefs");
    if (erase) sqlite3_step(erase.stmt);
}

}  // namespace engine

/*
 * Keeps the list of pictures in one SQLite table, reached through a single connection shared by
 * the whole process. Open points that connection at a file; when this fails, or when a query comes
 * before Open or after Close, an in-memory database takes its place, so callers need no special
 * case but lose those rows when it closes. Queries go through Statement, which frees the prepared
 * statement on each way out.
 */
#include "engine/PictureStore.h"

#include <sqlite3.h>

#include "engine/Debug.h"

namespace engine {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS pictures(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
    "mode TEXT NOT NULL, finished_at INTEGER NOT NULL, file TEXT NOT NULL, replay_file TEXT NOT NULL)";
// ReadRow reads these columns by position, so the two must change together. The trailing space
// lets callers append their own clause.
constexpr const char* kColumns = "SELECT id, name, mode, finished_at, file, replay_file FROM pictures ";

class Statement {
  public:
    // When the SQL can't be prepared, stmt_ stays null, which the bool conversion reports;
    // finalizing null does nothing.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { Close(); }
    // sqlite3_close refuses to close while a prepared statement is left, so no Statement may
    // outlive the call that made it. Clearing db makes a second Close harmless and lets Db open a
    // new database.
    void Close() {
        if (db)
            sqlite3_close(db);
        db = nullptr;
    }
    std::string Error() const { return db ? sqlite3_errmsg(db) : "no database"; }
};

Connection& TheConnection() {
    static Connection connection;
    return connection;
}

bool CreateTable(sqlite3* db) {
    return sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void OpenMemory(Connection& connection) {
    connection.Close();
    sqlite3_open(":memory:", &connection.db);
    CreateTable(connection.db);
}

sqlite3* Db() {
    Connection& connection = TheConnection();
    if (!connection.db)
        OpenMemory(connection);
    return connection.db;
}

std::string Text(sqlite3_stmt* stmt, int column) {
    // SQLite returns null for a NULL value, and a std::string must not be built from a null
    // pointer.
    const unsigned char* text = sqlite3_column_text(stmt, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

PictureRecord ReadRow(sqlite3_stmt* stmt) {
    return {sqlite3_column_int64(stmt, 0), Text(stmt, 1), Text(stmt, 2),
            sqlite3_column_int64(stmt, 3), Text(stmt, 4), Text(stmt, 5)};
}

}  // namespace

bool PictureStore::Open(const std::string& path) {
    Connection& connection = TheConnection();
    connection.Close();
    // SQLite usually hands back a handle even when opening fails. Error reads its message from
    // that handle, and OpenMemory closes it afterwards, so the log line has to come first.
    const bool opened = sqlite3_open_v2(path.c_str(), &connection.db,
                                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    if (opened) {
        // Waits up to 2000 ms for a lock held by another connection before a statement gives up as
        // busy.
        sqlite3_busy_timeout(connection.db, 2000);
        if (sqlite3_exec(connection.db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) == SQLITE_OK &&
            CreateTable(connection.db))
            return true;
    }
    Debug::LogError("Picture list in " + path + " cannot be opened (" + connection.Error() +
                    "); pictures kept in this run are listed in memory only");
    OpenMemory(connection);
    return false;
}

void PictureStore::Close() {
    TheConnection().Close();
}

std::optional<long long> PictureStore::Add(const PictureRecord& record) {
    Statement insert(Db(),
                     "INSERT INTO pictures(name, mode, finished_at, file, replay_file) "
                     "VALUES(?1, ?2, ?3, ?4, ?5)");
    if (insert) {
        // SQLITE_TRANSIENT makes SQLite take its own copy of the text, so the binding doesn't
        // depend on how long the record lives.
        sqlite3_bind_text(insert.get(), 1, record.name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert.get(), 2, record.mode.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert.get(), 3, record.finishedAtMs);
        sqlite3_bind_text(insert.get(), 4, record.file.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert.get(), 5, record.replayFile.c_str(), -1, SQLITE_TRANSIENT);
    }
    if (!insert || sqlite3_step(insert.get()) != SQLITE_DONE) {
        Debug::LogError("Picture " + record.file + " cannot be listed: " + TheConnection().Error());
        return std::nullopt;
    }
    // The row id belongs to the connection, so it must be read before another insert runs on it.
    return sqlite3_last_insert_rowid(Db());
}

std::vector<PictureRecord> PictureStore::Newest() {
    std::vector<PictureRecord> rows;
    // The joined SQL string lives only until the end of this statement, which is enough because
    // the constructor prepares it at once. Sorting by id gives the order of listing, whatever the
    // system clock did.
    Statement select(Db(), (std::string(kColumns) + "ORDER BY id DESC").c_str());
    if (!select) {
        Debug::LogError("Picture list cannot be read: " + TheConnection().Error());
        return rows;
    }
    while (sqlite3_step(select.get()) == SQLITE_ROW)
        rows.push_back(ReadRow(select.get()));
    return rows;
}

std::optional<PictureRecord> PictureStore::Find(long long id) {
    Statement select(Db(), (std::string(kColumns) + "WHERE id = ?1").c_str());
    // Nothing is logged here, so a failed query and an unknown id look the same to the caller.
    if (!select)
        return std::nullopt;
    sqlite3_bind_int64(select.get(), 1, id);
    if (sqlite3_step(select.get()) != SQLITE_ROW)
        return std::nullopt;
    return ReadRow(select.get());
}

}  // namespace engine

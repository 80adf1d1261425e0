#pragma once

#include <string>

namespace engine {

/// The persistent integer key/value store, in SQLite (table prefs(key TEXT PRIMARY KEY,
/// value INTEGER NOT NULL)). Every write is committed before the call returns; every read asks
/// the store. A file that is not a valid store is moved aside (kept as NAME.corrupt-N), the
/// fault is logged and a fresh store is used. Until Open is called an in-memory store serves.
/// Process-wide and unlocked: main thread only.
class PlayerPrefs {
public:
    /// False, with the fault logged, when no store can be opened at path; the in-memory store then serves.
    [[nodiscard]] static bool Open(const std::string& path);
    static void OpenInMemory();
    static void Close();
    static const std::string& path();

    /// defaultValue when the key is not stored.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Kept for callers that expect it; writes are already durable.
    static void Save() {}
};

}  // namespace engine

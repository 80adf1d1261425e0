#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// The persistent integer key/value store, in SQLite (table prefs(key TEXT PRIMARY KEY,
// value INTEGER NOT NULL)). Every write is committed before the call returns; every read asks
// the store. A file that is not a valid store is moved aside (kept as NAME.corrupt-N), the
// fault is logged and a fresh store is used. Until Open is called an in-memory store serves.
class PlayerPrefs {
public:
    static bool Open(const std::string& path);
    static void OpenInMemory();
    static void Close();
    static const std::string& path();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    // Writes every pair in one transaction: after a crash either all of them are stored or none is.
    static void SetInts(const std::vector<std::pair<std::string, int>>& values);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Removes every key that begins with prefix (matched literally, no wildcards).
    static void DeleteKeysWithPrefix(const std::string& prefix);
    static void DeleteAll();
    // Kept for callers that expect it; writes are already durable.
    static void Save() {}
};

}  // namespace engine

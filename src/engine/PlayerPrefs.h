#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The persistent integer key/value store, in SQLite (table prefs(key TEXT PRIMARY KEY,
/// value INTEGER NOT NULL)). Every write is committed before the call returns; reads are answered
/// from a copy held in memory, loaded at open and kept in step by every write.
///
/// How opening fails:
/// - a store that stays busy (another process holds its lock) is left alone and the run keeps its
///   values in memory only;
/// - a damaged store (integrity check, wrong table) is moved aside (kept as NAME.corrupt-N) after
///   every row that can still be read is copied into the fresh store that replaces it;
/// - a store that cannot be written (read-only file or folder) is read, and the run keeps playing
///   with its values in memory.
/// Each of these logs one error line and leaves `persistent()` false, so the player can be told.
/// Until Open is called an in-memory store serves. Process-wide and unlocked: main thread only.
class PlayerPrefs {
  public:
    /// True when writes reach a file; false (with the fault logged) when the run keeps its values in
    /// memory only, as persistent() reports later too.
    static bool Open(const std::string& path);
    static void OpenInMemory();
    static void Close();
    static const std::string& path();
    static bool persistent();
    /// Grows with every change of a stored value, so a caller can tell whether anything moved on.
    static long revision();

    /// defaultValue when the key is not stored.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    // Writes every pair in one transaction: after a crash either all of them are stored or none is.
    static void SetInts(const std::vector<std::pair<std::string, int>>& values);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Removes every key that begins with prefix (matched literally, no wildcards).
    static void DeleteKeysWithPrefix(const std::string& prefix);
    static void DeleteAll();
    // Every stored key with its value, by key; values that are no 32-bit integer are left out.
    static std::vector<std::pair<std::string, int>> All();
    /// Kept for callers that expect it; writes are already durable.
    static void Save() {}
};

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// One kept picture as listed in the store. Files are named relative to the data folder.
struct PictureRecord {
    long long id = 0;
    std::string name;
    std::string mode;
    long long finishedAtMs = 0;  // wall clock, milliseconds since 1970
    std::string file;
    std::string replayFile;
};

// The list of kept pictures: table pictures(id, name, mode, finished_at, file, replay_file) in the
// preference store's file, beside prefs, reached through a connection of its own. Rows are only ever
// added; each write is committed before the call returns. Main thread only. Until Open is called an
// in-memory list serves.
class PictureStore {
  public:
    // False, logged, with an in-memory list in its place, when the file cannot hold the table.
    static bool Open(const std::string& path);
    static void Close();

    // The new row's id, or nothing (logged) when it cannot be written.
    static std::optional<long long> Add(const PictureRecord& record);
    // Every row, newest first.
    static std::vector<PictureRecord> Newest();
    static std::optional<PictureRecord> Find(long long id);
};

}  // namespace engine

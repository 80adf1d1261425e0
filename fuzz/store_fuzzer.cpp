// Any bytes where the progress store should be: opening must keep what can be read, set the file aside
// when it is damaged, and leave a store that takes writes, as at every start.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Debug::SetEchoToStderr(false);
    fuzzing::ScratchFile store("prefs.sqlite3", data, size);
    engine::PlayerPrefs::Open(store.path());
    engine::PlayerPrefs::GetInt("Level");
    engine::PlayerPrefs::GetInt("LevelNumber", 1);
    engine::PlayerPrefs::SetInt("Level", engine::PlayerPrefs::GetInt("Level") / 2 + 1);
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::Open(store.path());
    engine::PlayerPrefs::Close();
    return 0;
}

// The level tables file, read and looked up by every table name the game uses.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "content/LevelTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto tables = content::LevelTables::Parse(fuzzing::Text(data, size), "tables.json");
    if (!tables.ok())
        return 0;
    for (const char* table : {"mask", "main", "flag", "mega", "magic"})
        tables.value->Table(table);
    return 0;
}

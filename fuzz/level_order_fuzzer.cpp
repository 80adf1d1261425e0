// A remote mask-level order as served under "levelsnew": read, checked against the table and applied.
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

#include "FuzzInput.h"
#include "game/modes/RemoteLevelOrder.h"
#include "game/services/LevelData.h"

// Bytes that parse as a level order and pass Fault are applied to a 13-entry table in built-in
// order; other input ends early.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kMaskLevels = 13;
    std::string error;
    auto order = game::LevelData::FromJson(fuzzing::Text(data, size), error);
    if (!order)
        return 0;
    const std::vector<int> levels(order->Levels.begin(), order->Levels.end());
    // Apply is reached only by orders in which Fault finds nothing, the same gate for each input.
    if (!game::RemoteLevelOrder::Fault(levels, kMaskLevels).empty())
        return 0;
    std::vector<int> table(kMaskLevels), before;
    std::iota(table.begin(), table.end(), 0);
    game::RemoteLevelOrder::Apply(levels, table, before);
    return 0;
}

/*
 * Picks the memory figure from the first source available, asking again on each call.
 */
#include "engine/SystemInfo.h"

#include <unistd.h>

namespace engine {

int SystemInfo::systemMemorySize() {
    if (fixedMemory_)
        return *fixedMemory_;
    if (memoryProvider_)
        return memoryProvider_();
    return OperatingSystemMemory();
}

int SystemInfo::OperatingSystemMemory() {
    long pages = ::sysconf(_SC_PHYS_PAGES);
    long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    // Widened before multiplying so the byte count fits where long is 32 bits: 1048576 pages of
    // 4096 bytes give 4096.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

}  // namespace engine

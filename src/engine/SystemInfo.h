#pragma once

#include <functional>
#include <optional>

namespace engine {

/// Facts about the device the game runs on.
class SystemInfo {
  public:
    using MemoryProvider = std::function<int()>;

    /// System memory in megabytes, 0 when it cannot be told. A fixed figure (command line, tests)
    /// wins over the platform's provider, which wins over the operating system's own count.
    static int systemMemorySize();

    /// nullopt drops a fixed figure.
    static void SetSystemMemorySize(std::optional<int> megabytes) { fixedMemory_ = megabytes; }
    static void SetMemoryProvider(MemoryProvider provider) { memoryProvider_ = std::move(provider); }

  private:
    static int OperatingSystemMemory();

    static inline std::optional<int> fixedMemory_;
    static inline MemoryProvider memoryProvider_;
};

}  // namespace engine

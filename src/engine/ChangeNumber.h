#pragma once

#include <cstdint>

namespace engine {

/// A number for a new state of something that others keep work derived from: one count for everything
/// that uses it, so that no two states, of one object or of two, share a number. 0 is never given out.
/// Safe on any thread.
std::uint64_t NextChangeNumber();

}  // namespace engine

#pragma once

#include <string>

namespace platform {

// The per-user data folder (SDL's preference path); empty when it cannot be made.
std::string DefaultDataFolder();
// The folder that holds the running executable, ending in a separator; empty when it cannot be told.
std::string ExecutableFolder();

}  // namespace platform

#pragma once

#include <string>

namespace platform {

// The per-user data folder (SDL's preference path); empty when it cannot be made.
std::string DefaultDataFolder();

}  // namespace platform

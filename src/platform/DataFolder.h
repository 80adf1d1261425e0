#pragma once

#include <string>

namespace platform {

// The per-user data folder (SDL's preference path); empty when it cannot be made.
std::string DefaultDataFolder();
// The folder that holds the running executable, ending in a separator; empty when it cannot be told.
std::string ExecutableFolder();
// The user's pictures folder: on the desktop the XDG pictures directory of user-dirs.dirs (home's
// Pictures when it names none); empty when there is no home to put it in.
std::string PicturesFolder();

}  // namespace platform

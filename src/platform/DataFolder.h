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

// The data folder holds the player's progress and log: a folder it makes is 0700 and every file the
// process creates from now on 0600, whatever the umask was. False when the folder cannot be made.
bool MakePrivateDataFolder(const std::string& folder);

}  // namespace platform

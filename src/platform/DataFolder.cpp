/*
 * Locates the folders the game reads and writes. The data and executable folders come from SDL,
 * the pictures folder from the environment and the user's XDG settings, and a folder that cannot
 * be told comes back as an empty string.
 */
#include "platform/DataFolder.h"

#include <SDL.h>
#include <sys/stat.h>

#include <filesystem>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace platform {

namespace {

// Takes over a path SDL allocated.
std::string TakeSdlPath(char* path) {
    if (!path)
        return {};
    std::string folder(path);
    SDL_free(path);
    return folder;
}

// An unset variable and an empty one look the same to callers.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The value of XDG_PICTURES_DIR in user-dirs.dirs, with $HOME put in; empty when it is not there.
std::string XdgPicturesDir(const std::string& home) {
    namespace fs = std::filesystem;
    std::string config = Environment("XDG_CONFIG_HOME");
    if (config.empty())
        config = (fs::path(home) / ".config").string();
    std::ifstream file(fs::path(config) / "user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(file, line);) {
        // The key must open the line, so commented-out entries do not match. The size check keeps
        // the key's own opening quote from passing as the closing one.
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"')
            continue;
        // With home /home/user, the line XDG_PICTURES_DIR="$HOME/Pics" yields $HOME/Pics here and
        // /home/user/Pics after the five characters of $HOME are replaced.
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.rfind("$HOME", 0) == 0)
            value = home + value.substr(5);
        // Only absolute folders; the file is the user's, but a relative one would land anywhere.
        if (!value.empty() && value.front() == '/')
            return value;
    }
    return {};
}

}  // namespace

std::string PicturesFolder() {
#ifdef _WIN32
    const std::string home = Environment("USERPROFILE");
    return home.empty() ? std::string() : home + "\\Pictures";
#else
    const std::string home = Environment("HOME");
    if (home.empty())
        return {};
    const std::string xdg = XdgPicturesDir(home);
    return xdg.empty() ? home + "/Pictures" : xdg;
#endif
}

std::string DefaultDataFolder() {
    return TakeSdlPath(SDL_GetPrefPath("Tracetint", "tracetint"));
}

std::string ExecutableFolder() {
    return TakeSdlPath(SDL_GetBasePath());
}

bool MakePrivateDataFolder(const std::string& folder) {
    ::umask(S_IRWXG | S_IRWXO);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // create_directories returns false for a folder that already exists, so success is judged by
    // whether the folder is there afterwards.
    return std::filesystem::is_directory(folder, ec);
}

}  // namespace platform

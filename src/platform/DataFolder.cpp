#include "platform/DataFolder.h"

#include <SDL.h>
#include <sys/stat.h>

#include <filesystem>

namespace platform {

namespace {

// Takes over a path SDL allocated.
std::string TakeSdlPath(char* path) {
    if (!path) return {};
    std::string folder(path);
    SDL_free(path);
    return folder;
}

}  // namespace

std::string DefaultDataFolder() { return TakeSdlPath(SDL_GetPrefPath("Tracetint", "tracetint")); }

std::string ExecutableFolder() { return TakeSdlPath(SDL_GetBasePath()); }

bool MakePrivateDataFolder(const std::string& folder) {
    ::umask(S_IRWXG | S_IRWXO);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return std::filesystem::is_directory(folder, ec);
}

}  // namespace platform

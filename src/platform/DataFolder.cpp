#include "platform/DataFolder.h"

#include <SDL.h>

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

}  // namespace platform

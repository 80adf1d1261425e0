#include "platform/DataFolder.h"

#include <SDL.h>

namespace platform {

std::string DefaultDataFolder() {
    char* path = SDL_GetPrefPath("Tracetint", "tracetint");
    if (!path) return {};
    std::string folder(path);
    SDL_free(path);
    return folder;
}

}  // namespace platform

#include "platform/DataFolder.h"

#include <SDL.h>
#include <sys/stat.h>

#include <filesystem>

namespace platform {

std::string DefaultDataFolder() {
    char* path = SDL_GetPrefPath("Tracetint", "tracetint");
    if (!path) return {};
    std::string folder(path);
    SDL_free(path);
    return folder;
}

bool MakePrivateDataFolder(const std::string& folder) {
    ::umask(S_IRWXG | S_IRWXO);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return std::filesystem::is_directory(folder, ec);
}

}  // namespace platform

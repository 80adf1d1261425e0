/*
 * Routes the engine's URL requests to SDL; the handler returns nothing, so a failed open shows
 * only in the log.
 */
#include "platform/UrlOpener.h"

#include <SDL.h>

#include "engine/Application.h"
#include "engine/Debug.h"

namespace platform {

void UrlOpener::Install() {
    engine::Application::SetUrlHandler(&UrlOpener::Open);
}

void UrlOpener::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        engine::Debug::LogError("Cannot open \"" + url + "\": " + std::string(SDL_GetError()));
}

}  // namespace platform

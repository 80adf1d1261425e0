#pragma once

#include <string>

namespace platform {

// Opens web addresses in the desktop's browser through SDL.
class UrlOpener {
  public:
    // Makes Application::OpenURL, which lets only web addresses through, reach SDL_OpenURL.
    static void Install();

  private:
    static void Open(const std::string& url);
};

}  // namespace platform

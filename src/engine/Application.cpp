#include "engine/Application.h"

#include <algorithm>
#include <cctype>

#include "engine/Debug.h"

namespace engine {

bool Application::IsWebAddress(const std::string& url) {
    // Eight characters cover the longer prefix; a shorter address just gives a shorter copy.
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool http = lower.rfind("http://", 0) == 0 && url.size() > 7;
    const bool https = lower.rfind("https://", 0) == 0 && url.size() > 8;
    return http || https;
}

void Application::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        Debug::LogError("Not opening \"" + url + "\": only http and https addresses are opened");
        return;
    }
    if (urlHandler_)
        urlHandler_(url);
}

}  // namespace engine

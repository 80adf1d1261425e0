#pragma once

#include <string>

namespace game {

// How the local advert networks answer: every advert filled and watched to the end, no fill,
// closed by the player before the reward, or failing to show.
enum class LocalAdMode { Fill, NoFill, CloseEarly, Fail };

// Choices the local stand-ins take from the command line.
struct LocalServiceOptions {
    std::string remoteConfigFile;  // the JSON object the remote configuration serves
    LocalAdMode ads = LocalAdMode::Fill;
};

}  // namespace game

#pragma once

namespace game::SceneNames {

// Fixed: scenes are loaded by these names, and the level screens tell modes apart by them; the build
// index each one has is given where the scenes are registered.
inline constexpr const char* Loading = "Loading";
inline constexpr const char* GameMask = "GameMask";
inline constexpr const char* Game = "Game";
inline constexpr const char* MegaGame = "MegaGame";
inline constexpr const char* GameMagic = "GameMagic";
inline constexpr const char* FlagGame = "FlagGame";

}  // namespace game::SceneNames

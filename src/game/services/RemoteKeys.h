#pragma once

namespace game::RemoteKeys {

// Fixed: the remote configuration is published under these keys; renaming one leaves its switch at
// its start value.
inline constexpr const char* LevelOrder = "levelsnew";  // JSON text {"Levels": [...]}
inline constexpr const char* Loading = "loading";
inline constexpr const char* Popup = "popup";
inline constexpr const char* FlagPopup = "flagpopup";
inline constexpr const char* AllPopup = "allpopup";

}  // namespace game::RemoteKeys

#pragma once

namespace scenes {

// Starts what every level screen needs and takes long to make (the synthesised sounds, the level kit,
// the thumbnails the level screens show) on the asset loader's worker, so that it is ready when
// the first level screen is built instead of holding up that frame. Called by the loading screen.
void PrepareLevelScreens();

}  // namespace scenes
